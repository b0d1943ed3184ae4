// SPDX-License-Identifier: GPL-3.0-or-later
// What the About box offers the keyboard and assistive technologies: the names screen readers
// read for its controls, and the way to its contact link by Tab.
#include "app/about/about_box.h"

#include "widgets/accessibility.h"
#include "widgets/focus_frame.h"
#include "widgets/image.h"
#include "widgets/shape.h"

#include <QLabel>
#include <QPushButton>

void TAboutBox::NameControlsForAccessibility()
{
    // The product name is painted in two halves around the wheel; it is read whole.
    ProductName->setAccessibleName(QStringLiteral("Quillane"));
    HideFromAccessibility(Label1);
    SetAccessibleName(ProgramIcon, QAccessible::Graphic, [] { return QString::fromUtf8("Logo de Quillane"); });
    SetAccessibleName(Shape1, QAccessible::Border, {});
    SetAccessibleName(Label3, QAccessible::Link, [label = Label3] { return label->text(); });
    Button1->setAccessibleName(QString::fromUtf8("Aide : ouvrir la page d'aide"));
}

void TAboutBox::AddKeyboardRoutes()
{
    KeepFocusShown(this);
    // The contact link comes after the two buttons; Enter or Space opens it.
    Label3->setFocusPolicy(Qt::TabFocus);
    ShowFocusFrame(Label3);
    QWidget::setTabOrder(Button1, Label3);
    Label3->setToolTip(QString::fromUtf8("Ecrire à l'auteur\nClavier : Tab jusqu'au lien, puis Entrée"));
}
