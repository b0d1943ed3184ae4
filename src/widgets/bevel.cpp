#include "widgets/bevel.h"

#include "widgets/accessibility.h"
#include "widgets/pointer_moves.h"

#include <QPainter>

Bevel::Bevel(Edge edge, QWidget* parent) : QWidget(parent), edge(edge)
{
    InstallAccessibleInterfaces(); // read as a separator
    KeepPointerMovesToSelf(this);
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    if (edge == Edge::Bottom) {
        const int y = height() - 2;
        p.setPen(shadow);
        p.drawLine(0, y, width() - 1, y);
        p.setPen(light);
        p.drawLine(0, y + 1, width() - 1, y + 1);
    } else {
        const int x = width() - 2;
        p.setPen(shadow);
        p.drawLine(x, 0, x, height() - 1);
        p.setPen(light);
        p.drawLine(x + 1, 0, x + 1, height() - 1);
    }
}
