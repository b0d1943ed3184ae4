// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>

// The "no hue" value: a quiet NaN whose bits are a zero sign followed by 63 ones.
inline const double NaN = std::bit_cast<double>(std::uint64_t{0x7FFFFFFFFFFFFFFFull});
