// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QFileDialog;
class WindowRoutines;

// "Exporter la maquette en HTML…": the composition's mock-up written as a web page
// (model/mockup_page.h) to a file chosen in a save dialog of its own, from the preview's
// and the code grid's right-button menus and from Ctrl+Maj+H. The file is written whole or
// not at all; a failure is said in French, a cancelled dialog writes nothing.
class MockupPageExport : public QObject {
    Q_OBJECT
public:
    explicit MockupPageExport(WindowRoutines& routines);

    QAction* action() const { return exportAction; }

private:
    void exportPage();
    QFileDialog* dialog(); // made on first use, shown again with the last folder and name

    WindowRoutines& routines;
    QAction* exportAction;
    QFileDialog* saveDialog = nullptr;
};
