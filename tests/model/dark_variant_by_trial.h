// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/dark_variant.h"

// The dark variant as its first search made it, trying all 90 × 90 × 90 lightnesses of the
// three moving roles: the reference of DarkVariant, which must give the same colours.
ContrastColours DarkVariantByTrial(const RoleColours& light, const std::vector<ContrastPair>& pairs);
