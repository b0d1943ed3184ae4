#pragma once

#include <QStringList>
#include <QWidget>

// A one-column grid of text rows with horizontal lines only. A left press
// makes its row current before `mouseDown` is sent; other buttons keep the
// current row. The arrow keys move the current row.
class StringGrid : public QWidget {
    Q_OBJECT
public:
    StringGrid(int rowCount, int rowHeight, int columnWidth, QWidget* parent = nullptr);

    int rowCount() const { return int(cells.size()); }
    int row() const { return current; }
    void setRow(int row);
    QString cell(int row) const { return cells.value(row); }
    void setCell(int row, const QString& text);
    int rowPitch() const { return rowHeight + 1; }
    // The row drawn at `at`, or -1 where there is none.
    int rowAt(QPoint at) const;

signals:
    void mouseDown(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList cells;
    int rowHeight;
    int columnWidth;
    int current = 0;
};
