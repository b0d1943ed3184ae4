// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exports/shades_view.h"

#include "app/announcements/screen_reader_announcement.h"
#include "app/commands/command_list.h"
#include "app/drag_drop_paste/colour_drags.h"
#include "app/scales/chosen_scales.h"
#include "app/shared/window_routines.h"
#include "model/colour_scales.h"
#include "model/contrast.h"
#include "model/contrast_scales.h"
#include "pictures/entry_colours.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The rows of the view: the five roles, then the base colour's first palette colour.
constexpr int RowCount = RoleCount + 1;
constexpr std::array<const char*, RowCount> RowNames = {"Dominante", "Tonique", "3ème couleur",
                                                        "Typo",      "Fond",    "Couleur de base"};
// The rows' names in the steps' names the exports give ("tonique-600").
constexpr std::array<const char*, RowCount> StepPrefixes = {"dominante", "tonique", "troisieme",
                                                            "typo",      "fond",    "base"};

// Each row of the grid takes three lines: the swatches, their codes, their ratios.
constexpr int LinesPerRow = 3;
constexpr int PinColumn = ScaleStepCount + 1;

// The choices of the step a role's colour sits on, in the order of its list.
int PinAt(int index) { return index == 0 ? NearestStep : index - 1; }
int IndexOfPin(int pin) { return pin == NearestStep ? 0 : pin + 1; }

// One step of a scale: a click copies its code, a drag takes its colour out. From the keyboard
// the grid is one stop of Tab: the swatch that has the focus, the arrows move it to the
// neighbouring step or row, and Ctrl+C or its menu's entry copies its code.
class ShadeSwatch final : public QWidget {
public:
    ShadeSwatch(QWidget* parent, std::function<void(QWidget*, QMimeData*)>& startDrag, int row, int step)
        : QWidget(parent), row(row), step(step), startDrag(startDrag)
    {
        setFixedSize(48, 32);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::ClickFocus);
    }

    const int row, step; // in the view's grid
    // Moves the focus by rows and steps; set by the view.
    std::function<void(const ShadeSwatch&, int rows, int steps)> moveFocus;

    void copyCode() const { QGuiApplication::clipboard()->setText(QString::fromStdString(CodeText(colour))); }
    // Tab comes back to the swatch that had the focus last, and to no other.
    void takeTabStop()
    {
        for (auto* other : parentWidget()->findChildren<ShadeSwatch*>()) other->setFocusPolicy(Qt::ClickFocus);
        setFocusPolicy(Qt::StrongFocus);
    }
    void takeFocus()
    {
        takeTabStop();
        setFocus(Qt::OtherFocusReason);
    }

    void showColour(const TPaletteEntry& shown, const QString& name, bool ownColour)
    {
        colour = shown;
        own = ownColour;
        const QString code =
            QString::fromStdString(CodeText(colour)) + (own ? QStringLiteral(" (couleur du rôle)") : QString());
        setAccessibleName(name + QStringLiteral(" : ") + code);
        setToolTip(QStringLiteral("%1 %2\nUn clic copie le code dans le presse-papiers\u00a0; "
                                  "faites glisser la nuance vers un autre logiciel.")
                       .arg(name, code));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), FillColour(colour));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        if (own) {
            // The role's own colour: a dot in black or white, whichever stands out on it.
            const bool light = RelativeLuminance(colour) > 0.18;
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(light ? Qt::black : Qt::white);
            p.drawEllipse(rect().center() + QPointF(0.5, 0.5), 4, 4);
        }
        if (hasFocus()) {
            // The focus: a black and a white ring, one of which stands out on any swatch.
            p.setPen(QPen(Qt::black, 2));
            p.drawRect(rect().adjusted(2, 2, -2, -2));
            p.setPen(QPen(Qt::white, 1));
            p.drawRect(rect().adjusted(4, 4, -5, -5));
        }
    }
    void focusInEvent(QFocusEvent* event) override
    {
        takeTabStop();
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        struct Move {
            int key, rows, steps;
        };
        static constexpr Move Moves[] = {
            {Qt::Key_Left, 0, -1}, {Qt::Key_Right, 0, 1}, {Qt::Key_Up, -1, 0}, {Qt::Key_Down, 1, 0}};
        if (event->matches(QKeySequence::Copy)) {
            copyCode();
            return;
        }
        if (!(event->modifiers() & ~Qt::KeypadModifier))
            for (const Move& move : Moves)
                if (event->key() == move.key) {
                    if (moveFocus) moveFocus(*this, move.rows, move.steps);
                    return;
                }
        QWidget::keyPressEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu menu(this);
        connect(menu.addAction(QStringLiteral("Copier le code %1").arg(QString::fromStdString(CodeText(colour)))),
                &QAction::triggered, this, [this] { copyCode(); });
        menu.exec(event->globalPos());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        press.reset();
        if (event->button() == Qt::LeftButton) press = event->position().toPoint();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!press || !(event->buttons() & Qt::LeftButton)) return;
        if ((event->position().toPoint() - *press).manhattanLength() < QApplication::startDragDistance()) return;
        press.reset();
        startDrag(this, ColourMimeData(colour));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (press && event->button() == Qt::LeftButton) copyCode();
        press.reset();
    }

private:
    std::function<void(QWidget*, QMimeData*)>& startDrag;
    TPaletteEntry colour;
    bool own = false;
    std::optional<QPoint> press;
};

} // namespace

ShadesView::ShadesView(WindowRoutines& routines)
    : QObject(routines.window()), startDrag(&StartColourDrag), routines(routines),
      openAction(AddCommand(routines.window(), {QStringLiteral("Nuances…"),
                                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
                                                CommandGroup::View,
                                                QStringLiteral("échelle teintes dégradé clair foncé 50 950"),
                                                {},
                                                PreviewMenu | CodeGridMenu}))
{
    connect(openAction, &QAction::triggered, this, &ShadesView::open);
}

void ShadesView::open()
{
    const bool first = !dialog;
    if (first) build();
    refresh();
    fitScreen();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    // The first step of the first row has the focus on the first opening; later, the one left.
    if (first) static_cast<ShadeSwatch*>(swatchAt(0, 0))->takeFocus();
    // A screen reader hears the first row as the view opens, then the swatch with the focus.
    QStringList codes;
    for (int s = 0; s < ScaleStepCount; ++s)
        codes << QStringLiteral("%1 %2")
                     .arg(ScaleSteps[s])
                     .arg(dialog->findChild<QLabel*>(QStringLiteral("code-0-%1").arg(ScaleSteps[s]))->text());
    AnnounceToScreenReaders(
        dialog,
        QStringLiteral("Nuances, %1 : %2").arg(QString::fromUtf8(RowNames[0]), codes.join(QStringLiteral(", "))));
}

QWidget* ShadesView::swatchAt(int row, int step) const
{
    return dialog->findChild<QWidget*>(QStringLiteral("nuance-%1-%2").arg(row).arg(ScaleSteps[step]));
}

void ShadesView::build()
{
    dialog = new QDialog(routines.window());
    dialog->setWindowTitle(QStringLiteral("Nuances"));
    // The steps in a scrolling area, so that the view fits a small screen at a large scale.
    auto* frame = new QVBoxLayout(dialog);
    frame->setContentsMargins(0, 0, 0, 0);
    scroll = new QScrollArea(dialog);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Tab goes to the controls inside, never to the area itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    frame->addWidget(scroll);
    auto* steps = new QWidget(scroll);
    auto* grid = new QGridLayout(steps);
    grid->setHorizontalSpacing(4);
    ChosenScales& chosen = ChosenScales::of(routines.window());

    // The kind of scale, and the ratios shown on demand.
    auto* kind = new QComboBox(steps);
    kind->setObjectName(QStringLiteral("sorte-de-nuances"));
    kind->addItems({QStringLiteral("Par clarté"), QStringLiteral("Par contraste")});
    kind->setAccessibleName(QStringLiteral("Sorte de nuances"));
    kind->setToolTip(QStringLiteral("Par clarté\u00a0: la couleur du rôle sur le pas choisi, les autres pas autour "
                                    "d'elle.\nPar contraste\u00a0: chaque pas atteint son rapport de contraste avec "
                                    "le fond, de 1,05:1 pour 50 à 15:1 pour 950."));
    kind->setCurrentIndex(chosen.choice().kind == ScaleKind::Contrast ? 1 : 0);
    connect(kind, &QComboBox::currentIndexChanged, this,
            [&chosen](int index) { chosen.setKind(index == 1 ? ScaleKind::Contrast : ScaleKind::Lightness); });
    grid->addWidget(kind, 0, 0);
    auto* ratios = new QCheckBox(QStringLiteral("Contrastes avec le fond"), steps);
    ratios->setObjectName(QStringLiteral("contrastes"));
    connect(ratios, &QCheckBox::toggled, this, &ShadesView::refresh);
    grid->addWidget(ratios, 0, 1, 1, 6);

    for (int s = 0; s < ScaleStepCount; ++s) {
        auto* step = new QLabel(QString::number(ScaleSteps[s]), steps);
        step->setAlignment(Qt::AlignCenter);
        grid->addWidget(step, 1, s + 1);
    }
    auto* pinTitle = new QLabel(QStringLiteral("Couleur du rôle sur"), steps);
    grid->addWidget(pinTitle, 1, PinColumn);
    for (int r = 0; r < RowCount; ++r) {
        const int line = LinesPerRow * r + 2;
        grid->addWidget(new QLabel(QString::fromUtf8(RowNames[r]), steps), line, 0, LinesPerRow, 1);
        for (int s = 0; s < ScaleStepCount; ++s) {
            auto* swatch = new ShadeSwatch(steps, startDrag, r, s);
            swatch->setObjectName(QStringLiteral("nuance-%1-%2").arg(r).arg(ScaleSteps[s]));
            swatch->moveFocus = [this](const ShadeSwatch& from, int rows, int steps) {
                const int row = std::clamp(from.row + rows, 0, RowCount - 1);
                const int step = std::clamp(from.step + steps, 0, ScaleStepCount - 1);
                static_cast<ShadeSwatch*>(swatchAt(row, step))->takeFocus();
            };
            grid->addWidget(swatch, line, s + 1, Qt::AlignCenter);
            auto* code = new QLabel(steps);
            code->setObjectName(QStringLiteral("code-%1-%2").arg(r).arg(ScaleSteps[s]));
            code->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            code->setAlignment(Qt::AlignCenter);
            grid->addWidget(code, line + 1, s + 1);
            auto* ratio = new QLabel(steps);
            ratio->setObjectName(QStringLiteral("rapport-%1-%2").arg(r).arg(ScaleSteps[s]));
            ratio->setAlignment(Qt::AlignCenter);
            grid->addWidget(ratio, line + 2, s + 1);
        }
        if (r >= RoleCount) continue;
        // The step the role's colour sits on: 500 unless chosen, or the nearest its lightness.
        auto* pin = new QComboBox(steps);
        pin->setObjectName(QStringLiteral("pas-%1").arg(r));
        pin->addItem(QStringLiteral("le pas le plus proche"));
        for (int step : ScaleSteps) pin->addItem(QString::number(step));
        pin->setAccessibleName(QStringLiteral("Pas de la couleur\u00a0: %1").arg(QString::fromUtf8(RowNames[r])));
        pin->setCurrentIndex(IndexOfPin(chosen.choice().pins[r]));
        connect(pin, &QComboBox::currentIndexChanged, this,
                [&chosen, role = TRole(r)](int index) { chosen.setPin(role, PinAt(index)); });
        grid->addWidget(pin, line, PinColumn, Qt::AlignVCenter);
    }
    // What a scale by contrast cannot reach, said rather than passed over.
    auto* unreached = new QLabel(steps);
    unreached->setObjectName(QStringLiteral("hors-d-atteinte"));
    unreached->setWordWrap(true);
    unreached->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(unreached, LinesPerRow * RowCount + 2, 0, 1, PinColumn + 1);

    connect(&chosen, &ChosenScales::changed, this, &ShadesView::refresh);
    // The first step of the first row has the focus first.
    static_cast<ShadeSwatch*>(swatchAt(0, 0))->takeFocus();
    scroll->setWidget(steps);
    // While the view is open it shows the composition the preview shows.
    routines.afterPreviewRender(dialog, [this] {
        if (dialog->isVisible()) refresh();
    });
}

void ShadesView::fitScreen()
{
    // The whole view where the screen has room for it; the room of the main window's screen
    // otherwise, less the window manager's frame, its steps scrolling.
    const QWidget* steps = scroll->widget();
    QSize wanted = steps->sizeHint();
    const QScreen* screen = routines.window()->screen();
    if (!screen) {
        dialog->resize(wanted);
        return;
    }
    constexpr QSize FrameRoom(16, 48);
    const QRect room = screen->availableGeometry();
    const QSize most = room.size() - FrameRoom;
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    if (wanted.width() > most.width()) wanted.rheight() += bar;
    if (wanted.height() > most.height()) wanted.rwidth() += bar;
    dialog->resize(wanted.boundedTo(most));
    // Kept on that screen, its frame included.
    const QPoint corner(std::clamp(dialog->x(), room.left(), room.right() - dialog->width() - FrameRoom.width() + 1),
                        std::clamp(dialog->y(), room.top(), room.bottom() - dialog->height() - FrameRoom.height() + 1));
    dialog->move(corner);
}

void ShadesView::refresh()
{
    const ScaleChoice& choice = ChosenScales::of(routines.window()).choice();
    const bool byContrast = choice.kind == ScaleKind::Contrast;
    const bool ratiosShown = dialog->findChild<QCheckBox*>(QStringLiteral("contrastes"))->isChecked();
    const TPaletteEntry fond = EntryFromColourValue(routines.roleColours()[roFond]);
    std::string unreached;
    for (int r = 0; r < RowCount; ++r) {
        const TPaletteEntry colour =
            r < RoleCount ? EntryFromColourValue(routines.roleColours()[r]) : routines.palette()[0];
        const ShownScale scale = ShownScaleOf(colour, fond, choice, r < RoleCount ? choice.pins[r] : DefaultPinnedStep);
        for (int s = 0; s < ScaleStepCount; ++s) {
            const QString step = QStringLiteral("%1-%2").arg(r).arg(ScaleSteps[s]);
            const QString code = QString::fromStdString(CodeText(scale.steps[s]));
            static_cast<ShadeSwatch*>(swatchAt(r, s))
                ->showColour(scale.steps[s],
                             QStringLiteral("%1 %2").arg(QString::fromUtf8(RowNames[r])).arg(ScaleSteps[s]),
                             s == scale.pinned);
            dialog->findChild<QLabel*>(QStringLiteral("code-") + step)->setText(code);
            auto* ratio = dialog->findChild<QLabel*>(QStringLiteral("rapport-") + step);
            ratio->setText(QString::fromStdString(ContrastRatioText(scale.ratios[s])) +
                           (scale.reached[s] ? QString() : QStringLiteral(" !")));
            ratio->setVisible(ratiosShown || !scale.reached[s]);
        }
        if (auto* pin = dialog->findChild<QComboBox*>(QStringLiteral("pas-%1").arg(r))) pin->setEnabled(!byContrast);
        if (byContrast) {
            ContrastScale contrast{scale.steps, scale.ratios, scale.reached};
            unreached += UnreachedContrastText(StepPrefixes[r], contrast, choice.targets);
        }
    }
    auto* report = dialog->findChild<QLabel*>(QStringLiteral("hors-d-atteinte"));
    report->setText(unreached.empty() ? QString()
                                      : QStringLiteral("Hors d'atteinte sur ce fond\u00a0:\n") +
                                            QString::fromStdString(unreached).trimmed());
    report->setVisible(!unreached.empty());
}
