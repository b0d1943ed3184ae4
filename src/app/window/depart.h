// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/shared/event_counts.h"
#include "app/shared/user_questions.h"
#include "model/roles.h"
#include "pictures/preview.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <random>

class Bevel;
class Edit;
class Image;
class ListBox;
class QClipboard;
class QComboBox;
class QFileDialog;
class QLabel;
struct BaseColour;
struct TPaletteEntry;
class QPrinter;
class ScrollBox;
class Shape;
class SpeedButton;
class SpeedButtonGroup;
class StringGrid;
class TrackBar;
class UpDown;

// The main window: every control of the layout, the handlers bound to them and the routines
// they share. What the window offers beyond them lives in classes of its own, wired in one
// place (app/window/window_features.h).
class TDepart : public QWidget {
    Q_OBJECT
public:
    TDepart();
    ~TDepart() override;

    // Palette area
    QLabel* Label8;
    SpeedButton *SpeedButton8, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6, *SpeedButton7;
    Image* Image1;
    Shape* Shape1;
    Image* IM;
    Bevel* Bevel3;

    // Base colour area
    QLabel *Label1, *Label2, *Label3, *Label4;
    Image* Image2;
    TrackBar *Tteinte, *Tsaturation, *TLum;
    Edit *Eteinte, *Esat, *Elum;
    UpDown *UDteinte, *UDsat, *UDlum;
    Bevel *Bevel1, *Bevel2;
    QComboBox* CB;
    SpeedButton *SpeedButton1, *SpeedButton9, *SpeedButton10;

    // Code area
    QLabel* Label6;
    Shape *C0, *C1, *C2, *C3, *C4, *C5, *C6, *C7, *C8, *C9, *C10, *C11;
    StringGrid* Tcode;
    QLabel* Label9;
    SpeedButton* bcopy;

    // Harmony area
    QLabel* Label5;
    ListBox* LB;
    ScrollBox* SB;
    Bevel* Bevel4;

    // Composition area
    QLabel* Label7;
    SpeedButton *bSauveCompo, *BoucrirCompo, *BcopieCompo, *BimprimeCompo;
    Image *bb0, *bb1, *bb2, *bb3, *bb4;
    SpeedButton *Bdominante, *Btonique, *btrois, *Btypo, *Bfond;
    SpeedButtonGroup* RoleButtons;
    Image* SIm;

    // Hidden holders of the mock-up templates
    Image *Bdom, *Bton, *Btro, *Bfix, *Btyp;

    // Save and open dialogs, made on first use.
    QFileDialog* SD();
    QFileDialog* OD();

    // The printer that the print dialog sets up, made on first use.
    QPrinter* PD();

    // Handlers
    void FormCreate();
    void FormMouseMove(QObject* Sender);
    void TteinteChange(QObject* Sender);
    void UDteinteChanging(QObject* Sender);
    void EteinteChange(QObject* Sender);
    void CBChange(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton8Click(QObject* Sender);
    void bcopyClick(QObject* Sender);
    void TcodeMouseDown(QObject* Sender);
    void LBClick(QObject* Sender);
    void BdominanteClick(QObject* Sender);
    void IMMouseMove(QObject* Sender, QPoint at);
    void IMClick(QObject* Sender);
    void C0MouseMove(QObject* Sender);
    void C0MouseUp(QObject* Sender);
    void bSauveCompoClick(QObject* Sender);
    void BoucrirCompoClick(QObject* Sender);
    void BcopieCompoClick(QObject* Sender);
    // Reads the composition file at `path` as "Ouvrir" does once a file is chosen, with
    // the same refusals; the command line, the file manager and drops use it too.
    void OpenComposition(const QString& path);
    // Where OpenComposition hands what is no composition file (a palette, a theme, a folder,
    // a composition's code); it says whether it took it. Unset, such a source is refused.
    std::function<bool(const QString&)> openOtherSource;
    void SpeedButton10Click(QObject* Sender);
    void SpeedButton9Click(QObject* Sender);
    void BimprimeCompoClick(QObject* Sender);

    // Routines
    void ComputePalette();
    void FillRoleSwatch(TRole role, unsigned colour);
    Image* RoleSwatch(TRole role) const;
    void RenderPreview();
    // The mock-up's templates, drawn once: the preview renders from them, and so
    // does everything else that shows the mock-up.
    const MockupTemplates& PreviewTemplates() const { return previewTemplates; }
    // The picked role shows `colour` in its swatch, its code in the swatch's hint and on the preview.
    void ShowPickedColour(unsigned colour);
    void EndPicking(); // the role buttons up, the eyedropper put away
    void SetBaseColour(const BaseColour& base);
    // A colour that comes in (pasted, dropped, picked on the screen) becomes the nearest base colour.
    void TakeBaseColour(const TPaletteEntry& colour);
    // A role given a colour from outside shows it as a pick does: swatch, hint, preview.
    void SetRoleColour(TRole role, unsigned colour);

    // How often the event chains ran, for tests and benchmarks to read.
    const EventCounts& eventCounts() const { return counts; }
    // What the commands ask of the user; tests answer in the desktop's place.
    UserQuestions& userQuestions() { return questions; }

signals:
    // The preview's picture was drawn afresh from the role colours.
    void previewRendered();

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildLayout();
    void BuildPaletteArea();
    void BuildBaseColourArea();
    void BuildCodeArea();
    void BuildHarmonyArea();
    void BuildCompositionArea();
    void BindEvents();
    void FirstActivation();
    int Random(int range); // uniform 0 .. range - 1

    // Before the layout, whose hidden template holders show these same pictures.
    const MockupTemplates previewTemplates = DrawMockupTemplates();

    QClipboard* clipboard = nullptr;
    std::mt19937 randomGenerator;
    bool activated = false;
    QFileDialog* saveDialog = nullptr;
    QFileDialog* openDialog = nullptr;

    void ReportPrintFailure(const std::optional<QString>& failure);
    std::unique_ptr<QPrinter> printer;

    EventCounts counts;
    UserQuestions questions = DesktopQuestions(this);
};
