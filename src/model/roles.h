// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The five roles of the page mock-up; the value is the role button's tag.
enum TRole { roDominante = 0, roTonique = 1, roTroisieme = 2, roTypo = 3, roFond = 4 };

constexpr int RoleCount = 5;

// A colour reference for each role, indexed by TRole.
using RoleColours = std::array<unsigned, RoleCount>;

struct InitialRole {
    TRole role;
    unsigned colour; // colour reference: red in the lowest byte
};

// The colours the roles are given at start, in the order they are filled.
constexpr std::array<InitialRole, RoleCount> InitialRoleColours = {{
    {roFond, 0x00FFFFFF},
    {roDominante, 0x00FFFFC3},
    {roTonique, 0x000000FF},
    {roTroisieme, 0x00C3FFC3},
    {roTypo, 0x00000000},
}};
