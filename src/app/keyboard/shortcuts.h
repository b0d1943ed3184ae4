// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class TDepart;

// The keys a desktop user expects for the composition's files and for the help: each runs
// the handler of the button that does the same; F1 opens the help page as the About box's
// "Aide" does.
class CommandShortcuts : public QObject {
    Q_OBJECT
public:
    explicit CommandShortcuts(TDepart& window);
};
