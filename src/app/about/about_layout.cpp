// SPDX-License-Identifier: GPL-3.0-or-later
// Creating the controls of the About box at their places.
#include "app/about/about_box.h"

#include "app/style/fonts.h"
#include "pictures/icon_cursor.h"
#include "widgets/image.h"
#include "widgets/shape.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor PanelCream(254, 253, 224);
const QColor Navy(0, 0, 128);
const QColor LinkBlue(0, 0, 255);
const QColor White(255, 255, 255);

// The faces follow the main window's replacements; the box's "Arial" texts
// take the same metric twin as its sans serif.
struct LabelEntry {
    QLabel* TAboutBox::*member;
    const char* text;
    QRect geometry;
    int pixelSize;
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
};

// clang-format off
const LabelEntry PanelLabels[] = {
    {&TAboutBox::ProductName, "Quil", {24, 24, 57, 33}, 32, Navy},
    {&TAboutBox::Label2, "Utilisation libre et gratuite, sans garantie. Vos remarques et suggestions sont les bienvenues.",
     {24, 88, 233, 41}, 11, Navy, Qt::AlignHCenter | Qt::AlignTop, true},
    {&TAboutBox::Label3, "Ecrire à l'auteur", {192, 144, 81, 17}, 11, LinkBlue, Qt::AlignRight | Qt::AlignTop, true},
    {&TAboutBox::Label1, "lane", {144, 24, 113, 33}, 32, Navy},
};
// clang-format on

struct ButtonEntry {
    QPushButton* TAboutBox::*member;
    const char* caption;
    QRect geometry;
};

const ButtonEntry Buttons[] = {
    {&TAboutBox::OKButton, "OK", {200, 176, 73, 25}},
    {&TAboutBox::Button1, "Aide", {24, 176, 73, 25}},
};

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

QString LicenceHint()
{
    return QStringLiteral("Quillane est un logiciel libre : vous pouvez le redistribuer et le modifier selon "
                          "les termes de la licence publique générale GNU (GNU GPL), version 3 ou ultérieure.");
}

void TAboutBox::BuildLayout()
{
    setFont(SansFont(11));
    SetColour(this, QPalette::WindowText, Qt::black);

    Shape1 = new Shape(this);
    Shape1->setGeometry(6, 6, 285, 165);
    Shape1->setPenWidth(2);
    Shape1->setNoFill();

    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 281, 161);
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setAutoFillBackground(true);
    SetColour(Panel1, QPalette::Window, PanelCream);

    // The wheel first, so that the two halves of the name are drawn over its white edge.
    ProgramIcon = new Image(Panel1);
    ProgramIcon->setGeometry(78, 12, 64, 64);
    ProgramIcon->setPicture(DrawAboutWheel());
    ProgramIcon->setTransparentColour(White);

    for (const LabelEntry& entry : PanelLabels) {
        auto* label = new QLabel(QString::fromUtf8(entry.text), Panel1);
        label->setGeometry(entry.geometry);
        label->setFont(SansFont(entry.pixelSize));
        label->setAlignment(entry.alignment);
        label->setWordWrap(entry.wordWrap);
        SetColour(label, QPalette::WindowText, entry.colour);
        this->*entry.member = label;
    }
    Label3->setCursor(Qt::PointingHandCursor);
    // The free-use line keeps its words; its hint names the licence.
    Label2->setToolTip(LicenceHint());

    QFont buttonFont = SansFont(16);
    buttonFont.setBold(true);
    for (const ButtonEntry& entry : Buttons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.caption), this);
        button->setGeometry(entry.geometry);
        button->setFont(buttonFont);
        SetColour(button, QPalette::ButtonText, LinkBlue);
        button->setCursor(Qt::PointingHandCursor);
        this->*entry.member = button;
    }
    OKButton->setDefault(true);
    QWidget::setTabOrder(OKButton, Button1);
}

void TAboutBox::BindEvents()
{
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
    Label3->installEventFilter(this);
}
