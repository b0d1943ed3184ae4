#include "widgets/string_grid.h"

#include "widgets/accessibility.h"
#include "widgets/pointer_moves.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

StringGrid::StringGrid(int rowCount, int rowHeight, int columnWidth, QWidget* parent)
    : QWidget(parent), cells(rowCount), rowHeight(rowHeight), columnWidth(columnWidth)
{
    InstallAccessibleInterfaces();
    KeepPointerMovesToSelf(this);
    setFocusPolicy(Qt::ClickFocus); // not reached by Tab
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void StringGrid::setRow(int row)
{
    if (row < 0 || row >= rowCount() || row == current) return;
    current = row;
    update();
    AnnounceAccessibleCurrentItem(this, row);
}

void StringGrid::setCell(int row, const QString& text)
{
    if (cells[row] == text) return;
    cells[row] = text;
    update(0, row * rowPitch(), width(), rowPitch());
    AnnounceAccessibleChange(this, row);
}

int StringGrid::rowAt(QPoint at) const
{
    // As a press picks it: the top frame line counts with the first row.
    const int row = (at.y() - 1) / rowPitch();
    return row >= 0 && row < rowCount() ? row : -1;
}

void StringGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int r = 0; r < rowCount(); ++r) {
        const QRect cellRect(1, 1 + r * rowPitch(), columnWidth, rowHeight);
        const bool selected = r == current;
        if (selected) p.fillRect(cellRect, palette().color(QPalette::Highlight));
        p.setPen(palette().color(QPalette::Midlight));
        p.drawLine(cellRect.left(), cellRect.bottom() + 1, cellRect.right(), cellRect.bottom() + 1);
        p.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        p.drawText(cellRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, cells[r]);
    }
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) setRow(rowAt(at));
    emit mouseDown(event->button(), at);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: setRow(current - 1); break;
    case Qt::Key_Down: setRow(current + 1); break;
    case Qt::Key_Home: setRow(0); break;
    case Qt::Key_End: setRow(rowCount() - 1); break;
    default: QWidget::keyPressEvent(event);
    }
}
