// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A single-line edit whose `changed` follows every change of its text, typed
// or written by an associated up-down.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(int maxLength, const QString& text, QWidget* parent = nullptr);

    // Writes text as a buddy control does: the change is notified even when
    // the text stays the same.
    void writeText(const QString& text);

signals:
    void changed();
};
