// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TAboutBox;
class TDepart;

// The French names that screen readers read for every control of the two windows.
// The names that carry a colour code are made when read, from what the control
// shows at that moment (a square's fill, a grid row's text, a swatch's pixels).
void NameControlsForAccessibility(TDepart& window);
void NameControlsForAccessibility(TAboutBox& box); // once its controls are built
