// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QPalette;
class QWidget;

// The light palette that the windows' own colours (blue captions, maroon "?", cream
// panel, blue buttons of the About box) were chosen against: fixed colours, the same
// whatever the desktop's theme and style.
const QPalette& LightPalette();

// Gives `window` and every control in it the light palette, whatever the desktop's
// theme. Only this window: the dialogs, menus and tooltips it opens are windows of
// their own and keep following the desktop.
void KeepLightPalette(QWidget* window);

// The grey of a hint in an empty field (a placeholder) under `palette`: the field's text
// colour brought toward its ground only as far as keeps 4.5:1 on that ground, in a light
// theme as in a dark one. Styles draw it fainter (half-transparent text, 4.0:1 on white).
QColor ReadableHintColour(const QPalette& palette);
