// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/palette_import/palette_import.h"

#include "app/commands/command_list.h"
#include "app/extraction/picture_extraction.h"
#include "app/files/composition_files.h"
#include "app/shared/user_questions.h"
#include "app/shared/window_routines.h"
#include "model/composition_text.h"
#include "model/share_code.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>

namespace {

ProposalTexts PaletteProposalTexts()
{
    return {QStringLiteral("Couleurs importées"), QStringLiteral("Lecture des couleurs…"),
            QStringLiteral("Couleurs de la palette\u00a0:"), QStringLiteral("%1 couleur%2 dans la palette."),
            QStringLiteral("Palette sans couleur\u00a0: rien que des gris.")};
}

} // namespace

PaletteImport::PaletteImport(WindowRoutines& routines)
    : QObject(routines.window()), routines(routines),
      paste(AddCommand(routines.window(), {QStringLiteral("Coller des couleurs"),
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
                                           CommandGroup::Edit,
                                           QStringLiteral("palette marque charte lien importer presse-papiers"),
                                           {},
                                           NoRightButtonMenu})),
      share(AddCommand(routines.window(), {QStringLiteral("Copier le lien de la composition"),
                                           QKeySequence(),
                                           CommandGroup::Edit,
                                           QStringLiteral("partager code quillane lien"),
                                           {},
                                           NoRightButtonMenu}))
{
    connect(paste, &QAction::triggered, this, [this] { openText(QGuiApplication::clipboard()->text()); });
    connect(share, &QAction::triggered, this, [this] {
        const std::string code = EncodeShareCode(
            {this->routines.baseColour(), this->routines.roleColours(), this->routines.harmonyScheme()});
        QGuiApplication::clipboard()->setText(QString::fromStdString(code));
    });
    routines.window()->setAcceptDrops(true);
    routines.window()->installEventFilter(this);
}

void PaletteImport::openSource(const QString& source)
{
    const QString name = IsShareCodeText(source) ? QStringLiteral("un code") : QFileInfo(source).fileName();
    take(ReadCompositionSource(source, routines.baseColour().hue), QStringLiteral("ouverture de %1").arg(name));
}

void PaletteImport::openText(const QString& text)
{
    if (text.trimmed().isEmpty()) {
        routines.questions().showMessage(QMessageBox::NoIcon,
                                         QStringLiteral("Le presse-papiers ne contient aucune couleur."));
        return;
    }
    take(CompositionOfBytes(text.toUtf8(), routines.baseColour().hue), QStringLiteral("couleurs collées"));
}

bool PaletteImport::takeSource(const QString& source)
{
    const QFileInfo info(source);
    const QString suffix = info.suffix().toLower();
    if (!IsShareCodeText(source) && !info.isDir() &&
        (suffix == QLatin1String("cmp") || !PaletteFileSuffixes().contains(suffix)))
        return false;
    // A composition's bytes under another name are refused as "Ouvrir" always refused them.
    if (info.isFile() && ReadFilePrefix(source, qint64(CompositionFileHeader.size())).bytes ==
                             QByteArray::fromStdString(std::string(CompositionFileHeader)))
        return false;
    openSource(source);
    return true;
}

bool PaletteImport::takeCode(const QString& text)
{
    if (!FindShareCode(text.toStdString())) return false;
    openText(text);
    return true;
}

bool PaletteImport::eventFilter(QObject* watched, QEvent* event)
{
    // A composition's code dragged from a message or a page onto the window.
    if (watched != routines.window()) return false;
    const auto carriesCode = [](const QMimeData* data) {
        return data && data->hasText() && !data->hasUrls() && FindShareCode(data->text().toStdString());
    };
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (!carriesCode(drag->mimeData())) return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!carriesCode(drop->mimeData())) return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The drag source waits for the drop to end; a refusal's message box must not hold it.
        QTimer::singleShot(0, this, [this, text = drop->mimeData()->text()] { openText(text); });
        return true;
    }
    default: return false;
    }
}

void PaletteImport::take(const CompositionSource& source, const QString& step)
{
    if (!source.composition) {
        routines.questions().showMessage(QMessageBox::NoIcon, source.fault);
        return;
    }
    const ImportedComposition composition = *source.composition;
    if (!composition.proposed) {
        apply(composition, step);
        return;
    }
    // The same proposal as a picture's, over the window; nothing changes until "Appliquer".
    if (current) current->reject();
    auto* dialog = new PictureColoursDialog(routines.window(), PaletteProposalTexts());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    current = dialog;
    connect(dialog, &QObject::destroyed, this, [this, dialog] {
        if (current == dialog) current = nullptr;
    });
    connect(dialog, &QDialog::accepted, this, [this, composition, step] { apply(composition, step); });
    PictureProposal shown;
    shown.colours = composition.colours;
    shown.proposal.base = composition.base;
    shown.proposal.roles = composition.roles;
    shown.proposal.typoOnFond = composition.typoOnFond;
    dialog->showProposal(shown);
    dialog->open();
}

void PaletteImport::apply(const ImportedComposition& composition, const QString& step)
{
    // The base colour, the roles and the scheme come back together with one "Annuler".
    routines.recordStep(step, [&] {
        routines.setBaseColour(composition.base);
        if (composition.harmony >= 0) routines.showHarmonyScheme(composition.harmony);
        routines.showRoleColours(composition.roles, {CompositionRoleOrder.begin(), CompositionRoleOrder.end()});
    });
}
