// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Turns a scrambled byte text back into its plain form: each data byte minus
// the key byte in step with it, modulo 256, the key running over the data again
// and again. An empty key leaves the data as it is. Zero bytes are kept.
std::string Unscramble(std::string_view key, std::string_view data);
