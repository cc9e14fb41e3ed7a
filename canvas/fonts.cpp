/*
 * Registers a Qt font substitution for each page font that is missing from the installed families;
 * the font database needs the QGuiApplication to exist first.
 */
#include "canvas/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void installFontFallbacks()
{
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(QStringLiteral("Blue Highway")))
        QFont::insertSubstitution(QStringLiteral("Blue Highway"),
                                  QStringLiteral("Liberation Sans Narrow"));
    if (!installed.contains(QStringLiteral("Monaco")))
        QFont::insertSubstitution(QStringLiteral("Monaco"), QStringLiteral("DejaVu Sans Mono"));
}
