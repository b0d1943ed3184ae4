// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/contrast/contrast_correction.h"

#include "app/commands/command_list.h"
#include "app/recent/recent_compositions.h"
#include "app/shared/user_questions.h"
#include "app/shared/window_routines.h"
#include "model/contrast_fix.h"
#include "pictures/mockup_contrast.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

namespace {

std::vector<JudgedPair> JudgedNow(const WindowRoutines& routines)
{
    return JudgeContrastPairs(MockupReportPairs(routines.templates()), MockupReportColours(routines.roleColours()));
}

bool Fails(const JudgedPair& judged) { return judged.level == ContrastLevel::Insufficient; }

const QString ContrastWords = QStringLiteral("contraste lisibilité accessibilité wcag texte fond");

} // namespace

QString PairName(const ContrastPair& pair)
{
    return QString::fromStdString(ContrastTextName(pair.text) + " sur " + ContrastGroundName(pair.ground) + " (" +
                                  (pair.size == TextSize::Normal ? "texte courant" : "grand texte") + ")");
}

ContrastCorrectionCommand::ContrastCorrectionCommand(WindowRoutines& routines, QMenu* previewMenu)
    : QObject(routines.window()), routines(routines), questions(routines.questions()),
      correctAll(AddCommand(routines.window(), {QStringLiteral("Corriger les contrastes"),
                                                QKeySequence(Qt::CTRL | Qt::Key_K),
                                                CommandGroup::Colours,
                                                ContrastWords,
                                                {},
                                                PreviewMenu})),
      pairs(new QMenu(QStringLiteral("Corriger une paire"), routines.window()))
{
    connect(correctAll, &QAction::triggered, this, &ContrastCorrectionCommand::CorrectAll);
    CommandListOf(*routines.window()).add({pairs->menuAction(), CommandGroup::Colours, ContrastWords, {}, PreviewMenu});
    // The failing pairs are listed afresh as the preview's menu or the list opens.
    connect(previewMenu, &QMenu::aboutToShow, this, &ContrastCorrectionCommand::ListFailingPairs);
    connect(pairs, &QMenu::aboutToShow, this, &ContrastCorrectionCommand::ListFailingPairs);
    ListFailingPairs();
}

void ContrastCorrectionCommand::ListFailingPairs()
{
    pairs->clear();
    for (const JudgedPair& judged : JudgedNow(routines)) {
        if (!Fails(judged)) continue;
        const ContrastPair pair = judged.pair;
        connect(pairs->addAction(PairName(pair)), &QAction::triggered, this, [this, pair] { CorrectPair(pair); });
    }
    // The list stays open to the menus, which may show it before a change makes a pair fail.
    if (pairs->isEmpty()) pairs->addAction(QStringLiteral("Aucune paire à corriger"))->setEnabled(false);
}

void ContrastCorrectionCommand::CorrectAll()
{
    const std::vector<JudgedPair> judged = JudgedNow(routines);
    if (std::none_of(judged.begin(), judged.end(), Fails)) return;
    std::vector<ContrastPair> all;
    all.reserve(judged.size());
    for (const JudgedPair& j : judged) all.push_back(j.pair);
    Apply(all, QStringLiteral("correction des contrastes"));
}

void ContrastCorrectionCommand::CorrectPair(const ContrastPair& pair)
{
    std::vector<ContrastPair> asked{pair};
    for (const JudgedPair& judged : JudgedNow(routines))
        if (judged.pair.text == pair.text && !Fails(judged)) asked.push_back(judged.pair);
    Apply(asked, QStringLiteral("correction de %1").arg(PairName(pair)));
}

void ContrastCorrectionCommand::Apply(const std::vector<ContrastPair>& asked, const QString& text)
{
    const ContrastColours colours = MockupReportColours(routines.roleColours());
    const std::vector<ContrastCorrection> corrections = CorrectContrasts(asked, colours);
    // A text that fails and has no correction: no lightness of its hue and chroma passes.
    std::vector<TRole> failing;
    for (const JudgedPair& judged : JudgeContrastPairs(asked, colours))
        if (Fails(judged) && std::ranges::find(failing, judged.pair.text) == failing.end())
            failing.push_back(judged.pair.text);
    if (!corrections.empty()) {
        RoleColours corrected = routines.roleColours();
        std::vector<TRole> roles;
        for (const ContrastCorrection& correction : corrections) {
            corrected[correction.text] = correction.to;
            roles.push_back(correction.text);
        }
        routines.recordStep(text, [&] { routines.showRoleColours(corrected, roles); });
        RememberShownComposition(*routines.window(), routines.roleColours());
    }
    if (corrections.size() < failing.size())
        questions.showMessage(QMessageBox::Information,
                              QStringLiteral("Aucune clarté de cette teinte ne donne un contraste suffisant "
                                             "sur tous les fonds : changez la teinte ou les fonds."));
}
