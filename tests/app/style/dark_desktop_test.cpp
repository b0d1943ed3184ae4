// SPDX-License-Identifier: GPL-3.0-or-later
// Under a dark desktop theme both windows keep the light palette their fixed
// colours were chosen against: the same pixels as a light start, and every text
// readable against what is painted behind it.
#include "app/about/about_box.h"
#include "app/window/depart.h"
#include "model/contrast.h"
#include "support/private_servers.h"
#include "support/deadline.h"
#include "widgets/string_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// A dark desktop as a dark theme gives it: light texts on dark grounds.
QPalette DarkDesktopPalette()
{
    const QColor ground(45, 45, 45), field(30, 30, 30), text(230, 230, 230);
    QPalette dark(text, ground, ground.lighter(130), ground.darker(130), ground.darker(110), text, text, field, ground);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, ground);
    dark.setColor(QPalette::ToolTipText, text);
    return dark;
}

// Sets the application's palette for the life of the object.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& palette) : saved(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(saved); }

private:
    QPalette saved;
};

struct Shot {
    QImage main;
    QImage about;
    std::map<QString, double> worstContrast; // by the text shown
};

TPaletteEntry EntryOf(QRgb pixel) { return {qRed(pixel), qGreen(pixel), qBlue(pixel)}; }

// The contrast of a text against what lies behind it, from the pixels of `area`
// less a border of two pixels (a button's frame): the ground is their commonest
// colour, the text the pixel that stands out most from it.
double TextContrast(const QImage& area)
{
    std::map<QRgb, int> counts;
    for (int y = 2; y < area.height() - 2; ++y)
        for (int x = 2; x < area.width() - 2; ++x) ++counts[area.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto [colour, count] : counts)
        if (count > most) most = count, ground = colour;
    double best = 1;
    for (auto [colour, count] : counts) best = std::max(best, ContrastRatio(EntryOf(colour), EntryOf(ground)));
    return best;
}

// The texts a window shows and the rectangles they are painted in, in window pixels.
std::map<QString, QRect> TextAreas(QWidget* window)
{
    std::map<QString, QRect> areas;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || control->window() != window) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(control)) text = edit->text();
        else if (auto* combo = qobject_cast<QComboBox*>(control)) text = combo->currentText();
        if (text.isEmpty()) continue;
        areas[text] = QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    }
    return areas;
}

void AddContrasts(std::map<QString, double>& contrasts, QWidget* window, const QImage& shot)
{
    for (const auto& [text, area] : TextAreas(window)) contrasts[text] = TextContrast(shot.copy(area));
    // The codes' rows, the selected one on the highlight among them.
    for (const StringGrid* grid : window->findChildren<StringGrid*>())
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QRect row(grid->mapTo(window, QPoint(1, 1 + r * grid->rowPitch())),
                            QSize(grid->width() - 2, grid->rowPitch() - 1));
            contrasts[grid->cell(r) + (r == grid->row() ? QStringLiteral(" (selected)") : QString())] =
                TextContrast(shot.copy(row));
        }
}

// Both windows at start under the desktop palette `desktop`.
Shot StartUnder(const QPalette& desktop)
{
    DesktopPalette theme(desktop);
    Shot shot;
    TDepart window;
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, WaitDeadline));
    QApplication::processEvents();
    shot.main = window.grab().toImage();
    AddContrasts(shot.worstContrast, &window, shot.main);

    TAboutBox box(&window);
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box, WaitDeadline));
    QApplication::processEvents();
    shot.about = box.grab().toImage();
    AddContrasts(shot.worstContrast, &box, shot.about);
    return shot;
}

TEST(DarkDesktop, BothWindowsShowTheSamePixelsAsALightStart)
{
    const Shot light = StartUnder(QApplication::palette());
    const Shot dark = StartUnder(DarkDesktopPalette());
    EXPECT_TRUE(dark.main == light.main) << "main window";
    EXPECT_TRUE(dark.about == light.about) << "About box";
}

TEST(DarkDesktop, EveryTextKeepsAtLeastFourAndAHalfToOne)
{
    const Shot dark = StartUnder(DarkDesktopPalette());
    // The captions, "?", the About box's name, link and buttons are all among them.
    for (const char* text :
         {"Palette", "Teinte de base: ", "HTML", "?", "Quil", "lane", "Ecrire à l'auteur", "OK", "Aide"})
        EXPECT_TRUE(dark.worstContrast.count(QString::fromUtf8(text))) << text;
    EXPECT_EQ(std::count_if(dark.worstContrast.begin(), dark.worstContrast.end(),
                            [](const auto& shown) { return shown.first.endsWith(" (selected)"); }),
              1)
        << "the selected code row";
    for (const auto& [text, ratio] : dark.worstContrast) EXPECT_GE(ratio, 4.5) << text.toStdString();
}

TEST(DarkDesktop, DialogsTheWindowOpensFollowTheDesktop)
{
    DesktopPalette theme(DarkDesktopPalette());
    TDepart window;
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(239, 239, 239));
    // The file dialogs are windows of their own: they keep the desktop's colours.
    EXPECT_EQ(window.SD()->palette().color(QPalette::Window), DarkDesktopPalette().color(QPalette::Window));
}

// What the window-shots program wrote of one start, in `folder`.
struct Start {
    QImage main;
    QImage about;
    std::map<QString, QString> windowColours; // desktop, menu, dialog
};

// Runs the window-shots program on `display` in the environment of the test less any
// desktop theme, plus `theme`, and reads what it wrote.
Start StartWith(const QString& display, const QStringList& theme, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_QPA_PLATFORMTHEME", "GTK_THEME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "QT_STYLE_OVERRIDE"})
        environment.remove(name);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DISPLAY", display);
    for (const QString& setting : theme) environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess shots;
    shots.setProcessEnvironment(environment);
    shots.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    shots.start(QStringLiteral(QUILLANE_WINDOW_SHOTS), {folder});
    const bool finished = shots.waitForFinished(120000);
    EXPECT_TRUE(finished && shots.exitStatus() == QProcess::NormalExit && shots.exitCode() == 0)
        << "window shots under " << theme.join(' ').toStdString();
    Start start{QImage(folder + "/main.png"), QImage(folder + "/about.png"), {}};
    QFile colours(folder + "/colours.txt");
    if (colours.open(QIODevice::ReadOnly))
        for (const QByteArray& line : colours.readAll().split('\n'))
            if (const QList<QByteArray> words = line.split(' '); words.size() == 2)
                start.windowColours[QString::fromLatin1(words[0])] = QString::fromLatin1(words[1]);
    return start;
}

// The route a GNOME user takes: Qt's GTK platform theme reading a dark GTK theme, in a
// process of its own (the theme is chosen once, at start), on an X server of the test's
// own, for GTK will not start without one.
TEST(DarkDesktop, UnderTheGtkThemeWithAdwaitaDarkBothWindowsMatchAPlainStart)
{
    const PrivateServer x = StartXServer();
    if (!x.running()) GTEST_SKIP() << "no Xvfb";
    const QString display = ":" + QString::fromStdString(x.address());
    QTemporaryDir plainFolder, darkFolder;
    Start plain = StartWith(display, {}, plainFolder.path());
    Start dark = StartWith(display, {"QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=Adwaita:dark"}, darkFolder.path());
    ASSERT_FALSE(plain.main.isNull());
    ASSERT_FALSE(dark.main.isNull());

    // The dark theme was really in force: the desktop's colours are dark, and so are the
    // menus and dialogs the window opens.
    EXPECT_EQ(plain.windowColours["desktop"], "#efefef");
    ASSERT_EQ(dark.windowColours["desktop"], "#323232")
        << "the GTK platform theme did not load (packages qt6-gtk-platformtheme and gnome-themes-extra)";
    EXPECT_EQ(dark.windowColours["menu"], "#323232");
    EXPECT_EQ(dark.windowColours["dialog"], "#323232");

    EXPECT_TRUE(dark.main == plain.main) << "main window";
    EXPECT_TRUE(dark.about == plain.about) << "About box";
}

} // namespace
