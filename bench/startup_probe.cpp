// startup_probe quillane|empty: shows Quillane's main window, or an empty
// window of the same size, and quits as soon as it has been painted.
#include "app/depart.h"

#include <QApplication>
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
    const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
    std::unique_ptr<QWidget> window = empty ? std::make_unique<QWidget>() : std::unique_ptr<QWidget>(new TDepart);
    window->setFixedSize(632, 471);
    QuitOnFirstPaint quit;
    window->installEventFilter(&quit);
    window->show();
    return QApplication::exec();
}
