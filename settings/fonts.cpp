// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

// Looks a font name up among the installed families, and registers substitutes in Qt's
// application-wide font table for two page fonts that are absent.
QString installedFamily(const QString &name, const QStringList &installed)
{
    const QString wanted = name.trimmed();
    for (const QString &family : installed) {
        if (family.compare(wanted, Qt::CaseInsensitive) == 0)
            return family;
    }
    // A second pass, so that a family listed under exactly this name wins over one with a foundry.
    // In "URW Bookman [UKWN]" the bracket is found at 11, and the 11 characters before it are
    // compared.
    for (const QString &family : installed) {
        const qsizetype foundry = family.lastIndexOf(QLatin1String(" ["));
        if (foundry > 0 && family.endsWith(QLatin1Char(']'))
            && family.left(foundry).compare(wanted, Qt::CaseInsensitive) == 0)
            return family;
    }
    return QString();
}

void installFontFallbacks()
{
    // families() needs a running QGuiApplication, so this must come after its creation.
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(QStringLiteral("Blue Highway")))
        QFont::insertSubstitution(QStringLiteral("Blue Highway"),
                                  QStringLiteral("Liberation Sans Narrow"));
    if (!installed.contains(QStringLiteral("Monaco")))
        QFont::insertSubstitution(QStringLiteral("Monaco"), QStringLiteral("DejaVu Sans Mono"));
}
