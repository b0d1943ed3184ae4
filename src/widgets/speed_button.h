// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

class QImage;

// A flat button that shows a border only under the pointer, a hand cursor and
// its hint as a tooltip. Its glyph is drawn with the colour of the glyph's
// bottom-left pixel as transparent. A button that stays down is checked
// (isChecked()); Qt's isDown() is only the press under the pointer.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void setGlyph(const QImage& glyph);

    int tag() const { return tagValue; }
    void setTag(int tag) { tagValue = tag; }

private:
    int tagValue = 0;
};

// Grouped speed buttons: at most one is down, and all may be up (clicking the
// button that is down raises it).
class SpeedButtonGroup : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void add(SpeedButton* button);
    SpeedButton* downButton() const;
    void setDown(SpeedButton* button, bool down);

private:
    QList<SpeedButton*> buttons;
};
