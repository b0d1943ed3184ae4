// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/scale_choice.h"

#include <QObject>

// How the window cuts the scales of its composition: the kind of scale and the step each
// role's colour is pinned on, as chosen in "Nuances…". The view shows them and the developer
// formats export them. One for each window, a child of it, made on first use; it lasts the
// run and is not written in the composition file, whose format stays as it was.
class ChosenScales final : public QObject {
    Q_OBJECT
public:
    static ChosenScales& of(QObject* window);

    const ScaleChoice& choice() const { return chosen; }
    void setKind(ScaleKind kind);
    void setPin(TRole role, int step);

signals:
    void changed();

private:
    explicit ChosenScales(QObject* window);
    ScaleChoice chosen;
};
