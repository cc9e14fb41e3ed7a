#include "app/translation.h"

#include <QTranslator>

bool loadCatalogue(QTranslator &translator, const QString &localeName, const QString &folder)
{
    return translator.load(QStringLiteral("Quorvel_Tessarays_") + localeName, folder);
}
