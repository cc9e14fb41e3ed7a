/*
 * Finds translation files by one name pattern: listing cuts prefix and suffix off a match, and the
 * locale name left over is what loading joins to the prefix.
 */
#include "canvas/translation.h"

#include <QDir>
#include <QTranslator>

namespace {

const QString catalogueName = QStringLiteral("Quorvel_Tessarays_");
const QString catalogueSuffix = QStringLiteral(".qm");

} // namespace

bool loadCatalogue(QTranslator &translator, const QString &localeName, const QString &folder)
{
    // The suffix is not added here because QTranslator::load tries the name with .qm itself.
    return translator.load(catalogueName + localeName, folder);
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
