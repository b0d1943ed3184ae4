// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>
#include <string_view>

class Image;
class QString;

// The hint of the free-use line: the licence Quillane is under.
QString LicenceHint();
class QFrame;
class QLabel;
class QPushButton;
class Shape;

// The "A propos" box: the product name across the colour wheel, a line about the
// terms of use, the contact link and the help button. One object for the whole
// run, created hidden after the main window; its controls are built the first
// time it is shown, so that start-up does not pay for them.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Hands a document or link to the desktop; the answer is never examined.
    using UrlOpener = std::function<bool(const QUrl&)>;
    void setOpener(UrlOpener opener) { open = std::move(opener); }

    // Opens the help page, as "Aide" does, without closing anything.
    void OpenHelp();

    // Null until the box is first shown.
    QFrame* Panel1 = nullptr;
    QPushButton* OKButton = nullptr;
    Image* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    Shape* Shape1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label1 = nullptr;

    // Handlers
    void Button1Click(QObject* Sender);
    void Label3Click(QObject* Sender);

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void BindEvents();
    // The names that screen readers read for the box's controls.
    void NameControlsForAccessibility();
    // The contact link, reached by Tab after the box's buttons; the focus shows from the start.
    void AddKeyboardRoutes();

    UrlOpener open;
    bool built = false;
};

extern TAboutBox* AboutBox;

// The link a scrambled contact target stands for; like any text handed to the
// desktop, it ends before its first zero byte.
QUrl ContactUrl(std::string_view key, std::string_view scrambled);
