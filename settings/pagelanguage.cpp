// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/pagelanguage.h"

#include "settings/translation.h"

#include <QRegularExpression>

namespace {

// Holds the language the page texts are drawn in and checks locale names before they are used. A
// Scope puts a language in this pointer and its destructor puts the former one back, so scopes
// nest and must end in reverse order on the thread that made them. The pointer owns nothing: the
// language has to outlive its Scope.
thread_local const PageLanguage *activeLanguage = nullptr;

} // namespace

std::shared_ptr<const PageLanguage> PageLanguage::load(const QLocale &locale, const QString &folder)
{
    return std::make_shared<const PageLanguage>(locale, folder);
}

PageLanguage::PageLanguage(const QLocale &locale, const QString &folder)
    : pageLocale(locale)
{
    // The C locale has no catalogue looked up, so its texts stay as in the source.
    loaded = locale.language() != QLocale::C && loadCatalogue(catalogue, locale.name(), folder);
}

QString PageLanguage::translate(const char *context, const char *source, const char *disambiguation,
                                int n) const
{
    QString text = loaded ? catalogue.translate(context, source, disambiguation, n) : QString();
    // QTranslator gives a null string for a text it does not have.
    if (text.isNull())
        text = QString::fromUtf8(source);
    // A negative n means the text has no count, and its marks are left alone. For 1200 on a German
    // page, %Ln becomes "1.200" and %n "1200".
    if (n >= 0) {
        text.replace(QLatin1String("%Ln"), pageLocale.toString(n));
        text.replace(QLatin1String("%n"), QString::number(n));
    }
    return text;
}

const PageLanguage *PageLanguage::active()
{
    return activeLanguage;
}

PageLanguage::Scope::Scope(const PageLanguage *language)
    : previous(activeLanguage)
{
    activeLanguage = language;
}

PageLanguage::Scope::~Scope()
{
    activeLanguage = previous;
}

std::optional<QLocale> knownLocale(const QString &name)
{
    static const QRegularExpression separator(QStringLiteral("[_-]"));
    const QStringList parts = name.split(separator);
    // An unknown or empty code gives AnyLanguage, so an empty name is refused here.
    const QLocale::Language language = QLocale::codeToLanguage(parts.first());
    if (parts.size() > 3 || language == QLocale::AnyLanguage || language == QLocale::C)
        return std::nullopt;
    const QLocale locale(name);
    if (locale.language() != language)
        return std::nullopt;
    // language_Script_TERRITORY, language_Script or language_TERRITORY: each part given must
    // be what QLocale chose, or it fell back to another locale.
    const bool scriptGiven = parts.size() == 3 || (parts.size() == 2 && parts[1].size() == 4);
    // Of two parts, a second one of four letters is a script, as in zh_Hant; any other length is
    // taken as a territory, as in de_DE.
    if (scriptGiven) {
        const QLocale::Script script = QLocale::codeToScript(parts[1]);
        if (script == QLocale::AnyScript || locale.script() != script)
            return std::nullopt;
    }
    if (parts.size() == 3 || (parts.size() == 2 && !scriptGiven)) {
        const QLocale::Territory territory = QLocale::codeToTerritory(parts.last());
        if (territory == QLocale::AnyTerritory || locale.territory() != territory)
            return std::nullopt;
    }
    return locale;
}
