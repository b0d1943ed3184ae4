// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/extraction/picture_extraction.h"

#include "app/announcements/screen_reader_announcement.h"
#include "app/commands/command_list.h"
#include "app/shared/file_dialog.h"
#include "app/shared/user_questions.h"
#include "app/shared/window_routines.h"
#include "widgets/fitted_picture.h"
#include "widgets/up_down.h"
#include "model/composition_text.h"
#include "model/contrast.h"
#include "model/harmony.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Proposes a base colour and role colours from a picture, and applies them if the user agrees. A
// picture comes from the file dialog or from a drop on the window; open() then shows a dialog at
// once while a low-priority thread reads the picture, reduces it to a few colours and derives the
// roles. The result returns to the receiver's thread, fills the dialog and enables its "Appliquer"
// button. A stop flag shared by the dialog, the thread and PictureExtraction ends work whose
// result is no longer wanted. Accepting the dialog sets the colours as one step to undo.
const QStringList PictureSuffixes = {"png", "jpg", "jpeg", "webp", "gif", "bmp", "svg", "svgz"};

QLabel* Swatch(const TPaletteEntry& colour)
{
    auto* swatch = new QLabel;
    swatch->setFixedSize(28, 20);
    swatch->setAutoFillBackground(true);
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;")
                              .arg(QString::fromStdString(CodeText(colour))));
    // The label has no text, so the code is what a screen reader can say of it.
    swatch->setAccessibleName(QString::fromStdString(CodeText(colour)));
    return swatch;
}

void Clear(QGridLayout* grid)
{
    // takeAt hands over the item, and an item doesn't own its widget: both are deleted, the widget
    // first because it is reached through the item.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

QString PercentText(double share)
{
    // Shares under a tenth keep one decimal: 0.034 gives "3,4 %", 0.25 gives "25 %".
    return QLocale(QLocale::French).toString(share * 100, 'f', share < 0.1 ? 1 : 0) + QStringLiteral(" %");
}

// The one local picture file a drag carries, or nothing.
QString DroppedPicture(const QMimeData* data)
{
    // Several files at once, or an address that isn't a local file, count as no picture. The name
    // alone is judged; the file isn't opened here.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile()) return {};
    const QString path = data->urls().first().toLocalFile();
    return PictureExtraction::IsPictureName(path) ? path : QString();
}

} // namespace

// `read` runs in the new thread and `done` in the receiver's, so `done` may touch widgets when the
// receiver lives in the main thread. The receiver must stay alive until the thread has ended.
QThread* StartPictureProposal(QObject* receiver, std::function<PictureForColours(const std::atomic<bool>&)> read,
                              int greyHue, const PictureStop& stop, std::function<void(const PictureProposal&)> done)
{
    // Everything is captured by value, since this function returns long before the work ends; the
    // copy of `stop` keeps the flag alive even when the dialog is gone.
    QThread* thread = QThread::create([read = std::move(read), greyHue, stop, receiver, done = std::move(done)] {
        const PictureForColours picture = read(*stop);
        PictureProposal result;
        result.shown = picture.shown;
        result.fault = picture.fault;
        // The flag is read again because it may have been raised after the reading had finished.
        result.stopped = picture.stopped || stop->load();
        if (picture.fault.isEmpty() && !result.stopped) {
            result.colours = QuantisePicture(picture.pixels);
            result.proposal = ProposeRoles(result.colours, greyHue);
        }
        // Called from the worker, this queues `done` for the receiver's event loop. A faulty or
        // stopped picture is reported too, without colours.
        QMetaObject::invokeMethod(receiver, [done, result] { done(result); });
    });
    // The thread object deletes itself once finished, so whoever keeps the returned pointer needs
    // a QPointer or the destroyed signal.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::LowPriority);
    return thread;
}

void ApplyPictureProposal(WindowRoutines& routines, const RoleProposal& proposal)
{
    // The base colour and the five roles come back together with one "Annuler".
    routines.recordStep(QStringLiteral("couleurs d’une image"), [&] {
        routines.setBaseColour(proposal.base);
        for (TRole role : CompositionRoleOrder) routines.setRoleColour(role, proposal.roles[role]);
    });
}

ProposalTexts PictureProposalTexts()
{
    return {QStringLiteral("Extraire d'une image"), QStringLiteral("Lecture de l'image…"),
            QStringLiteral("Couleurs de l'image :"), QStringLiteral("%1 couleur%2 dans l'image."),
            QStringLiteral("Image sans couleur : rien que des gris.")};
}

PictureColoursDialog::PictureColoursDialog(QWidget* parent, const ProposalTexts& texts)
    : QDialog(parent), picture(new FittedPicture(QSize(ShownSide, ShownSide))), status(new QLabel(texts.reading)),
      swatches(new QGridLayout), roles(new QGridLayout), base(new QLabel), troisiemeOrigin(new QLabel),
      verdict(new QLabel), texts(texts)
{
    setWindowTitle(texts.title);
    status->setObjectName(QStringLiteral("status"));
    picture->setObjectName(QStringLiteral("picture"));
    picture->setMinimumSize(ShownSide / 2, ShownSide / 2);
    troisiemeOrigin->setObjectName(QStringLiteral("troisiemeOrigin"));
    troisiemeOrigin->setWordWrap(true);
    auto* buttons = new QDialogButtonBox;
    apply = buttons->addButton(QStringLiteral("Appliquer"), QDialogButtonBox::AcceptRole);
    cancel = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    // There is nothing to apply until showProposal has received a result.
    apply->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* columns = new QHBoxLayout;
    columns->addWidget(picture);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(texts.colours));
    right->addLayout(swatches);
    right->addWidget(new QLabel(QStringLiteral("Couleur de base proposée :")));
    right->addWidget(base);
    right->addWidget(new QLabel(QStringLiteral("Rôles proposés :")));
    right->addLayout(roles);
    right->addWidget(troisiemeOrigin);
    right->addWidget(verdict);
    right->addStretch();
    columns->addLayout(right);
    // The widgets were made without a parent; joining the dialog's layout makes them its children,
    // and they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status);
    layout->addLayout(columns);
    layout->addWidget(buttons);
}

void PictureColoursDialog::showProposal(const PictureProposal& shown)
{
    // A fault leaves before the result is stored and the button enabled, so the dialog can just be
    // closed.
    if (!shown.fault.isEmpty()) {
        status->setText(shown.fault);
        AnnounceToScreenReaders(this, shown.fault);
        return;
    }
    result = shown;
    picture->setPicture(shown.shown);
    const auto count = shown.colours.colours.size();
    // The text takes the number and a plural ending: 1 gives "1 couleur dans l'image.", 5 gives "5
    // couleurs dans l'image."
    status->setText(shown.colours.grey ? texts.greyOnly : texts.count.arg(count).arg(count > 1 ? "s" : ""));
    Clear(swatches);
    int at = 0;
    for (const PictureColour& c : shown.colours.colours) {
        // Four colours to a row, each using two columns, the swatch and its text: the sixth, at 5,
        // has its swatch in row 1, column 2 and its text in column 3.
        const int row = at / 4, column = (at % 4) * 2;
        swatches->addWidget(Swatch(c.colour), row, column);
        swatches->addWidget(
            new QLabel(QStringLiteral("%1  %2").arg(QString::fromStdString(CodeText(c.colour)), PercentText(c.share))),
            row, column + 1);
        ++at;
    }
    const RoleProposal& p = shown.proposal;
    base->setText(QStringLiteral("teinte %1, saturation %2, luminosité %3")
                      .arg(p.base.hue)
                      .arg(p.base.saturation)
                      .arg(p.base.luminosity));
    Clear(roles);
    int row = 0;
    for (TRole role : CompositionRoleOrder) {
        const TPaletteEntry colour = EntryFromColourValue(p.roles[role]);
        const QString label = QString::fromStdU16String(std::u16string(TextRoleLabels[role]));
        roles->addWidget(Swatch(colour), row, 0);
        // mid(1) drops the "#" that starts the code, so "#1A2B3C" follows the label as "1A2B3C".
        roles->addWidget(new QLabel(label + QString::fromStdString(CodeText(colour)).mid(1)), row, 1);
        ++row;
    }
    // A negative troisiemeHarmony means the picture itself gave the third colour; otherwise it is
    // an index into HarmonySchemes, whose name is shown.
    troisiemeOrigin->setText(
        p.troisiemeHarmony < 0
            ? QStringLiteral("Troisième couleur\u00A0: une autre teinte de l'image.")
            : QStringLiteral(
                  "Troisième couleur\u00A0: l'image n'a pas d'autre teinte, c'est l'harmonie «\u00A0%1\u00A0» "
                  "de la couleur de base.")
                  .arg(QString::fromUtf8(HarmonySchemes[static_cast<std::size_t>(p.troisiemeHarmony)].name)));
    verdict->setText(QStringLiteral("Typographie sur fond de page : ") +
                     QString::fromStdString(ContrastText(p.typoOnFond, TextSize::Normal)));
    // Enabled before it is given the focus, which a disabled button would not take.
    apply->setEnabled(true);
    apply->setDefault(true);
    // Return applies from here on, and a screen reader hears what came, however late.
    apply->setFocus(Qt::OtherFocusReason);
    AnnounceToScreenReaders(this, QStringLiteral("%1 Couleur de base proposée : %2. %3. Entrée applique.")
                                      .arg(status->text(), base->text(), verdict->text()));
}

PictureExtraction::PictureExtraction(WindowRoutines& routines, UserQuestions& questions)
    : QObject(routines.window()), routines(routines), window(*routines.window()), questions(questions)
{
    QAction* action = AddCommand(&window, {QStringLiteral("Extraire d'une image…"),
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
                                           CommandGroup::Colours,
                                           QStringLiteral("photo capture couleurs dominantes fichier png jpeg"),
                                           {},
                                           CodeGridMenu | PreviewMenu});
    connect(action, &QAction::triggered, this, &PictureExtraction::chooseFile);
    // Without this the window gets no drag events, and the event filter below would have none to
    // see.
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

PictureExtraction::~PictureExtraction()
{
    // A picture still being read is stopped and waited for: its thread must not outlive the window.
    for (const PictureStop& stop : stops) *stop = true;
    // All the flags are raised before the first wait, so several readings wind down together. A
    // thread that has already deleted itself is a null pointer here and is skipped.
    for (const QPointer<QThread>& thread : running)
        if (thread) thread->wait();
}

bool PictureExtraction::working() const
{
    // A finished thread still exists until the event loop deletes it, so a pointer that isn't null
    // doesn't prove that work is going on.
    return std::any_of(running.begin(), running.end(),
                       [](const QPointer<QThread>& thread) { return thread && !thread->isFinished(); });
}

bool PictureExtraction::IsPictureName(const QString& path)
{
    // The part after the last dot counts, in any case: "Photo.JPG" is taken, a name without a dot
    // is not.
    return PictureSuffixes.contains(QFileInfo(path).suffix().toLower());
}

void PictureExtraction::chooseFile()
{
    QFileDialog* files = NewFileDialog(&window, QFileDialog::AcceptOpen);
    files->setWindowTitle(QStringLiteral("Extraire d'une image"));
    files->setNameFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.webp *.gif *.bmp *.svg *.svgz)"));
    const QString chosen = questions.chooseFile(files);
    // openFile returns as soon as the picture's dialog is open, with `current` set, which the
    // choice below depends on.
    if (!chosen.isEmpty()) openFile(chosen);
    // A file dialog writes its settings as it is deleted: not while the picture's dialog
    // opens and Escape may come, but once that dialog is gone.
    if (current) connect(current, &QObject::destroyed, files, &QObject::deleteLater);
    else files->deleteLater();
}

void PictureExtraction::openFile(const QString& path)
{
    // The path is copied into the function, which runs in the other thread after this method has
    // returned.
    open([path](const std::atomic<bool>& stop) { return ReadPictureForColours(path, true, &stop); });
}

void PictureExtraction::openImage(const QImage& image)
{
    open([image](const std::atomic<bool>& stop) { return PictureImageForColours(image, true, &stop); });
}

void PictureExtraction::open(std::function<PictureForColours(const std::atomic<bool>&)> read)
{
    // One dialog at a time: rejecting the earlier one also raises its stop flag through the
    // connection made below.
    if (current) current->reject();
    auto* dialog = new PictureColoursDialog(&window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    current = dialog;
    const auto stop = std::make_shared<std::atomic<bool>>(false);
    // The earlier dialog may be destroyed after a new one has taken its place, so `current` is
    // cleared only if it still points to this one. The pointer is compared and not followed, as
    // the dialog is already being torn down. Raising the flag here covers a dialog that goes away
    // without being rejected.
    connect(dialog, &QObject::destroyed, this, [this, dialog, stop] {
        *stop = true;
        if (current == dialog) current = nullptr;
    });
    // The dialog still exists while this signal runs, so its proposal can be read directly.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (const PictureProposal* p = dialog->proposal()) ApplyPictureProposal(routines, p->proposal);
    });
    // The dialog may be closed before the work ends (Escape, "Annuler"): the work is stopped
    // and its result dropped.
    connect(dialog, &QDialog::rejected, this, [stop] { *stop = true; });
    // Pointers to threads that have deleted themselves have become null, and are cleared out here.
    running.removeAll(nullptr);
    // The hue is read now, in the window's thread, and the worker gets a plain number. The dialog
    // is held by a QPointer because it may be gone when the result comes; a stopped result is
    // counted and not shown.
    QThread* thread =
        StartPictureProposal(this, std::move(read), routines.baseColour().hue, stop,
                             [this, shown = QPointer<PictureColoursDialog>(dialog)](const PictureProposal& result) {
                                 if (result.stopped) ++stopped;
                                 if (shown && !result.stopped) shown->showProposal(result);
                             });
    // Kept for the destructor, which raises the flags and waits for the threads.
    running.append(thread);
    stops.append(stop);
    connect(thread, &QObject::destroyed, this, [this, thread, stop] {
        running.removeAll(thread);
        stops.removeAll(stop);
    });
    // open() doesn't block. The result arrives through the event loop, so it can't reach the
    // dialog before this call, however fast the reading was.
    dialog->open();
}

bool PictureExtraction::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the event go on to its usual handling, here and for drags that carry no
    // picture.
    if (watched != &window) return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Enter and move events derive from QDropEvent, so one cast serves both.
        auto* drag = static_cast<QDropEvent*>(event);
        if (DroppedPicture(drag->mimeData()).isEmpty() && !drag->mimeData()->hasImage()) return false;
        // A copy is answered whatever the source proposed, so a source offering a move has no
        // reason to remove its file.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedPicture(drop->mimeData());
        // A file is preferred to image data when the drag carries both, as the file is read from
        // its own path.
        const QImage image = path.isEmpty() ? qvariant_cast<QImage>(drop->mimeData()->imageData()) : QImage();
        // Checked again at the drop, because data announced as an image while dragging may still
        // give none.
        if (path.isEmpty() && image.isNull()) return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The drag source waits for the drop to end; the dialog opens after it.
        QTimer::singleShot(0, this, [this, path, image] { path.isEmpty() ? openImage(image) : openFile(path); });
        return true;
    }
    default: return false;
    }
}
