// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

// A file dialog of the window, made once and shown again at each use. Qt's own
// dialog leaves the list of its name completer on screen when it closes while
// the list is open (a name typed, then Return); that list, a popup, would then
// take the next key and click. This dialog hides the list whenever it closes,
// accepted or cancelled, and keeps it hidden until the dialog shows again, even
// when a folder listing arrives later.
QFileDialog* NewFileDialog(QWidget* parent, QFileDialog::AcceptMode mode);
