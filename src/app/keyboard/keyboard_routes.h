// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QWidget;
class TAboutBox;
class TDepart;

// The keyboard's way to every command of the main window. Each button has a key,
// written under the button's hint; the buttons are also reached by Tab after the
// window's other controls. While a role's eyedropper is armed, the arrow keys step
// through the twelve palette colours as the pointer moving over the palette squares
// would, Enter keeps the colour shown and Escape gives back the saved one; both end
// the pick, whether the keyboard or the pointer began it. While the arrows step, the
// focus is on the palette square shown, whose name reads the role and the colour; Enter
// and Escape give it back to the control that had it.
class KeyboardRoutes : public QObject {
    Q_OBJECT
public:
    explicit KeyboardRoutes(TDepart& window);

    // The hint `control` shows: its own, then the keys that run it.
    QString shownHint(const QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addRoute(QWidget* control, const QString& keys);
    void bindButtonKeys();
    void bindCodeRowKeys();
    void addButtonsToTabOrder();
    bool pickKey(const QKeyEvent* key);
    void showStep(); // the palette colour of `step` shown in the armed role
    void giveFocusBack();

    TDepart& w;
    QHash<const QWidget*, QString> keysByControl;
    int step = -1;                      // the palette colour the arrows last showed in this pick
    QPointer<QWidget> focusBeforeSteps; // where the focus was before the arrows moved it
};

// The About box's contact link, reached by Tab after its buttons; the focus shows
// from the start. Once the box's controls are built.
void AddAboutBoxKeyboardRoutes(TAboutBox& box);
