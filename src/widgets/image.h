// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

// Shows a picture at its natural size from the top-left corner (or stretched to
// the control), optionally with one colour transparent. The picture is the
// control's own: draw into picture() and call pictureChanged().
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);

    QImage& picture() { return image; }
    const QImage& picture() const { return image; }
    void setPicture(const QImage& picture);
    void pictureChanged();

    // A picture shown in place of picture() while showsDisplayPicture() is on, for the
    // eye only: picture() stays what the control holds and what is read from it.
    QImage& displayPicture() { return display; }
    void setShowsDisplayPicture(bool on)
    {
        showsDisplay = on;
        update();
    }
    bool showsDisplayPicture() const { return showsDisplay; }

    void setStretch(bool on)
    {
        stretch = on;
        update();
    }
    void setTransparentColour(const QColor& colour);

signals:
    void pointerMoved(QPoint position, Qt::MouseButtons buttons);
    void pressed(QPoint position, Qt::MouseButton button);
    void released(QPoint position, Qt::MouseButton button);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QImage image;
    QImage display;
    bool showsDisplay = false;
    bool stretch = false;
    std::optional<QColor> transparent;
};
