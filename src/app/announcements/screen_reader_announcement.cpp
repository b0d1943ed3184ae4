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
// name; each announcement is a new one, so that each shows once.
class Notification final : public QWidget {
public:
    Notification(QWidget* window, const QString& text) : QWidget(window), text(text)
    {
        setObjectName(QStringLiteral("annonce"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        SetAccessibleName(this, QAccessible::Notification, [this] { return this->text; });
    }

private:
    const QString text;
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
    for (QWidget* old : window->findChildren<QWidget*>(QStringLiteral("annonce"), Qt::FindDirectChildrenOnly))
        old->deleteLater();
    auto* notification = new Notification(window, text);
    notification->show();
    if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == window)
        BorrowedDescription::instance().lend(focused, text);
}

QString LastAnnouncement(const QWidget* window) { return window->property(LastProperty).toString(); }
