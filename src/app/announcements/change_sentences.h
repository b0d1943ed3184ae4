// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/base_colour.h"
#include "model/contrast.h"
#include "model/roles.h"

#include <QString>

#include <vector>

struct MockupTemplates;

// The sentences a screen reader is told when the colours change under it.

// Each role that moved from `before` to `after`, with the contrast it now has at its
// weakest in the mock-up:
// "Typo passe de #777777 à #595959, contraste 7,4:1 (Typo sur fond de page)".
// Roles joined by " ; ", in the order of the role buttons; nothing when no role moved.
QString RoleChangesSentence(const RoleColours& before, const RoleColours& after, const MockupTemplates& templates);

// "Annulé : " and what changed: the roles as above, the base colour as
// "couleur de base passe à teinte 180, saturation 75, luminosité 75".
QString ChangeSentence(const QString& what, const BaseColour& baseBefore, const BaseColour& baseAfter,
                       const RoleColours& before, const RoleColours& after, const MockupTemplates& templates);

// "sur fond de page", "sur fond de page et sur dominante à la fois": the grounds a text must
// pass on, each once, in the order given.
QString GroundsPhrase(const std::vector<ContrastGround>& grounds);
