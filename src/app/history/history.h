// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/roles.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>

class QAction;
class QWidget;
class WindowRoutines;

// Undo and redo of the window's colours, as snapshots: a step holds the state before and
// the state after, and undoing or redoing puts one of them back through the window's own
// routines (the up-downs for the base colour, the swatches and one preview render for the
// roles). A feature never needs to know more than this:
//
//     RecordStep(window, "correction des contrastes", [&] { ...change the colours... });
//
// takes the state before, runs the change, takes the state after and, when they differ,
// makes one step that "Annuler" names ("Annuler : correction des contrastes"). Changes the
// user makes with the pointer or the keys, which no feature records, become steps of their
// own when the input ends (button released, key released, drop), named after what changed
// ("couleur de base", "couleur Tonique"); a slider drag is one step, and a run of key or
// wheel steps on one control within a moment is one step too.

// What a step brings back: all that the composition file and the twelve codes come from.
struct HistoryState {
    int hue = 0, saturation = 0, luminosity = 0; // the base colour's up-down positions
    RoleColours roles{};
    bool operator==(const HistoryState&) const = default;
};

class History : public QObject {
    Q_OBJECT
public:
    // Keys Ctrl+Z, Ctrl+Maj+Z and Ctrl+Y; "Annuler" and "Rétablir" in every menu.
    explicit History(WindowRoutines& routines);
    ~History() override;

    // One step named `text` for what `change` does; nothing when it changes nothing.
    // Anything changed before and not yet made a step becomes a step of its own first.
    // Recording within a recording makes the inner change part of the outer step.
    void Record(const QString& text, const std::function<void()>& change);

    // Makes a step of whatever changed since the last one, named after what changed.
    void Settle();

    void Undo();
    void Redo();

    HistoryState Current() const;
    // Puts `state` on show through the window's routines; no step is made.
    void Apply(const HistoryState& state);

    QUndoStack& stack() { return steps; }
    QAction* undoAction() const { return undo; }
    QAction* redoAction() const { return redo; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SettleSoon(QObject* source, bool mergeable);
    void Push(const QString& text, const HistoryState& after, QObject* source, bool mergeable);

    WindowRoutines& routines;
    QUndoStack steps;
    QAction* undo;
    QAction* redo;
    HistoryState committed; // the state the newest step (or the start) left
    int recording = 0;
    bool applying = false;
    bool settlePending = false;
    QObject* pendingSource = nullptr;
    bool pendingMergeable = false;
    bool runGoesOn = false;
    QElapsedTimer clock;
};

// The window's history, or nothing before the window's features are made.
History* HistoryOf(QWidget& window);

// Records `change` as one step of the window's history (History::Record), or just runs it
// when the window has no history yet.
void RecordStep(QWidget& window, const QString& text, const std::function<void()>& change);

// The name of what changed from `before` to `after`: "couleur de base", "couleur Tonique",
// "composition" for several roles, "couleur de base et composition" for both.
QString StepName(const HistoryState& before, const HistoryState& after);
