// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recent/recent_compositions.h"

#include "app/commands/command_list.h"
#include "app/files/composition_files.h"
#include "app/shared/window_routines.h"
#include "pictures/entry_colours.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

#include <algorithm>

namespace {

// How many of the newest the menu offers; the file keeps more.
constexpr std::size_t EntriesShown = 10;

// The most a list file can hold, and a little more to tell a longer one.
constexpr qint64 ListReadLimit = qint64{64} * 1024;

QIcon Swatches(const RoleColours& colours)
{
    QPixmap picture(5 * 12, 12);
    QPainter painter(&picture);
    int x = 0;
    for (const TRole role : CompositionRoleOrder) {
        const TPaletteEntry entry = EntryFromColourValue(colours[role]);
        painter.fillRect(x, 0, 12, 12, QColor(entry.R, entry.G, entry.B));
        x += 12;
    }
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 5 * 12 - 1, 11);
    return QIcon(picture);
}

QString DateShown(const std::string& date)
{
    const QDateTime at = QDateTime::fromString(QString::fromStdString(date), Qt::ISODate);
    return at.isValid() ? at.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString::fromStdString(date);
}

} // namespace

QString RecentCompositions::FilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/compositions-recentes.txt");
}

RecentCompositions::RecentCompositions(WindowRoutines& routines, QWidget* openButton)
    : QObject(routines.window()), routines(routines),
      recent(new QMenu(QStringLiteral("Compositions récentes"), routines.window()))
{
    setObjectName(QStringLiteral("recentCompositions"));
    Load();
    CommandListOf(*routines.window())
        .add({recent->menuAction(),
              CommandGroup::File,
              QStringLiteral("historique derniers fichiers ouvrir"),
              {},
              PreviewMenu});
    // The Open button's right-button menu is this list.
    openButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(openButton, &QWidget::customContextMenuRequested, this,
            [this, openButton](const QPoint& at) { recent->popup(openButton->mapToGlobal(at)); });
    Fill();
}

void RecentCompositions::Load()
{
    const QString path = FilePath();
    if (!QFileInfo::exists(path)) return;
    const FilePrefix read = ReadFilePrefix(path, ListReadLimit + 1);
    std::optional<std::vector<RecentComposition>> list;
    if (!read.error && read.bytes.size() <= ListReadLimit) list = DecodeRecentCompositions(read.bytes.toStdString());
    if (list) {
        entries = std::move(*list);
        return;
    }
    // Set aside, never thrown away: the user may want it back.
    const QString aside =
        path + QStringLiteral(".endommage-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QFile::rename(path, aside);
    setAside = QStringLiteral("La liste des compositions récentes était endommagée ; elle a été mise de côté sous "
                              "le nom %1 et une nouvelle liste commence.")
                   .arg(QFileInfo(aside).fileName());
    qWarning("%s", qPrintable(setAside));
}

void RecentCompositions::Fill()
{
    recent->clear();
    if (!setAside.isEmpty()) recent->addAction(setAside)->setEnabled(false);
    // The newest only: a menu longer than a dozen entries is read by no one.
    for (std::size_t k = 0; k < std::min(entries.size(), EntriesShown); ++k) {
        const RecentComposition& entry = entries[k];
        connect(recent->addAction(Swatches(entry.colours), DateShown(entry.date)), &QAction::triggered, this,
                [this, entry] { Apply(entry); });
    }
    if (entries.empty()) recent->addAction(QStringLiteral("Aucune composition récente"))->setEnabled(false);
}

void RecentCompositions::Remember(const RoleColours& colours)
{
    ::RememberComposition(entries, {QDateTime::currentDateTime().toString(Qt::ISODate).toStdString(), colours});
    QDir().mkpath(QFileInfo(FilePath()).path());
    if (const std::optional<QString> failure =
            SaveFileAtomically(FilePath(), QByteArray::fromStdString(EncodeRecentCompositions(entries))))
        qWarning("%s", qPrintable(*failure));
    Fill();
}

void RecentCompositions::Apply(const RecentComposition& entry)
{
    routines.recordStep(QStringLiteral("composition récente"), [&] {
        routines.showRoleColours(entry.colours, {CompositionRoleOrder.begin(), CompositionRoleOrder.end()});
    });
}

void RememberShownComposition(QWidget& window, const RoleColours& colours)
{
    if (auto* recent =
            window.findChild<RecentCompositions*>(QStringLiteral("recentCompositions"), Qt::FindDirectChildrenOnly))
        recent->Remember(colours);
}
