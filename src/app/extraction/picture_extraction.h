// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/picture_colours.h"
#include "pictures/picture_pixels.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class FittedPicture;
class QLabel;
class QGridLayout;
class QPushButton;
class QThread;
class WindowRoutines;
struct UserQuestions;

// The colours a picture proposes, as the dialog shows them once the work is done.
struct PictureProposal {
    QImage shown;
    PictureColours colours;
    RoleProposal proposal{};
    QString fault;        // one French line when the picture cannot be used
    bool stopped = false; // the work was stopped before its end
};

// Set to stop the work on a picture: the reading ends soon after, and the result says so.
using PictureStop = std::shared_ptr<std::atomic<bool>>;

// The picture's colours worked out off the window's thread (`greyHue` starts a grey base
// colour); `read` is handed `stop` to watch. `done` is then called on the thread of
// `receiver`, which must outlive the thread, stopped or not. The thread is returned,
// running; it deletes itself when finished.
QThread* StartPictureProposal(QObject* receiver, std::function<PictureForColours(const std::atomic<bool>&)> read,
                              int greyHue, const PictureStop& stop, std::function<void(const PictureProposal&)> done);

// Sets the base colour and the five roles a picture proposes through the window's own
// routines, as one step.
void ApplyPictureProposal(WindowRoutines& routines, const RoleProposal& proposal);

// What the proposal dialog calls its source: a picture, or a palette from elsewhere.
struct ProposalTexts {
    QString title;    // "Extraire d'une image"
    QString reading;  // "Lecture de l'image…"
    QString colours;  // "Couleurs de l'image :"
    QString count;    // "%1 couleur%2 dans l'image." (%2: the plural's "s")
    QString greyOnly; // "Image sans couleur : rien que des gris."
};
ProposalTexts PictureProposalTexts();

// "Extraire d'une image…": the picture, its colours with their shares, the proposed base
// colour and roles with the contrast of typo on fond; "Appliquer" applies them, "Annuler"
// or Escape leaves everything as it was, at once, even while the picture is being read.
class PictureColoursDialog : public QDialog {
    Q_OBJECT
public:
    explicit PictureColoursDialog(QWidget* parent, const ProposalTexts& texts = PictureProposalTexts());

    // Shows the result of the work (or its fault) and enables "Appliquer" when there is one.
    void showProposal(const PictureProposal& shown);
    bool ready() const { return result.has_value(); }
    const PictureProposal* proposal() const { return result ? &*result : nullptr; }

    QPushButton* applyButton() const { return apply; }
    QPushButton* cancelButton() const { return cancel; }

private:
    FittedPicture* picture;
    QLabel* status;
    QGridLayout* swatches;
    QGridLayout* roles;
    QLabel* base;
    QLabel* troisiemeOrigin;
    QLabel* verdict;
    QPushButton* apply;
    QPushButton* cancel;
    ProposalTexts texts;
    std::optional<PictureProposal> result;
};

// The window's ways to a picture's colours: the command (Ctrl+Maj+I, the code grid's and the
// preview's menus), a picture file or image dropped on the window, and an image pasted
// (ColourPasteCommand hands it over). Each opens the dialog over the window.
class PictureExtraction : public QObject {
    Q_OBJECT
public:
    PictureExtraction(WindowRoutines& routines, UserQuestions& questions);
    ~PictureExtraction() override;

    void chooseFile();
    void openFile(const QString& path);
    void openImage(const QImage& image);

    // The dialog shown, if any (for tests and the integrator's undo).
    PictureColoursDialog* dialog() const { return current; }

    // Whether a picture is still being worked on.
    bool working() const;
    // How many pictures' work was stopped before its end because its dialog closed (for tests).
    int stoppedWork() const { return stopped; }

    // Whether a file's name says it is a picture Quillane reads.
    static bool IsPictureName(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open(std::function<PictureForColours(const std::atomic<bool>&)> read);

    WindowRoutines& routines;
    QWidget& window;
    UserQuestions& questions;
    PictureColoursDialog* current = nullptr;
    QList<QPointer<QThread>> running;
    QList<PictureStop> stops; // of the work running, set when its dialog closes or the window goes
    int stopped = 0;
};
