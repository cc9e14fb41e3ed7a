// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BOOKPROFILE_H
#define BOOKPROFILE_H

#include <QCoreApplication>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The paper of a printed book's pages, which decides how thick its spine is.
enum class BookStock { White, Cream, Colour };

// Whether a book's pages carry month tabs on the fore-edge: Auto for books of a year or more.
enum class ThumbTabs { Auto, Months, None };

// A trim size a print-on-demand service offers, and the most pages it binds at that size
// (0: the service's own maximum).
struct BookTrim
{
    QString name; // as --trim takes it, e.g. "6x9in", "a5"
    QSizeF inches;
    int maxPages = 0;
};

// The inside margin a service asks for books of up to lastPage pages.
struct GutterBand
{
    int lastPage = 0;
    double inches = 0;
};

// The file rules of a print-on-demand service for a paperback's interior and cover, in
// inches as the services publish them.
struct BookProfile
{
    Q_DECLARE_TR_FUNCTIONS(BookProfile)

public:
    QString name; // as --book takes it
    QString service;
    QString source; // the page the figures are published on
    std::vector<BookTrim> trims;
    // Bleed added to the interior pages at the outer edge, the top, the bottom and the spine
    // edge.
    double bleedOuter = 0;
    double bleedTop = 0;
    double bleedBottom = 0;
    double bleedInner = 0;
    // The inside margin by page count, bands in ascending order; the last band's lastPage is
    // the service's maximum.
    std::vector<GutterBand> gutter;
    // The least margin from the trim at the outer edge, the top and the bottom of a page
    // with bleed.
    double safety = 0;
    int minPages = 0;
    // Spine thickness per page by stock, and a constant the service adds; a per-page figure
    // of 0 means the service publishes none and the cover cannot be made.
    double spinePerPage[3] = { 0, 0, 0 };
    double spineExtra = 0;
    double coverBleed = 0;
    // The least distance of the cover's texts from its trim and folds.
    double coverSafety = 0;
    // Text on the spine from this many pages; 0 where the service publishes no count and
    // the spine's width decides (see spineText()).
    int spineTextPages = 0;
    double spineClearance = 0;
    // The area kept empty for the barcode on the back cover: its size and its distance from
    // the back cover's trim at the bottom and the spine's far side; an empty size for none.
    QSizeF barcodeInches;
    double barcodeOffset = 0;

    // The largest page count the service binds at the trim.
    int maxPages(const BookTrim &trim) const;
    // The inside margin for a book of pages pages.
    double gutterFor(int pages) const;
    // The spine's width for pages on the stock, 0 when the service publishes no figure.
    double spineWidth(int pages, BookStock stock) const;
    bool hasSpineFigures() const;
    // Whether the spine of a book of pages on the stock carries text.
    bool spineText(int pages, BookStock stock) const;
    // The trim of the profile named by text: a listed name or, for the custom profile, any
    // WxH size with a unit.
    std::optional<BookTrim> trim(const QString &text) const;
    QStringList trimNames() const;

    // The services' profiles: "kdp", "lulu", "ingramspark"; and "custom", whose figures are
    // given with --book-figures.
    static const std::vector<BookProfile> &all();
    static const BookProfile *named(const QString &name);
    static QStringList names();
    // The custom profile with figures read from a list "bleed=0.125in,margin=0.375in,...";
    // the error says why a list cannot be read.
    static std::optional<BookProfile> custom(const QString &figures, QString *error);
    // Where a service publishes no page count for spine text: the narrowest spine that
    // carries text, room for a line of an eighth of an inch between the clearances.
    static constexpr double textSpineInches = 0.25;
};

QString bookStockName(BookStock stock);
std::optional<BookStock> bookStockFromName(const QString &name);
QStringList bookStockNames();

struct PrintSettings;

// What --book asks for: the service's profile, the trim, the paper and the tabs.
struct BookRequest
{
    BookProfile profile;
    BookTrim trim;
    BookStock stock = BookStock::White;
    ThumbTabs tabs = ThumbTabs::Auto;

    // The book the print settings ask for; none, and error says why (empty when they ask for
    // no book), where a figure is not the profile's.
    static std::optional<BookRequest> of(const PrintSettings &print, QString *error);
};

#endif // BOOKPROFILE_H
