// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Draws a one-pixel frame in the highlight colour round `control` while it has the
// focus, over what the control paints: for controls whose style shows no focus of
// their own (a scroll area, a label read as a link, a flat button filled by its glyph).
void ShowFocusFrame(QWidget* control);

// Keeps the focus of `window`'s controls drawn from the start and after pointer
// clicks, not only once Tab has been pressed.
void KeepFocusShown(QWidget* window);
