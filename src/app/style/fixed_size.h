// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Keeps a window of fixed size at that size, in its own units, on every monitor: moved to a
// monitor of another scale, the toolkit may leave it at the old monitor's size in pixels (too
// small, its controls cut off, or too large), so the size is given again whenever the
// window's monitor or its scale changes.
void KeepFixedSizeOnEveryScreen(QWidget* window);
