// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FONTS_H
#define FONTS_H

#include <QString>
#include <QStringList>

// Maps the page fonts "Blue Highway" and "Monaco" to open fonts when they are not installed.
void installFontFallbacks();


// The entry of installed (as QFontDatabase::families() lists them) that name stands for, in
// any case: the entry itself, or the family as fontconfig names it without the foundry that
// Qt adds in brackets when two foundries give the same family ("URW Bookman" for
// "URW Bookman [UKWN]"). Empty when none does.
QString installedFamily(const QString &name, const QStringList &installed);

#endif // FONTS_H
