// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A lowered line along one edge of its rectangle.
class Bevel : public QWidget {
    Q_OBJECT
public:
    enum class Edge { Bottom, Right };
    Bevel(Edge edge, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Edge edge;
};
