// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its window and its handlers.
#include "app/about/about_box.h"

#include "app/about/contact_link.h"
#include "app/shared/globals.h"
#include "app/about/help_page.h"
#include "app/style/light_palette.h"
#include "app/style/fixed_size.h"
#include "model/unscramble.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      open([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    setWindowTitle("A propos");
    KeepLightPalette(this);
    setFixedSize(296, 208);
    KeepFixedSizeOnEveryScreen(this);
    AboutBox = this;
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this) AboutBox = nullptr;
}

void TAboutBox::setVisible(bool visible)
{
    if (visible && !built) {
        built = true;
        BuildLayout();
        BindEvents();
        NameControlsForAccessibility();
        AddKeyboardRoutes();
        // Centred the first time; afterwards it comes back where it was left.
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        QGuiApplication::primaryScreen()->availableGeometry()));
        OKButton->setFocus();
    }
    QDialog::setVisible(visible);
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: Escape leaves the box open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // A label has no click of its own: Enter or Space while it has the focus,
    // or a left press and release inside it, make one.
    if (watched == Label3 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
        Label3Click(Label3);
        return true;
    }
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton && Label3->rect().contains(release->position().toPoint()))
            Label3Click(Label3);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::OpenHelp() { open(QUrl::fromLocalFile(HelpPagePath(ProgramDir, InstalledHelpDir()))); }

void TAboutBox::Button1Click(QObject*)
{
    OpenHelp();
    close();
}

void TAboutBox::Label3Click(QObject*) { open(ContactUrl(ContactKey, ScrambledContact)); }

QUrl ContactUrl(std::string_view key, std::string_view scrambled)
{
    const std::string target = Unscramble(key, scrambled);
    const std::string_view text = std::string_view(target).substr(0, target.find('\0'));
    return QUrl(QString::fromUtf8(text.data(), qsizetype(text.size())));
}
