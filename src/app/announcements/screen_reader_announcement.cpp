// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/announcements/screen_reader_announcement.h"

#include "widgets/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

const char* const LastProperty = "quillane_annonce";

// A notification no bigger than a pixel and never painted: what screen readers read is its
// name, as it shows; it is hidden and shown again for each sentence.
class Notification final : public QWidget {
public:
    explicit Notification(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("annonce"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        SetAccessibleName(this, QAccessible::Notification, [this] { return text; });
    }

    void tell(const QString& sentence)
    {
        hide();
        text = sentence;
        show();
    }

private:
    QString text;
};

// The focused control whose description carries the sentence, and its own description.
class BorrowedDescription final : public QObject {
public:
    static BorrowedDescription& instance()
    {
        static auto* borrowed = new BorrowedDescription;
        return *borrowed;
    }

    void lend(QWidget* focused, const QString& text)
    {
        if (focused != control) {
            giveBack();
            control = focused;
            own = focused->accessibleDescription();
        }
        // A control without a description of its own is read with its hint.
        const QString rest = own.isEmpty() ? focused->toolTip() : own;
        focused->setAccessibleDescription(rest.isEmpty() ? text : text + QLatin1Char('\n') + rest);
        QAccessibleEvent changed(focused, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }

private:
    BorrowedDescription() : QObject(qApp)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
            if (old && old == control) giveBack();
        });
    }
    void giveBack()
    {
        if (control) control->setAccessibleDescription(own);
        control = nullptr;
        own.clear();
    }

    QPointer<QWidget> control;
    QString own;
};

} // namespace

void AnnounceToScreenReaders(QWidget* near, const QString& text)
{
    if (!near || text.isEmpty()) return;
    QWidget* window = near->window();
    window->setProperty(LastProperty, text);
    // Only this file names a child "annonce".
    auto* notification =
        static_cast<Notification*>(window->findChild<QWidget*>(QStringLiteral("annonce"), Qt::FindDirectChildrenOnly));
    if (!notification) notification = new Notification(window);
    notification->tell(text);
    // A window not active yet (a view just opened) reads it with the control it gives the focus to.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != window) focused = window->focusWidget();
    if (focused) BorrowedDescription::instance().lend(focused, text);
}

QString LastAnnouncement(const QWidget* window) { return window->property(LastProperty).toString(); }
