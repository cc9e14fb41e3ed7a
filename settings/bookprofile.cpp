// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/bookprofile.h"

#include "settings/printsettings.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Holds the production figures of book printing services and checks a user's choice of book
// against them. The built-in profiles come from one function each and are gathered by all(), while
// custom() builds a profile from a text of figures. BookRequest::of() joins the two ways: it
// settles the profile first, then looks up the trim in that profile, and returns a complete
// request or nothing. Lengths are held in inches, so millimetres are converted as they are read.
constexpr double mmPerInch = 25.4;
const QSizeF a5Inches(148 / mmPerInch, 210 / mmPerInch);
const QSizeF a4Inches(210 / mmPerInch, 297 / mmPerInch);

// Indexed by the value of BookStock, for writing names as well as reading them. The order must
// match the enum, and each stock needs an entry, or a lookup would run past the end.
const char *const stockNames[] = { "white", "cream", "colour" };

BookProfile kdp()
{
    BookProfile p;
    p.name = QStringLiteral("kdp");
    p.service = QStringLiteral("Amazon KDP");
    p.source = QStringLiteral("https://kdp.amazon.com/en_US/help/topic/GVBQ3CMEQW3W2VL6");
    // Names are in lower case because trim() lowers its input before comparing. A third value is
    // the trim's own page limit, for a size that allows fewer pages than the service does.
    p.trims = {
        { QStringLiteral("5x8in"), QSizeF(5, 8) },
        { QStringLiteral("5.5x8.5in"), QSizeF(5.5, 8.5) },
        { QStringLiteral("6x9in"), QSizeF(6, 9) },
        { QStringLiteral("7x10in"), QSizeF(7, 10) },
        { QStringLiteral("8x10in"), QSizeF(8, 10) },
        { QStringLiteral("8.5x11in"), QSizeF(8.5, 11), 590 },
        { QStringLiteral("a5"), a5Inches },
    };
    p.bleedOuter = p.bleedTop = p.bleedBottom = 0.125;
    // Each pair is the last page count of a band and its gutter. The bands must rise, since
    // gutterFor() takes the first that fits, and the last one also sets the highest page count of
    // the service.
    p.gutter = { { 150, 0.375 }, { 300, 0.5 }, { 500, 0.625 }, { 700, 0.75 }, { 828, 0.875 } };
    p.safety = 0.375;
    p.minPages = 24;
    p.spinePerPage[int(BookStock::White)] = 0.002252;
    p.spinePerPage[int(BookStock::Cream)] = 0.0025;
    p.spinePerPage[int(BookStock::Colour)] = 0.002347;
    p.coverBleed = 0.125;
    p.coverSafety = 0.125;
    // A minimum page count given here makes spineText() decide by pages and not by the width of
    // the spine.
    p.spineTextPages = 79;
    p.spineClearance = 0.0625;
    p.barcodeInches = QSizeF(2, 1.2);
    p.barcodeOffset = 0.25;
    return p;
}

BookProfile lulu()
{
    BookProfile p;
    p.name = QStringLiteral("lulu");
    p.service = QStringLiteral("Lulu");
    p.source = QStringLiteral("https://help.lulu.com/en/support/solutions/articles/"
                              "64000255584");
    p.trims = {
        { QStringLiteral("5.5x8.5in"), QSizeF(5.5, 8.5) },
        { QStringLiteral("6x9in"), QSizeF(6, 9) },
        { QStringLiteral("7x10in"), QSizeF(7, 10) },
        { QStringLiteral("8.5x11in"), QSizeF(8.5, 11) },
        { QStringLiteral("a5"), a5Inches },
        { QStringLiteral("a4"), a4Inches },
    };
    p.bleedOuter = p.bleedTop = p.bleedBottom = p.bleedInner = 0.125;
    // A safety margin of 0.5 in on every side, and a gutter of 0.2 to 0.3 in on top of it
    // at the spine: the larger one for every page count, as no table is published.
    p.gutter = { { 800, 0.8 } };
    p.safety = 0.5;
    p.minPages = 32;
    // One thickness for all stocks, 444 pages to the inch. With the fixed extra below, 222 pages
    // make a spine of 0.5 + 0.06 = 0.56 in.
    for (double &perPage : p.spinePerPage)
        perPage = 1.0 / 444;
    p.spineExtra = 0.06;
    p.coverBleed = 0.125;
    p.coverSafety = 0.5;
    p.spineClearance = 0.0625;
    return p;
}

BookProfile ingramSpark()
{
    BookProfile p;
    p.name = QStringLiteral("ingramspark");
    p.service = QStringLiteral("IngramSpark");
    p.source = QStringLiteral("https://www.ingramspark.com/blog/file-requirements-for-print-books");
    p.trims = {
        { QStringLiteral("5x8in"), QSizeF(5, 8) },
        { QStringLiteral("5.5x8.5in"), QSizeF(5.5, 8.5) },
        { QStringLiteral("6x9in"), QSizeF(6, 9) },
        { QStringLiteral("8.5x11in"), QSizeF(8.5, 11) },
        { QStringLiteral("a5"), a5Inches },
    };
    p.bleedOuter = p.bleedTop = p.bleedBottom = 0.125;
    // A single band: the gutter is the same for each page count, and 900 is the page limit.
    p.gutter = { { 900, 0.5 } };
    p.safety = 0.5;
    p.minPages = 18;
    p.coverBleed = 0.125;
    p.coverSafety = 0.5;
    p.spineClearance = 0.0625;
    return p;
}

// A length such as "0.125in" or "3mm", in inches.
std::optional<double> inchesOf(const QString &text)
{
    // The unit is required and a sign is not accepted, so a result is never negative. Digits must
    // come before the point: 0.125in is read, .125in is not. The pattern is compiled once.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+(?:\\.\\d+)?)\\s*(in|mm)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const double value = match.captured(1).toDouble();
    return match.captured(2).compare(QLatin1String("mm"), Qt::CaseInsensitive) == 0
            ? value / mmPerInch
            : value;
}

} // namespace

// The smaller of the trim's own limit and the last page of the last gutter band: a trim limit of
// 590 in a service that goes to 828 gives 590. Without gutter bands the result is 0 if the trim
// has no limit, and also if it has one.
int BookProfile::maxPages(const BookTrim &trim) const
{
    const int serviceMax = gutter.empty() ? 0 : gutter.back().lastPage;
    return trim.maxPages > 0 ? std::min(trim.maxPages, serviceMax) : serviceMax;
}

// The first band that reaches the page count decides, its last page included: with bands ending at
// 150 and 300, 150 pages use the first and 151 the second. A count beyond the last band gets the
// last gutter, so the page limit has to be checked separately.
double BookProfile::gutterFor(int pages) const
{
    for (const GutterBand &band : gutter) {
        if (pages <= band.lastPage)
            return band.inches;
    }
    return gutter.empty() ? 0 : gutter.back().inches;
}

// A result of 0 means that the thickness of this stock is not known, not that the spine is thin.
// The fixed extra is added only to a known thickness.
double BookProfile::spineWidth(int pages, BookStock stock) const
{
    const double perPage = spinePerPage[int(stock)];
    return perPage > 0 ? pages * perPage + spineExtra : 0;
}

// One stock without a thickness is enough to make this false.
bool BookProfile::hasSpineFigures() const
{
    return std::all_of(std::begin(spinePerPage), std::end(spinePerPage),
                       [](double perPage) { return perPage > 0; });
}

// Whether the spine may carry text. A page minimum settles it alone if the profile has one: with
// 79, 78 pages are too few whatever the stock. Otherwise the computed width is compared with the
// general minimum.
bool BookProfile::spineText(int pages, BookStock stock) const
{
    if (spineTextPages > 0)
        return pages >= spineTextPages;
    return spineWidth(pages, stock) >= textSpineInches;
}

// Finds a trim by name, ignoring case and surrounding spaces. Only the custom profile goes on to
// read a free size such as 148x210mm; in the others an unlisted size gives no value.
std::optional<BookTrim> BookProfile::trim(const QString &text) const
{
    const QString wanted = text.trimmed().toLower();
    for (const BookTrim &trim : trims) {
        // The unit may be left out for sizes in inches, so 6x9 finds 6x9in.
        if (trim.name == wanted || trim.name == wanted + QLatin1String("in"))
            return trim;
    }
    if (name != QLatin1String("custom"))
        return std::nullopt;
    const QStringList sides = wanted.split(QLatin1Char('x'));
    if (sides.size() != 2)
        return std::nullopt;
    // The unit after the height also serves a width without one: 148x210mm is read as 148mm and
    // 210mm. With no unit after the height both sides are in inches. Mixed units such as 6inx210mm
    // fail, because the width then becomes 6inmm.
    const QString unit = sides.at(1).endsWith(QLatin1String("mm")) ? QStringLiteral("mm")
                                                                   : QStringLiteral("in");
    const QString width = sides.at(0).endsWith(unit) ? sides.at(0) : sides.at(0) + unit;
    const std::optional<double> w = inchesOf(width);
    const std::optional<double> h
            = inchesOf(sides.at(1).endsWith(unit) ? sides.at(1) : sides.at(1) + unit);
    // Sizes a press binds: from a small pocket book to a large format, in inches.
    if (!w || !h || *w < 2 || *h < 2 || *w > 20 || *h > 20)
        return std::nullopt;
    // The name is the text as the user gave it, trimmed and in lower case, not a normalised size.
    return BookTrim { wanted, QSizeF(*w, *h) };
}

QStringList BookProfile::trimNames() const
{
    QStringList names;
    for (const BookTrim &trim : trims)
        names << trim.name;
    if (name == QLatin1String("custom"))
        names << tr("any WxH with a unit in or mm");
    return names;
}

// Built at the first call and kept until the program ends, so the pointers that named() returns
// stay valid. The custom profile is not in the list, as it depends on the user's figures.
const std::vector<BookProfile> &BookProfile::all()
{
    static const std::vector<BookProfile> profiles = { kdp(), lulu(), ingramSpark() };
    return profiles;
}

// Ignores case and returns null for an unknown name, custom included.
const BookProfile *BookProfile::named(const QString &name)
{
    for (const BookProfile &profile : all()) {
        if (profile.name.compare(name, Qt::CaseInsensitive) == 0)
            return &profile;
    }
    return nullptr;
}

QStringList BookProfile::names()
{
    QStringList result;
    for (const BookProfile &profile : all())
        result << profile.name;
    result << QStringLiteral("custom");
    return result;
}

// Starts from a full set of default figures and replaces those named in the text, so an empty text
// gives a usable profile. Items may come in any order, and a repeated key overrides the earlier
// one. The first bad item ends the reading with no value and a message, if the caller gave a place
// for it.
std::optional<BookProfile> BookProfile::custom(const QString &figures, QString *error)
{
    BookProfile p;
    p.name = QStringLiteral("custom");
    p.service = QStringLiteral("custom");
    p.bleedOuter = p.bleedTop = p.bleedBottom = 0.125;
    p.coverBleed = 0.125;
    p.safety = 0.375;
    p.coverSafety = 0.125;
    p.spineClearance = 0.0625;
    p.minPages = 24;
    for (double &perPage : p.spinePerPage)
        perPage = 0.0025;
    // Gutter and page limit are collected apart and joined after the loop, because both go into
    // the same band and may come in either order.
    double gutter = 0.5;
    int maxPages = 828;
    const QString usage = tr("a list such as bleed=0.125in,margin=0.375in,gutter=0.5in,"
                             "spine=0.0025in,pages=24-828 (lengths in in or mm)");
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    for (const QString &item : figures.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString key = item.section(QLatin1Char('='), 0, 0).trimmed().toLower();
        const QString value = item.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("pages")) {
            const QStringList range = value.split(QLatin1Char('-'));
            bool okMin = false;
            bool okMax = false;
            const int low = range.value(0).toInt(&okMin);
            const int high = range.value(1).toInt(&okMax);
            // A missing second number reads as empty text and fails the conversion, while a third
            // part such as 24-828-900 is caught by the count of parts.
            if (range.size() != 2 || !okMin || !okMax || low < 2 || high < low || high > 2000)
                return fail(tr("--book-figures: pages=%1 is not a range such as 24-828 of at "
                               "most 2000 pages")
                                    .arg(value));
            p.minPages = low;
            maxPages = high;
            continue;
        }
        const std::optional<double> inches = inchesOf(value);
        // Each key but pages takes a length, and the length is checked before the key. An unknown
        // key with a bad value is therefore reported as a bad length.
        if (!inches || *inches > 2)
            return fail(tr("--book-figures: %1 is not a length of at most 2 in; give %2")
                                .arg(item.trimmed(), usage));
        if (key == QLatin1String("bleed")) {
            // One figure sets the bleed of the cover and of the three outer page edges; the inner
            // edge is left alone.
            p.bleedOuter = p.bleedTop = p.bleedBottom = p.coverBleed = *inches;
        } else if (key == QLatin1String("margin")) {
            p.safety = *inches;
        } else if (key == QLatin1String("gutter")) {
            gutter = *inches;
        } else if (key == QLatin1String("spine")) {
            if (*inches <= 0 || *inches > 0.05)
                return fail(tr("--book-figures: spine is the thickness of a page, more than "
                               "0 and at most 0.05 in"));
            // A custom profile has one thickness for all stocks.
            for (double &perPage : p.spinePerPage)
                perPage = *inches;
        } else {
            return fail(tr("--book-figures: unknown figure '%1'; give %2").arg(key, usage));
        }
    }
    // A single band carries both values: the gutter for each page count, and the page limit that
    // maxPages() reads back.
    p.gutter = { { maxPages, gutter } };
    return p;
}

QString bookStockName(BookStock stock)
{
    return QString::fromLatin1(stockNames[int(stock)]);
}

// Relies on the list of names being in the order of the enum, so the position found is the stock's
// value. Case and surrounding spaces do not matter.
std::optional<BookStock> bookStockFromName(const QString &name)
{
    const int index = int(bookStockNames().indexOf(name.trimmed().toLower()));
    if (index < 0)
        return std::nullopt;
    return BookStock(index);
}

QStringList bookStockNames()
{
    QStringList names;
    for (const char *name : stockNames)
        names << QString::fromLatin1(name);
    return names;
}

// Turns the print settings into a checked request, or returns no value with the reason in error,
// which may be null. Page counts are not checked here.
std::optional<BookRequest> BookRequest::of(const PrintSettings &print, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // No book asked for also gives no value, but with an empty message, which lets a caller tell
    // it from a mistake.
    if (print.book.isEmpty())
        return fail(QString());
    BookRequest request;
    if (print.book.compare(QLatin1String("custom"), Qt::CaseInsensitive) == 0) {
        QString why;
        const std::optional<BookProfile> custom = BookProfile::custom(print.bookFigures, &why);
        if (!custom)
            return fail(why);
        // The profile is copied into the request, which then depends neither on the local value
        // nor on the shared list.
        request.profile = *custom;
    } else if (const BookProfile *profile = BookProfile::named(print.book)) {
        request.profile = *profile;
    } else {
        return fail(QCoreApplication::translate("BookLayout", "--book %1 is not a profile; give %2")
                            .arg(print.book, BookProfile::names().join(QStringLiteral(", "))));
    }
    // The trim has to wait for the profile, as each profile has its own sizes. An empty trim
    // matches none of them and gets its own message below.
    const std::optional<BookTrim> trim = request.profile.trim(print.bookTrim);
    if (!trim) {
        return fail(print.bookTrim.isEmpty()
                            ? QCoreApplication::translate("BookLayout",
                                                          "--book needs --trim, one of %1")
                                      .arg(request.profile.trimNames().join(QStringLiteral(", ")))
                            : QCoreApplication::translate(
                                      "BookLayout", "--trim %1 is not a trim size of %2; give %3")
                                      .arg(print.bookTrim, request.profile.service,
                                           request.profile.trimNames().join(QStringLiteral(", "))));
    }
    request.trim = *trim;
    request.stock = print.bookStock;
    request.tabs = print.thumbTabs;
    return request;
}
