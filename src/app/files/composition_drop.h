// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class TDepart;

// A composition file dropped anywhere on the window opens as "Ouvrir" opens it, with the
// same refusals. Only a single local file is taken; anything else is left to the
// controls under the pointer.
class CompositionDrop : public QObject {
public:
    explicit CompositionDrop(TDepart* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDepart* window;
};
