// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QFileDialog;
class QMenu;
class TDepart;
struct UserQuestions;

// The palette (from the code grid's menu) and the composition (from the preview's menu)
// exported for other tools: CSS, GIMP palette, design tokens and Adobe swatch exchange, to
// a file chosen in a save dialog of their own, or as text to the clipboard.
class ColourExportMenus : public QObject {
    Q_OBJECT
public:
    ColourExportMenus(TDepart& window, UserQuestions& questions, QMenu* paletteMenu, QMenu* compositionMenu);

    QFileDialog* dialog(); // made on first use, shown again with the last folder

private:
    void exportColours(const QByteArray& bytes, const QString& filter, const QString& suffix);

    TDepart& window;
    UserQuestions& questions;
    QFileDialog* saveDialog = nullptr;
};
