// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/roles.h"

#include <QImage>

#include <cstdint>

// The composition preview: the page mock-up painted in the five role colours.

// The five templates of the mock-up (see mockup_templates.h), one named slot each.
// QImage shares its pixels, so handing these around copies no picture.
struct MockupTemplates {
    QImage dom, fix, ton, tro, typ;
};
MockupTemplates DrawMockupTemplates();

// Paints in (red, green, blue) every pixel of `picture` where `tmpl` is exactly
// black; every other pixel keeps its colour. Only the template is tested, so
// what earlier layers painted never changes which pixels a layer takes.
void RecolourTemplate(QImage& picture, const QImage& tmpl, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Copies every pixel of `fixed` whose colour is not that of its bottom-left
// pixel, the transparent colour.
void DrawTransparent(QImage& picture, const QImage& fixed);
// The same pixels, taking their colours from `colours` (of the size of `fixed`).
void DrawTransparent(QImage& picture, const QImage& fixed, const QImage& colours);

// Rebuilds the whole mock-up in `picture` (made PreviewSize square and 24-bit
// if it is not) from the role colours, indexed by TRole, each a colour
// reference with red in the lowest byte: the page in Fond, then Dom, the fixed
// elements, Ton, Tro and Typ, each over the ones before.
void RenderMockup(QImage& picture, const RoleColours& roleColours, const MockupTemplates& templates);
// The same, with the fixed elements drawn in `fixColours` instead of their own where
// `fix` is not transparent (a copy of `fix` as another viewer sees it).
void RenderMockup(QImage& picture, const RoleColours& roleColours, const MockupTemplates& templates,
                  const QImage& fixColours);
