// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/contrast.h"
#include "pictures/preview.h"

#include <string>
#include <vector>

// The kinds of text the page mock-up paints, read from its templates rather than
// listed by hand: every pixel of a text (MockupTexts) that shows in the rendered
// mock-up gives a pair of the role whose colour it shows, what the mock-up shows
// beneath it, and the text's size. Each pair comes once: Typo before Tonique,
// then by ground (ContrastGround's order), normal size before large.
std::vector<ContrastPair> MockupTextPairs(const MockupTemplates& templates);

// The preview's contrast report for the role colours (indexed by TRole, red in the
// lowest byte), judged on the pairs of `templates`, which are found again only when
// the templates change; then the same pairs judged in the dark variant. UTF-8.
std::string MockupContrastReport(const RoleColours& roleColours, const MockupTemplates& templates);

// The dark variant of the role colours made for the pairs of `templates` (model/dark_variant.h),
// made again only when the colours or the templates change.
ContrastColours MockupDarkVariant(const RoleColours& roleColours, const MockupTemplates& templates);

// The colours the report judges: the role colours and the grey of the mock-up's buttons.
ContrastColours MockupReportColours(const RoleColours& roleColours);

// The pairs of `templates`, as the report finds them (kept until the templates change).
const std::vector<ContrastPair>& MockupReportPairs(const MockupTemplates& templates);

// The same pairs judged one by one, in the order of MockupTextPairs.
std::vector<JudgedPair> MockupContrastPairs(const RoleColours& roleColours, const MockupTemplates& templates);
