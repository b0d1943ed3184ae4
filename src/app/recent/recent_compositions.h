// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/recent_compositions.h"

#include <QObject>
#include <QString>

#include <vector>

class QMenu;
class QWidget;
class WindowRoutines;

// "Compositions récentes": the last compositions saved, opened or corrected, kept in the
// user's data folder in one small file written safely, the ten newest offered with their five swatches and
// date in the Open button's right-button menu, the main menu and the preview's menu. Choosing one
// applies it as one step of the history. A damaged file is set aside under another name,
// and the menu says so in a French line; the list starts afresh.
class RecentCompositions : public QObject {
    Q_OBJECT
public:
    // `openButton` is the window's Open button, whose right-button menu the list becomes.
    RecentCompositions(WindowRoutines& routines, QWidget* openButton);

    // Puts the composition on show first in the list and saves the list.
    void Remember(const RoleColours& colours);
    void Apply(const RecentComposition& entry);

    const std::vector<RecentComposition>& list() const { return entries; }
    QMenu* menu() const { return recent; }
    // The French line about a damaged file set aside, or nothing.
    const QString& problem() const { return setAside; }

    // The file the list is kept in.
    static QString FilePath();

private:
    void Load();
    void Fill();

    WindowRoutines& routines;
    std::vector<RecentComposition> entries;
    QMenu* recent;
    QString setAside;
};

// Remembers the window's composition, when the window has the list.
void RememberShownComposition(QWidget& window, const RoleColours& colours);
