// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/edit.h"

Edit::Edit(int maxLength, const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setMaxLength(maxLength);
    connect(this, &QLineEdit::textChanged, this, &Edit::changed);
}

void Edit::writeText(const QString& newText)
{
    if (newText == text()) emit changed();
    else setText(newText);
}
