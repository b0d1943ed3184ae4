// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QFileDialog;
class WindowRoutines;

// The palette ("Exporter la palette", also in the code grid's menu) and the composition
// ("Exporter la composition", also in the preview's menu) exported for other tools: CSS, GIMP palette, design tokens and Adobe swatch exchange, to
// a file chosen in a save dialog of their own, or as text to the clipboard.
class ColourExportMenus : public QObject {
    Q_OBJECT
public:
    explicit ColourExportMenus(WindowRoutines& routines);

    QFileDialog* dialog(); // made on first use, shown again with the last folder
    // Asks for a file of `filter` in the export dialog, or in `own` where an export has a
    // dialog of its own (appending `suffix` to a name that lacks it), then writes what `write`
    // gives there safely; a cancel writes nothing, a failure is shown in French. Other exports
    // (the client sheet) write through it too.
    void exportFile(const QString& filter, const QString& suffix, const std::function<QByteArray()>& write,
                    QFileDialog* own = nullptr);

private:
    WindowRoutines& routines;
    QFileDialog* saveDialog = nullptr;
};
