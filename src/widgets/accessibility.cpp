// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessibility.h"

#include "widgets/bevel.h"
#include "widgets/string_grid.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

struct Naming {
    QAccessible::Role role = QAccessible::Client;
    AccessibleText name;
    AccessibleItemText itemName;
    bool hidden = false;
    bool hasHiddenChild = false;
};

QHash<const QObject*, Naming>& Namings()
{
    static QHash<const QObject*, Naming> namings;
    return namings;
}

const Naming* NamingOf(const QObject* control)
{
    const auto found = Namings().constFind(control);
    return found == Namings().cend() ? nullptr : &*found;
}

bool HiddenFromAccessibility(const QObject* control)
{
    const Naming* naming = NamingOf(control);
    return naming && naming->hidden;
}

// The children Qt's own interfaces list, less those hidden from assistive technologies.
std::vector<QWidget*> ShownChildren(const QWidget* parent)
{
    std::vector<QWidget*> shown;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || qobject_cast<QFocusFrame*>(child) || qobject_cast<QMenu*>(child)) continue;
        if (child->objectName() == QLatin1String("qt_rubberband") || HiddenFromAccessibility(child)) continue;
        shown.push_back(child);
    }
    return shown;
}

// A control named by the application: its name is asked for when read, and the
// children hidden from assistive technologies are left out.
class NamedControl : public QAccessibleWidget {
public:
    explicit NamedControl(QWidget* control) : QAccessibleWidget(control) {}

    QAccessible::Role role() const override
    {
        const Naming* naming = NamingOf(widget());
        return naming ? naming->role : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        const Naming* naming = NamingOf(widget());
        if (t == QAccessible::Name && naming && naming->name) return naming->name();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(ShownChildren(widget()).size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QWidget*> shown = ShownChildren(widget());
        if (index < 0 || index >= int(shown.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child) return -1;
        const std::vector<QWidget*> shown = ShownChildren(widget());
        for (int i = 0; i < int(shown.size()); ++i)
            if (shown[i] == child->object()) return i;
        return -1;
    }
};

// One row of a string grid, read as its name (its text unless the application names it).
class GridRow : public QAccessibleInterface {
public:
    GridRow(StringGrid* grid, int row) : grid(grid), row(row) {}

    bool isValid() const override { return grid && row < grid->rowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid ? grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!grid) return {};
        if (t == QAccessible::Name) {
            const Naming* naming = NamingOf(grid);
            return naming && naming->itemName ? naming->itemName(row) : grid->cell(row);
        }
        if (t == QAccessible::Value) return grid->cell(row);
        return {};
    }

    QRect rect() const override
    {
        if (!grid) return {};
        const QRect local(1, 1 + row * grid->rowPitch(), grid->width() - 2, grid->rowPitch() - 1);
        return QRect(grid->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!grid) return s;
        s.invisible = !grid->isVisible();
        s.selectable = true;
        s.selected = row == grid->row();
        s.focusable = grid->focusPolicy() != Qt::NoFocus;
        s.focused = s.selected && grid->hasFocus();
        return s;
    }

private:
    QPointer<StringGrid> grid;
    int row;
};

// A string grid as a list of its rows.
class GridList : public QAccessibleWidget {
public:
    explicit GridList(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}
    ~GridList() override
    {
        for (QAccessible::Id id : rowIds) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return grid()->rowCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= grid()->rowCount()) return nullptr;
        while (int(rowIds.size()) <= index)
            rowIds.push_back(QAccessible::registerAccessibleInterface(new GridRow(grid(), int(rowIds.size()))));
        return QAccessible::accessibleInterface(rowIds[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < int(rowIds.size()); ++i)
            if (QAccessible::accessibleInterface(rowIds[i]) == child) return i;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override { return grid()->hasFocus() ? child(grid()->row()) : nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const Naming* naming = NamingOf(grid());
        if (t == QAccessible::Name && naming && naming->name) return naming->name();
        return QAccessibleWidget::text(t);
    }

private:
    StringGrid* grid() const { return static_cast<StringGrid*>(widget()); }
    mutable std::vector<QAccessible::Id> rowIds;
};

QAccessibleInterface* DrawnControlsFactory(const QString&, QObject* object)
{
    auto* control = qobject_cast<QWidget*>(object);
    if (!control) return nullptr;
    if (auto* grid = qobject_cast<StringGrid*>(control)) return new GridList(grid);
    if (NamingOf(control)) return new NamedControl(control);
    if (qobject_cast<Bevel*>(control)) return new QAccessibleWidget(control, QAccessible::Separator);
    return nullptr;
}

// An interface made for `control` before it was named (Qt makes one as soon as a
// control announces a change, a label as soon as its text is set) is dropped, so
// that the next reader gets the named one.
void DropInterfaceMadeBefore(QWidget* control)
{
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
    if (made && !dynamic_cast<NamedControl*>(made) && !dynamic_cast<GridList*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

Naming& NamingFor(QWidget* control)
{
    InstallAccessibleInterfaces();
    auto found = Namings().find(control);
    if (found == Namings().end()) {
        found = Namings().insert(control, Naming{});
        QObject::connect(control, &QObject::destroyed, [control] { Namings().remove(control); });
        DropInterfaceMadeBefore(control);
    }
    return *found;
}

} // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = (QAccessible::installFactory(&DrawnControlsFactory), true);
    (void)installed;
}

void SetAccessibleName(QWidget* control, QAccessible::Role role, AccessibleText name)
{
    Naming& naming = NamingFor(control);
    naming.role = role;
    naming.name = std::move(name);
}

void SetAccessibleItemNames(QWidget* control, AccessibleItemText name)
{
    NamingFor(control).itemName = std::move(name);
}

void HideFromAccessibility(QWidget* control)
{
    NamingFor(control).hidden = true;
    if (QWidget* parent = control->parentWidget()) NamingFor(parent).hasHiddenChild = true;
}

void AnnounceAccessibleChange(QWidget* control, int item)
{
    if (!QAccessible::isActive()) return;
    for (QAccessible::Event type : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(control, type);
        if (item >= 0) event.setChild(item);
        QAccessible::updateAccessibility(&event);
    }
}

void AnnounceAccessibleCurrentItem(QWidget* control, int item)
{
    if (!QAccessible::isActive() || !control->hasFocus()) return;
    QAccessibleEvent event(control, QAccessible::Focus);
    event.setChild(item);
    QAccessible::updateAccessibility(&event);
}
