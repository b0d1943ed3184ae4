// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/announcements/change_sentences.h"

#include "pictures/entry_colours.h"
#include "pictures/mockup_contrast.h"

#include <QStringList>

#include <optional>

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString CodeOf(unsigned colour) { return Utf8(CodeText(EntryFromColourValue(colour))); }

// The role whose colour a ground is; the buttons' grey is no role's.
constexpr std::optional<TRole> GroundRoles[] = {roFond, roDominante, roTroisieme, std::nullopt};

bool Involves(const ContrastPair& pair, TRole role)
{
    return pair.text == role || GroundRoles[int(pair.ground)] == role;
}

} // namespace

QString RoleChangesSentence(const RoleColours& before, const RoleColours& after, const MockupTemplates& templates)
{
    const std::vector<JudgedPair> judged = JudgeContrastPairs(MockupReportPairs(templates), MockupReportColours(after));
    QStringList moves;
    for (int r = 0; r < RoleCount; ++r) {
        if (before[r] == after[r]) continue;
        const TRole role = TRole(r);
        QString move = QStringLiteral("%1 passe de %2 à %3")
                           .arg(Utf8(ContrastTextName(role)), CodeOf(before[r]), CodeOf(after[r]));
        const JudgedPair* weakest = nullptr;
        for (const JudgedPair& j : judged)
            if (Involves(j.pair, role) && (!weakest || j.ratio < weakest->ratio)) weakest = &j;
        if (weakest)
            move += QStringLiteral(", contraste %1 (%2 sur %3)")
                        .arg(Utf8(ContrastRatioText(weakest->ratio)), Utf8(ContrastTextName(weakest->pair.text)),
                             Utf8(ContrastGroundName(weakest->pair.ground)));
        moves << move;
    }
    return moves.join(QStringLiteral(" ; "));
}

QString ChangeSentence(const QString& what, const BaseColour& baseBefore, const BaseColour& baseAfter,
                       const RoleColours& before, const RoleColours& after, const MockupTemplates& templates)
{
    QStringList parts;
    if (baseBefore != baseAfter)
        parts << QStringLiteral("couleur de base passe à teinte %1, saturation %2, luminosité %3")
                     .arg(baseAfter.hue)
                     .arg(baseAfter.saturation)
                     .arg(baseAfter.luminosity);
    const QString roles = RoleChangesSentence(before, after, templates);
    if (!roles.isEmpty()) parts << roles;
    return what + QStringLiteral(" : ") + parts.join(QStringLiteral(" ; "));
}

QString GroundsPhrase(const std::vector<ContrastGround>& grounds)
{
    QStringList names;
    for (const ContrastGround ground : grounds) {
        const QString name = QStringLiteral("sur ") + Utf8(ContrastGroundName(ground));
        if (!names.contains(name)) names << name;
    }
    if (names.size() < 2) return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last + QStringLiteral(" à la fois");
}
