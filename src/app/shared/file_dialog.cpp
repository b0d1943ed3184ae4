// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shared/file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QTimer>

namespace {

// Keeps a name completer's list off screen while its dialog is closed: the folder
// listing it waits for may arrive after the dialog has gone, and the completer
// would then show the list again.
class ListOnlyWithDialog : public QObject {
public:
    explicit ListOnlyWithDialog(QFileDialog* dialog) : QObject(dialog), dialog(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !dialog->isVisible()) {
            // Too late to refuse the show itself: the list goes as soon as it came.
            auto* list = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, list, [list, dialog = dialog] {
                if (!dialog->isVisible()) list->hide();
            });
        }
        return false;
    }

private:
    QFileDialog* dialog;
};

} // namespace

QFileDialog* NewFileDialog(QWidget* parent, QFileDialog::AcceptMode mode)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setAcceptMode(mode);
    // A file that exists is asked about by the window's own question, in the same words
    // whether the name was chosen as it is or completed with its extension.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // The completer is made with the dialog's own widgets, which a desktop's
    // native dialog never builds: it is looked for when the dialog closes.
    auto* guard = new ListOnlyWithDialog(dialog);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, guard] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
            // With no prefix left, a folder listing that arrives late completes nothing.
            completer->setCompletionPrefix(QString());
            completer->popup()->hide();
            completer->popup()->removeEventFilter(guard);
            completer->popup()->installEventFilter(guard);
        }
    });
    return dialog;
}
