// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/contrast.h"

#include <QObject>

class QAction;
class QMenu;
class WindowRoutines;
struct UserQuestions;

// "Corriger les contrastes" (Ctrl+K, in the preview's menu): every text of the mock-up that
// fails its level is moved to the nearest colour of its hue and chroma that passes on all
// its grounds, in one step of the history. Beneath it, "Corriger une paire" lists the
// failing pairs, each with a correction of its own that keeps the text's passing pairs.
class ContrastCorrectionCommand : public QObject {
    Q_OBJECT
public:
    ContrastCorrectionCommand(WindowRoutines& routines, QMenu* previewMenu);

    void CorrectAll();
    // Corrects the text of `pair` so that it passes there and on its grounds that pass now.
    void CorrectPair(const ContrastPair& pair);

    QAction* action() const { return correctAll; }
    QMenu* pairsMenu() const { return pairs; }

private:
    void Apply(const std::vector<ContrastPair>& asked, const QString& text);
    void ListFailingPairs();

    WindowRoutines& routines;
    UserQuestions& questions;
    QAction* correctAll;
    QMenu* pairs;
};

// "Typo sur dominante (texte courant)"
QString PairName(const ContrastPair& pair);
