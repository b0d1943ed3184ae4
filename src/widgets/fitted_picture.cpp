// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fitted_picture.h"

#include <QPainter>

FittedPicture::FittedPicture(QSize box, QWidget* parent) : QWidget(parent), box(box)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void FittedPicture::setPicture(const QImage& picture)
{
    image = picture;
    updateGeometry();
    update();
}

QRect FittedPicture::pictureRect() const
{
    if (image.isNull()) return {};
    const QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
    return {QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

QSize FittedPicture::sizeHint() const { return image.isNull() ? box : image.size().scaled(box, Qt::KeepAspectRatio); }

void FittedPicture::paintEvent(QPaintEvent*)
{
    if (image.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), image);
}
