// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/contrast.h"
#include "pictures/preview.h"

#include <QImage>

// The dark variant's mock-up: its role colours, the buttons' face in its grey, every other
// fixed element in its own colour. The preview's dark view and the client sheet's dark page
// both show this picture.
QImage DarkMockup(const ContrastColours& dark, const MockupTemplates& templates);
