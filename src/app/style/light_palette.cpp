// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/style/light_palette.h"

#include "model/contrast.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace {

struct PaletteRoleColours {
    QPalette::ColorRole role;
    QRgb enabled; // active and inactive alike
    QRgb disabled;
};

// Fixed colours, never read from a style or the desktop: a style's standard palette
// follows the desktop's theme (dark under a dark GTK theme), and the window's blue
// captions, maroon "?" and cream panel were chosen against these greys.
const PaletteRoleColours LightColours[] = {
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
    {QPalette::Highlight, 0xFF1F6FA8, 0xFF919191}, // white on it at 5.4:1, small text's edges too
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
        for (const PaletteRoleColours& colours : LightColours) {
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

QColor ReadableHintColour(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Text), ground = palette.color(QPalette::Base);
    const auto entry = [](const QColor& c) { return TPaletteEntry{c.red(), c.green(), c.blue()}; };
    // A little above the threshold, so that no rounding of the glyphs' edges takes it below.
    constexpr double Wanted = 4.6;
    for (int share = 50; share > 0; --share) { // percent of the ground in the mix
        const auto mix = [&](int from, int to) { return (from * (100 - share) + to * share + 50) / 100; };
        const QColor mixed(mix(text.red(), ground.red()), mix(text.green(), ground.green()),
                           mix(text.blue(), ground.blue()));
        if (ContrastRatio(entry(mixed), entry(ground)) >= Wanted) return mixed;
    }
    return text;
}
