// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// Installed stand-ins for the faces the window was laid out with.
QFont SansFont(int pixelSize);        // the window's plain sans serif
QFont HeavyItalicFont(int pixelSize); // the bold italic "?" of the help button
QFont ArrowSymbolFont(int pixelSize); // a face that has U+21E8
