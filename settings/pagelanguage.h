// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PAGELANGUAGE_H
#define PAGELANGUAGE_H

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

// The language of the page texts, chosen apart from the menus: the locale that formats the
// dates and the catalogue that translates the texts. Read-only once loaded, so the copies of
// a page engine share one.
class PageLanguage
{
public:
    // Loads the catalogue of locale from folder; without one the page texts stay in English
    // while the dates still follow the locale.
    static std::shared_ptr<const PageLanguage> load(const QLocale &locale, const QString &folder);

    PageLanguage(const QLocale &locale, const QString &folder);
    PageLanguage(const PageLanguage &) = delete;
    PageLanguage &operator=(const PageLanguage &) = delete;

    const QLocale &locale() const { return pageLocale; }
    bool hasCatalogue() const { return loaded; }
    // The catalogue's text for source in context, else source itself; %n stands for n.
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const;

    // The language of the page being drawn on this thread, or null outside a page. The page
    // routines' texts and dates reach it from helper functions that hold no engine.
    static const PageLanguage *active();

    // Makes a language the active one on this thread while the scope lives.
    class Scope
    {
    public:
        explicit Scope(const PageLanguage *language);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        const PageLanguage *previous;
    };

private:
    QLocale pageLocale;
    QTranslator catalogue;
    bool loaded = false;
};

// The locale that name (a QLocale name such as de_DE, fr or ja_JP) stands for, or nothing when
// QLocale does not know it and would fall back to another.
std::optional<QLocale> knownLocale(const QString &name);

#endif // PAGELANGUAGE_H
