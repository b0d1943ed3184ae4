// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader reaches of a window, for the tests of the names it reads.

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <vector>

// Containers and decoration: read through their children, or not at all.
inline bool NeedsNoName(QAccessible::Role role)
{
    return role == QAccessible::Client || role == QAccessible::Separator || role == QAccessible::Border;
}

// Every interface a screen reader reaches from `root`: shown ones, depth first.
inline void Reach(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& reached)
{
    if (!node || node->state().invisible) return;
    reached.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) Reach(node->child(i), reached);
}

inline std::vector<QAccessibleInterface*> Reachable(QWidget* window)
{
    std::vector<QAccessibleInterface*> reached;
    Reach(QAccessible::queryAccessibleInterface(window), reached);
    return reached;
}

inline QString Describe(QAccessibleInterface* node)
{
    QString path;
    for (QAccessibleInterface* n = node; n; n = n->parent()) {
        const QObject* object = n->object();
        path.prepend(
            QStringLiteral("/%1(%2)").arg(object ? object->metaObject()->className() : "item").arg(int(n->role())));
        if (object && object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow()) break;
    }
    return path;
}
