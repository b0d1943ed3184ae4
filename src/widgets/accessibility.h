// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

// What assistive technologies (screen readers) learn of the controls drawn here.
// A name given as a function is asked for each time it is read, so that a name
// made of what a control shows never lags behind it; the controls announce
// when what they show changes.
using AccessibleText = std::function<QString()>;
using AccessibleItemText = std::function<QString(int item)>;

// The drawn controls' own interfaces (string grids as lists of rows, bevels as
// separators, the named controls below); their constructors install them.
void InstallAccessibleInterfaces();

// The role and name of a drawn control (a shape, an image); Qt's own controls
// keep their interfaces and take a fixed name by QWidget::setAccessibleName.
void SetAccessibleName(QWidget* control, QAccessible::Role role, AccessibleText name);

// The names of the items of a control that shows items (the rows of a string grid);
// without it an item is read as its text.
void SetAccessibleItemNames(QWidget* control, AccessibleItemText name);

// Leaves `control` out of what assistive technologies read: a piece of a text that
// another control reads whole, or a ground that only the eye needs.
void HideFromAccessibility(QWidget* control);

// Tells assistive technologies that what `control` (or its item) shows has changed,
// and its name with it. Costs nothing while none is listening.
void AnnounceAccessibleChange(QWidget* control, int item = -1);

// Tells assistive technologies that `item` became the current one of `control`.
void AnnounceAccessibleCurrentItem(QWidget* control, int item);
