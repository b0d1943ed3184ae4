// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

// A list of text items with one selected at most, kept as a list box keeps it:
// taking the focus selects nothing, and once an item is selected the selection
// only moves to another item (a Ctrl+click, Ctrl+Space or a click below the
// items leaves it). `selectedRowChanged` follows every change of the selection.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    int selectedRow() const; // -1 while nothing is selected

signals:
    void selectedRowChanged();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
};
