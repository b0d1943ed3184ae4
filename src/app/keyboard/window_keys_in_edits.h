// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// The window's command keys work while the focus is in one of its edits: a line edit
// would otherwise keep some of them for itself (Ctrl+E moves to the end of the line).
// The edit keeps its own editing keys: copy, cut, paste, select all, undo and redo act on
// its text.
class WindowKeysInEdits : public QObject {
    Q_OBJECT
public:
    explicit WindowKeysInEdits(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether `key` runs one of the window's commands rather than editing text.
    bool isWindowKey(const QKeyEvent& key) const;

    QWidget& window;
};
