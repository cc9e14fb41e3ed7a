// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TRANSLATION_H
#define TRANSLATION_H

#include <QString>
#include <QStringList>

class QTranslator;

// Loads the catalogue "Quorvel_Tessarays_<localeName>" from folder; a missing catalogue
// leaves the translator empty, so the texts stay in English.
bool loadCatalogue(QTranslator &translator, const QString &localeName, const QString &folder);

// Loads Qt's own catalogue for localeName (its standard dialogs' buttons, key names in menus)
// from the folder Qt was installed with; false when Qt has none for that language.
bool loadQtCatalogue(QTranslator &translator, const QString &localeName);

// Loads the program's catalogue from folder into own and Qt's into qt, and installs both in
// the application, the program's last so that its own texts come first.
void installCatalogues(QTranslator &own, QTranslator &qt, const QString &localeName,
                       const QString &folder);

// The locale names of the catalogues in folder (de, fr, ...), in file name order.
QStringList catalogueLocales(const QString &folder);

#endif // TRANSLATION_H
