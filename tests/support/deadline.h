// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How long a test waits for what it expects before it fails, in milliseconds: a
// minute, for a machine under heavy load is slow. Every wait ends as soon as what it
// waits for has happened, so the deadline costs nothing where the test passes.
inline constexpr int WaitDeadline = 60000;
