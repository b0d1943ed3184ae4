// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/style/light_palette.h"

#include <QPalette>
#include <QWidget>

namespace {

struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled; // active and inactive alike
    QRgb disabled;
};

// Fixed colours, never read from a style or the desktop: a style's standard palette
// follows the desktop's theme (dark under a dark GTK theme), and the window's blue
// captions, maroon "?" and cream panel were chosen against these greys.
const RoleColours LightColours[] = {
    {QPalette::WindowText, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text, 0xFF000000, 0xFFBEBEBE},
    {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
    {QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, 0xFF000000, 0xFF000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000}, // half-transparent black
};

} // namespace

const QPalette& LightPalette()
{
    static const QPalette light = [] {
        QPalette palette;
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setBrush(QPalette::All, QPalette::ColorRole(role), QBrush()); // nothing left from the desktop
        for (const RoleColours& colours : LightColours) {
            const QColor enabled = QColor::fromRgba(colours.enabled);
            palette.setColor(QPalette::Active, colours.role, enabled);
            palette.setColor(QPalette::Inactive, colours.role, enabled);
            palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
        }
        // Every role counts as set, so that none falls back to the desktop's.
        palette.setResolveMask(~QPalette::ResolveMask(0));
        return palette;
    }();
    return light;
}

void KeepLightPalette(QWidget* window) { window->setPalette(LightPalette()); }
