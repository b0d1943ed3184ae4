// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exports/shades_view.h"

#include "app/commands/command_list.h"
#include "app/drag_drop_paste/colour_drags.h"
#include "app/shared/window_routines.h"
#include "model/colour_scales.h"
#include "pictures/entry_colours.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <optional>

namespace {

// The rows of the view: the five roles, then the base colour's first palette colour.
constexpr int RowCount = RoleCount + 1;
constexpr std::array<const char*, RowCount> RowNames = {"Dominante", "Tonique", "3ème couleur",
                                                        "Typo",      "Fond",    "Couleur de base"};

// One step of a scale: a click copies its code, a drag takes its colour out.
class ShadeSwatch final : public QWidget {
public:
    ShadeSwatch(QWidget* parent, std::function<void(QWidget*, QMimeData*)>& startDrag)
        : QWidget(parent), startDrag(startDrag)
    {
        setFixedSize(48, 32);
        setCursor(Qt::PointingHandCursor);
    }

    void showColour(const TPaletteEntry& shown, const QString& name)
    {
        colour = shown;
        const QString code = QString::fromStdString(CodeText(colour));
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
        if (press && event->button() == Qt::LeftButton)
            QGuiApplication::clipboard()->setText(QString::fromStdString(CodeText(colour)));
        press.reset();
    }

private:
    std::function<void(QWidget*, QMimeData*)>& startDrag;
    TPaletteEntry colour;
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
    if (!dialog) build();
    refresh();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void ShadesView::build()
{
    dialog = new QDialog(routines.window());
    dialog->setWindowTitle(QStringLiteral("Nuances"));
    auto* grid = new QGridLayout(dialog);
    grid->setHorizontalSpacing(4);
    for (int s = 0; s < ScaleStepCount; ++s) {
        auto* step = new QLabel(QString::number(ScaleSteps[s]), dialog);
        step->setAlignment(Qt::AlignCenter);
        grid->addWidget(step, 0, s + 1);
    }
    for (int r = 0; r < RowCount; ++r) {
        grid->addWidget(new QLabel(QString::fromUtf8(RowNames[r]), dialog), 2 * r + 1, 0, 2, 1);
        for (int s = 0; s < ScaleStepCount; ++s) {
            auto* swatch = new ShadeSwatch(dialog, startDrag);
            swatch->setObjectName(QStringLiteral("nuance-%1-%2").arg(r).arg(ScaleSteps[s]));
            grid->addWidget(swatch, 2 * r + 1, s + 1, Qt::AlignCenter);
            auto* code = new QLabel(dialog);
            code->setObjectName(QStringLiteral("code-%1-%2").arg(r).arg(ScaleSteps[s]));
            code->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            code->setAlignment(Qt::AlignCenter);
            grid->addWidget(code, 2 * r + 2, s + 1);
        }
    }
    // While the view is open it shows the composition the preview shows.
    routines.afterPreviewRender(dialog, [this] {
        if (dialog->isVisible()) refresh();
    });
}

void ShadesView::refresh()
{
    for (int r = 0; r < RowCount; ++r) {
        const TPaletteEntry colour =
            r < RoleCount ? EntryFromColourValue(routines.roleColours()[r]) : routines.palette()[0];
        const ColourScale scale = ScaleOf(colour);
        for (int s = 0; s < ScaleStepCount; ++s) {
            const QString step = QStringLiteral("%1-%2").arg(r).arg(ScaleSteps[s]);
            const QString code = QString::fromStdString(CodeText(scale[s]));
            static_cast<ShadeSwatch*>(dialog->findChild<QWidget*>(QStringLiteral("nuance-") + step))
                ->showColour(scale[s], QStringLiteral("%1 %2").arg(QString::fromUtf8(RowNames[r])).arg(ScaleSteps[s]));
            dialog->findChild<QLabel*>(QStringLiteral("code-") + step)->setText(code);
        }
    }
}
