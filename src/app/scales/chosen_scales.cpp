// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scales/chosen_scales.h"

// Ties one set of scale choices to each window as its direct child, and signals a change only when
// a setter alters the stored value, so repeats stay silent.
ChosenScales::ChosenScales(QObject* window) : QObject(window) {}

ChosenScales& ChosenScales::of(QObject* window)
{
    auto* chosen = window->findChild<ChosenScales*>(QString(), Qt::FindDirectChildrenOnly);
    return chosen ? *chosen : *new ChosenScales(window);
}

void ChosenScales::setKind(ScaleKind kind)
{
    if (chosen.kind == kind) return;
    chosen.kind = kind;
    emit changed();
}

void ChosenScales::setPin(TRole role, int step)
{
    if (chosen.pins[role] == step) return;
    chosen.pins[role] = step;
    emit changed();
}
