#ifndef TRANSLATION_H
#define TRANSLATION_H

#include <QString>
#include <QStringList>

class QTranslator;

// Loads the catalogue "Quorvel_Tessarays_<localeName>" from folder; a missing catalogue
// leaves the translator empty, so the texts stay in English.
bool loadCatalogue(QTranslator &translator, const QString &localeName, const QString &folder);

// The locale names of the catalogues in folder (de, fr, ...), in file name order.
QStringList catalogueLocales(const QString &folder);

#endif // TRANSLATION_H
