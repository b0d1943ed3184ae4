// SPDX-License-Identifier: GPL-3.0-or-later
// startup_probe quillane|empty|text: shows Quillane's main window, an empty
// window of the same size, or one holding a single line edit (which pays for
// the font database, as any window showing text does), and quits as soon as
// it has been painted.
#include "app/about/about_box.h"
#include "app/window/depart.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

class QuitOnFirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QApplication::quit);
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const char* kind = argc > 1 ? argv[1] : "quillane";
    std::unique_ptr<QWidget> window;
    if (std::strcmp(kind, "quillane") == 0) {
        window.reset(new TDepart);
        new TAboutBox(window.get()); // as the program does, hidden
    } else {
        window = std::make_unique<QWidget>();
        if (std::strcmp(kind, "text") == 0) new QLineEdit("180", window.get());
    }
    window->setFixedSize(632, 471);
    QuitOnFirstPaint quit;
    window->installEventFilter(&quit);
    window->show();
    return QApplication::exec();
}
