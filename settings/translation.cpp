// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString catalogueName = QStringLiteral("Quorvel_Tessarays_");
const QString catalogueSuffix = QStringLiteral(".qm");

} // namespace

bool loadCatalogue(QTranslator &translator, const QString &localeName, const QString &folder)
{
    return translator.load(catalogueName + localeName, folder);
}

bool loadQtCatalogue(QTranslator &translator, const QString &localeName)
{
    return translator.load(QStringLiteral("qtbase_") + localeName,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void installCatalogues(QTranslator &own, QTranslator &qt, const QString &localeName,
                       const QString &folder)
{
    loadQtCatalogue(qt, localeName);
    loadCatalogue(own, localeName, folder);
    // The translator installed last is asked first.
    QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&own);
}

QStringList catalogueLocales(const QString &folder)
{
    QStringList names;
    const QStringList files = QDir(folder).entryList(
            { catalogueName + QLatin1Char('*') + catalogueSuffix }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        names << file.mid(catalogueName.size(),
                          file.size() - catalogueName.size() - catalogueSuffix.size());
    return names;
}
