// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TDepart;
struct UserQuestions;

// Gives the window, in one place, all it offers beyond its own controls and handlers:
// keys, right-button menus and their entries, colours pasted, dropped and dragged in and
// out, exports, the screen eyedropper, the colour-vision view of the preview, names for
// assistive technologies and the keyboard's routes. Each is an object of its own, a child
// of the window, that keeps its own state. Once the creation handler has run.
void AddWindowFeatures(TDepart& window, UserQuestions& questions);
