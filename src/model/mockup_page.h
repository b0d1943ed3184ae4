// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/roles.h"

#include <array>
#include <string>

// The composition's page mock-up as a real web page, for the developer who builds it: one
// self-contained HTML5 file (styles inline, no script, no font or picture to fetch) laying
// out what the preview draws: the title band, the navigation buttons, the side boxes, the
// articles and the photograph, with French placeholder text.
//
// Its colours are the five custom properties of the CSS export (--fond, --dominante,
// --tonique, --troisieme, --typo) and each region takes the role the mock-up gives it, so
// every text lies on the same ground, at the same size, as in the preview: the preview's
// contrast report judges the page's own text. The buttons' grey, the rules and the
// photograph keep the mock-up's own colours.
//
// `roleColours` are colour references indexed by TRole (red in the lowest byte). UTF-8.
std::string MockupPage(const RoleColours& roleColours);
