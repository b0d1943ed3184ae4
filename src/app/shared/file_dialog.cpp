// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shared/file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>

QFileDialog* NewFileDialog(QWidget* parent, QFileDialog::AcceptMode mode)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setAcceptMode(mode);
    // The completer is made with the dialog's own widgets, which a desktop's
    // native dialog never builds: it is looked for when the dialog closes.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>()) completer->popup()->hide();
    });
    return dialog;
}
