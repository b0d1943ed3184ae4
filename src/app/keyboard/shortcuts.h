// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// What the command keys run: each as the button that does the same runs it.
struct KeyCommands {
    std::function<void()> save, open, copyComposition, printComposition;
    std::function<void()> help; // the help page, as the About box's "Aide" opens it
};

// The commands a desktop user expects for the composition's files and for the help, with
// their keys: each runs the handler of the button that does the same; F1 opens the help page
// as the About box's "Aide" does.
class CommandShortcuts : public QObject {
    Q_OBJECT
public:
    CommandShortcuts(QWidget* window, const KeyCommands& commands);
};
