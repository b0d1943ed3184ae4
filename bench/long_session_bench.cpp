// SPDX-License-Identifier: GPL-3.0-or-later
// A long session of random events in the real window: keys, clicks on the wheel, sliders
// moved, roles picked, every entry of the right-button menus (file dialogs cancelled), the
// Nuances opened and closed, pictures read and applied or cancelled, undo and redo. The
// resident memory after each thousand events shows whether anything grows without bound:
// counters rss_first_MB (after the first thousand), rss_last_MB and growth_MB between them.
#include "app/extraction/picture_extraction.h"
#include "app/history/history.h"
#include "app/shared/context_menus.h"
#include "app/window/depart.h"
#include "widgets/image.h"
#include "widgets/track_bar.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTest>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <random>

namespace {

double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

const QString Picture = QStringLiteral(QUILLANE_SOURCE_DIR "/aide/images/composition.png");

class Session {
public:
    explicit Session(TDepart& window) : window(window), menus(*window.findChild<ContextMenus*>())
    {
        window.userQuestions().chooseFile = [](QFileDialog*) { return QString(); };
        window.userQuestions().confirmReplace = [](const QString&) { return false; };
        window.userQuestions().showMessage = [](QMessageBox::Icon, const QString&) {};
        window.userQuestions().choosePrinter = [](QPrinter&) { return false; };
        for (QMenu* menu : {menus.codeGrid, menus.preview, menus.wheel})
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && !action->menu()) entries.push_back(action);
    }

    void event()
    {
        const auto pick = [this](int n) { return int(random() % unsigned(n)); };
        switch (pick(8)) {
        case 0: {
            static const QKeySequence keys[] = {Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::Key_I,    Qt::ALT | Qt::Key_2,
                                                Qt::ALT | Qt::Key_5,  Qt::CTRL | Qt::Key_Down, Qt::CTRL | Qt::Key_Z,
                                                Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::Key_K};
            QTest::keySequence(&window, keys[pick(std::size(keys))]);
            break;
        }
        case 1: QTest::mouseClick(window.IM, Qt::LeftButton, {}, QPoint(pick(211), pick(211))); break;
        case 2: {
            TrackBar* sliders[] = {window.Tteinte, window.Tsaturation, window.TLum};
            TrackBar* slider = sliders[pick(3)];
            slider->setPosition(slider->minimum() + pick(slider->maximum() - slider->minimum() + 1));
            break;
        }
        case 3:
            QTest::keySequence(&window, QKeySequence(Qt::CTRL | (Qt::Key_1 + pick(5))));
            for (int k = pick(4); k >= 0; --k) QTest::keyClick(focused(), Qt::Key_Right);
            QTest::keyClick(focused(), pick(2) ? Qt::Key_Return : Qt::Key_Escape);
            break;
        case 4:
        case 5: entries[std::size_t(pick(int(entries.size())))]->trigger(); break;
        case 6: {
            auto* pictures = window.findChild<PictureExtraction*>();
            pictures->openFile(Picture);
            PictureColoursDialog* dialog = pictures->dialog();
            static_cast<void>(
                QTest::qWaitFor([&] { return !pictures->dialog() || pictures->dialog()->ready(); }, 10000));
            if (pictures->dialog() && dialog->ready()) ++picturesRead;
            if (pictures->dialog()) pick(2) ? dialog->accept() : dialog->reject();
            break;
        }
        default: QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_Z)); break;
        }
        // Whatever the event opened (the Nuances, a dialog) is closed again, as a user does.
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown != &window && shown->isVisible() && qobject_cast<QDialog*>(shown)) shown->close();
        QApplication::processEvents();
    }

private:
    QWidget* focused() { return QApplication::focusWidget() ? QApplication::focusWidget() : &window; }

public:
    int picturesRead = 0;

private:
    TDepart& window;
    const ContextMenus& menus;
    std::vector<QAction*> entries;
    std::minstd_rand random{20261218};
};

void LongSession(benchmark::State& state)
{
    const int thousands = int(state.range(0));
    double first = 0, last = 0;
    int pictures = 0, steps = 0;
    for (auto _ : state) {
        TDepart window;
        window.show();
        window.activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(&window));
        Session session(window);
        for (int k = 1; k <= thousands; ++k) {
            for (int n = 0; n < 1000; ++n) session.event();
            last = ResidentMegabytes();
            if (k == 1) first = last;
            std::fprintf(stderr, "%d000 events: %.1f MB resident\n", k, last);
        }
        pictures = session.picturesRead;
        steps = int(HistoryOf(window)->stack().count());
    }
    state.counters["rss_first_MB"] = first;
    state.counters["rss_last_MB"] = last;
    state.counters["growth_MB"] = last - first;
    state.counters["pictures_read"] = pictures; // what the session did
    state.counters["undo_steps"] = steps;
}
BENCHMARK(LongSession)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
