// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/base_colour_rows.h"
#include "app/shared/context_menus.h"
#include "app/window/depart.h"
#include "app/shared/globals.h"
#include "model/palette.h"
#include "pictures/preview.h"
#include "pictures/raster.h"
#include "widgets/edit.h"
#include "widgets/image.h"
#include "widgets/list_box.h"
#include "widgets/shape.h"
#include "widgets/string_grid.h"
#include "widgets/track_bar.h"
#include "widgets/up_down.h"
#include "support/deadline.h"
#include "support/menu_entries.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A shown main window, as a user finds it after start-up.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TDepart>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), WaitDeadline));
    }
    void TearDown() override { window.reset(); }

    TDepart& w() { return *window; }

    // A feature the window carries beyond its own handlers (app/window_features.h).
    template <typename Feature>
    Feature& feature() const
    {
        auto* found = window->findChild<Feature*>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    const ContextMenus& menus() const { return feature<ContextMenus>(); }
    int computations() const { return window->eventCounts().paletteComputations; }

    // Palette computations caused by `action`.
    template <typename Action>
    int computationsDuring(Action action)
    {
        const int before = computations();
        action();
        return computations() - before;
    }

    // Runs of the window's own pointer handler caused by a move over `over`.
    int formMovesOver(QWidget* over, QPoint at)
    {
        const int before = window->eventCounts().formMouseMoves;
        QTest::mouseMove(over, at);
        QApplication::processEvents();
        return window->eventCounts().formMouseMoves - before;
    }

    // The preview the five role colours give, drawn apart from the window.
    QImage expectedPreview() const
    {
        QImage picture;
        RenderMockup(picture, RoleColour,
                     {window->Bdom->picture(), window->Bfix->picture(), window->Bton->picture(),
                      window->Btro->picture(), window->Btyp->picture()});
        return picture;
    }

    // What the user sees: every place that shows palette entry k.
    void expectPaletteShown(int hue, int saturation, int luminosity)
    {
        for (int k = 0; k < PaletteSize; ++k) {
            const TPaletteEntry e = PaletteEntryAt(hue, saturation, luminosity, k);
            EXPECT_EQ(Palette[k], e) << "entry " << k;
            EXPECT_EQ(w().Tcode->cell(k).toStdString(), CodeText(e)) << "grid row " << k;
            EXPECT_EQ(PaletteShapes[k]->brushColour(), QColor(e.R, e.G, e.B)) << "shape C" << k;
            const WheelPoint a = WheelAnchors[k];
            EXPECT_EQ(PixelAt(w().IM->picture(), a.x, a.y),
                      (Rgb24{std::uint8_t(e.R), std::uint8_t(e.G), std::uint8_t(e.B)}))
                << "wheel segment " << k;
        }
    }

    // The three controls of each row show one value, and the palette follows the track bars.
    void expectRowsAgree()
    {
        for (const BaseColourRow& row : BaseColourRows) {
            const TrackBar* track = w().*row.track;
            EXPECT_EQ((w().*row.upDown)->position(), track->position()) << "row at " << row.top;
            EXPECT_EQ((w().*row.edit)->text(), QString::number(track->position()));
        }
        EXPECT_FALSE(Updating);
        EXPECT_FALSE(ApplyingPreset);
        expectPaletteShown(w().Tteinte->position(), w().Tsaturation->position(), w().TLum->position());
    }

    std::unique_ptr<TDepart> window;
};
