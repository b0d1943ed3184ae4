// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

// Shows the whole of a picture scaled to fit the control, its shape kept and centred: a
// wide or tall picture is never cut to the control's shape. It asks for the picture's
// size brought within `box`.
class FittedPicture : public QWidget {
    Q_OBJECT
public:
    explicit FittedPicture(QSize box, QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return image; }
    // Where the picture is drawn in the control's current size.
    QRect pictureRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize box;
    QImage image;
};
