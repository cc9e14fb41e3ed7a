// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recentsettings.h"

#include "app/keptsettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

// Keeps a list of absolute file paths in QSettings and mirrors it in a menu. The constructor loads
// the list; add, remove and the clear entry change it, store it and then rebuild the menu with
// fill. Picking a file emits chosen and leaves the order alone until add is called.
const QString recentKey = QStringLiteral("recent/settingsFiles");

// Makes relative and absolute spellings of a path equal, so that removeAll finds them. Symbolic
// links are not resolved.
QString samePath(const QString &fileName)
{
    return QFileInfo(fileName).absoluteFilePath();
}

} // namespace

RecentSettings::RecentSettings(QMenu *menu, QObject *parent)
    : QObject(parent)
    , menu(menu)
{
    const QSettings settings(KeptSettings::organisation(), KeptSettings::application());
    for (const QString &file : settings.value(recentKey).toStringList()) {
        // The stored list is not taken as it is: empty entries, repeats and entries past the
        // maximum are dropped.
        if (!file.isEmpty() && !list.contains(file) && list.size() < maximum)
            list << file;
    }
    fill();
}

void RecentSettings::add(const QString &fileName)
{
    const QString file = samePath(fileName);
    // Removing first moves a known file instead of listing it twice: adding c to a, b, c gives c,
    // a, b.
    list.removeAll(file);
    list.prepend(file);
    while (list.size() > maximum)
        list.removeLast();
    store();
    fill();
}

void RecentSettings::remove(const QString &fileName)
{
    list.removeAll(samePath(fileName));
    store();
    fill();
}

void RecentSettings::store()
{
    QSettings settings(KeptSettings::organisation(), KeptSettings::application());
    settings.setValue(recentKey, list);
}

void RecentSettings::fill()
{
    menu->clear();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString file = list.at(i);
        QString shown = QDir::toNativeSeparators(file);
        // A single ampersand would mark a shortcut key and vanish, so R&D is passed as R&&D.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The path is filled in last, so a %1 or %2 inside it is left alone.
        QAction *entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        entry->setObjectName(QStringLiteral("actionRecentSettings%1").arg(i + 1));
        entry->setStatusTip(tr("Open the settings of %1").arg(QDir::toNativeSeparators(file)));
        connect(entry, &QAction::triggered, this, [this, file] { Q_EMIT chosen(file); });
    }
    if (!list.isEmpty()) {
        menu->addSeparator();
        QAction *clear = menu->addAction(tr("&Clear List"));
        clear->setObjectName(QStringLiteral("actionClearRecentSettings"));
        clear->setStatusTip(tr("Forget the settings files opened and saved before"));
        connect(clear, &QAction::triggered, this, [this] {
            list.clear();
            store();
            fill();
        });
    }
    menu->menuAction()->setEnabled(!list.isEmpty());
}
