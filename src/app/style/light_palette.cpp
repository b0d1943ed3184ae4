// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/style/light_palette.h"

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <memory>

const QPalette& LightPalette()
{
    // The standard palette of the style the window is drawn in on a plain start.
    static const QPalette light = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        QPalette palette = fusion->standardPalette();
        // Every role counts as set, so that none falls back to the desktop's.
        palette.setResolveMask(~QPalette::ResolveMask(0));
        return palette;
    }();
    return light;
}

void KeepLightPalette(QWidget* window) { window->setPalette(LightPalette()); }
