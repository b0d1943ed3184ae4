// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPalette;
class QWidget;

// The light palette that the windows' fixed colours (blue captions, maroon "?",
// cream panel, blue buttons of the About box) were chosen against.
const QPalette& LightPalette();

// Gives `window` and every control in it the light palette, whatever the desktop's
// theme. Only this window: the dialogs, menus and tooltips it opens are windows of
// their own and keep following the desktop.
void KeepLightPalette(QWidget* window);
