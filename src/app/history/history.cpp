// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/history.h"

#include "app/commands/command_list.h"
#include "app/shared/window_routines.h"
#include "model/base_colour.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <vector>

namespace {

// Key or wheel steps on one control that follow each other within this time are one step.
constexpr qint64 RunGapMs = 1500;

constexpr const char* RoleStepNames[RoleCount] = {"couleur Dominante", "couleur Tonique", "3ème couleur",
                                                  "couleur Typo", "fond de page"};

class Step : public QUndoCommand {
public:
    Step(History& history, const QString& text, const HistoryState& before, const HistoryState& after, QObject* source,
         bool mergeable, qint64 at)
        : QUndoCommand(text), history(history), before(before), after(after), source(source), mergeable(mergeable),
          at(at)
    {}

    void undo() override { history.Apply(before); }
    void redo() override
    {
        // Pushed once the change is on show already.
        if (first) first = false;
        else history.Apply(after);
    }
    int id() const override { return mergeable ? 1 : -1; }
    // A run of key or wheel steps begins here: it never joins the step before.
    bool startsRun = false;

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const Step*>(other);
        if (next->startsRun || next->source != source || next->at - at > RunGapMs) return false;
        after = next->after;
        at = next->at;
        setText(StepName(before, after));
        setObsolete(before == after);
        return true;
    }

private:
    History& history;
    HistoryState before, after;
    QObject* source;
    bool mergeable;
    qint64 at;
    bool first = true;
};

} // namespace

QString StepName(const HistoryState& before, const HistoryState& after)
{
    const bool base =
        before.hue != after.hue || before.saturation != after.saturation || before.luminosity != after.luminosity;
    int changed = 0;
    int role = 0;
    for (int r = 0; r < RoleCount; ++r)
        if (before.roles[r] != after.roles[r]) {
            ++changed;
            role = r;
        }
    if (base && changed) return QStringLiteral("couleur de base et composition");
    if (base) return QStringLiteral("couleur de base");
    if (changed == 1) return QString::fromUtf8(RoleStepNames[role]);
    return QStringLiteral("composition");
}

History::History(WindowRoutines& routines)
    : QObject(routines.window()), routines(routines), steps(this),
      undo(AddCommand(routines.window(), {QStringLiteral("Annuler"),
                                          QKeySequence::Undo,
                                          CommandGroup::Edit,
                                          QStringLiteral("défaire retour arrière historique"),
                                          {},
                                          EveryMenu})),
      redo(AddCommand(routines.window(), {QStringLiteral("Rétablir"),
                                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                          CommandGroup::Edit,
                                          QStringLiteral("refaire historique"),
                                          {},
                                          EveryMenu}))
{
    setObjectName(QStringLiteral("history"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(undo, &QAction::triggered, this, &History::Undo);
    connect(redo, &QAction::triggered, this, &History::Redo);
    const auto named = [](QAction* action, const QString& verb) {
        return [action, verb](const QString& what) {
            action->setText(what.isEmpty() ? verb : verb + QStringLiteral(" : ") + what);
        };
    };
    connect(&steps, &QUndoStack::undoTextChanged, this, named(undo, QStringLiteral("Annuler")));
    connect(&steps, &QUndoStack::redoTextChanged, this, named(redo, QStringLiteral("Rétablir")));
    connect(&steps, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&steps, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    committed = Current();
    clock.start();
    qApp->installEventFilter(this);
}

History::~History() { qApp->removeEventFilter(this); }

HistoryState History::Current() const
{
    // The up-downs and the sliders show one base colour once an event chain has run.
    const BaseColour base = routines.baseColour();
    return {base.hue, base.saturation, base.luminosity, routines.roleColours()};
}

void History::Apply(const HistoryState& state)
{
    const bool applyingBefore = applying;
    applying = true;
    routines.setBaseColour({state.hue, state.saturation, state.luminosity});
    std::vector<TRole> changed;
    for (int role = 0; role < RoleCount; ++role)
        if (routines.roleColours()[role] != state.roles[role]) changed.push_back(TRole(role));
    routines.showRoleColours(state.roles, changed);
    committed = Current();
    applying = applyingBefore;
}

void History::Push(const QString& text, const HistoryState& after, QObject* source, bool mergeable)
{
    const HistoryState before = committed;
    committed = after;
    // A run goes on only from the step just made, never across an undo or a recorded step.
    auto* step = new Step(*this, text, before, after, source, mergeable, clock.elapsed());
    step->startsRun = !runGoesOn;
    runGoesOn = mergeable;
    steps.push(step);
}

void History::Settle()
{
    settlePending = false;
    if (applying || recording) return;
    // A role being picked shows colours on the way; the pick is a step once it ends.
    if (routines.picking()) return;
    const HistoryState now = Current();
    if (now == committed) return;
    const HistoryState before = committed;
    const bool baseOnly = before.roles == now.roles;
    Push(StepName(before, now), now, pendingSource, pendingMergeable && baseOnly);
}

void History::Record(const QString& text, const std::function<void()>& change)
{
    if (recording || applying) {
        change();
        return;
    }
    pendingMergeable = false;
    Settle();
    ++recording;
    change();
    --recording;
    const HistoryState now = Current();
    if (now != committed) Push(text, now, nullptr, false);
}

void History::Undo()
{
    // Leaving a pick half-way: the role keeps the colour it had before.
    if (routines.picking()) routines.undoPick();
    pendingMergeable = false;
    Settle();
    runGoesOn = false;
    steps.undo();
}

void History::Redo()
{
    pendingMergeable = false;
    Settle();
    runGoesOn = false;
    steps.redo();
}

void History::SettleSoon(QObject* source, bool mergeable)
{
    pendingSource = source;
    pendingMergeable = mergeable;
    if (settlePending) return;
    settlePending = true;
    QTimer::singleShot(0, this, [this] {
        if (!settlePending) return;
        // A drag or a held button goes on: its step is made when the last button is released.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            settlePending = false;
            return;
        }
        Settle();
    });
}

bool History::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::Drop: SettleSoon(watched, false); break;
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) SettleSoon(watched, true);
        break;
    case QEvent::Wheel: SettleSoon(watched, true); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

History* HistoryOf(QWidget& window)
{
    return window.findChild<History*>(QStringLiteral("history"), Qt::FindDirectChildrenOnly);
}

void RecordStep(QWidget& window, const QString& text, const std::function<void()>& change)
{
    if (History* history = HistoryOf(window)) history->Record(text, change);
    else change();
}
