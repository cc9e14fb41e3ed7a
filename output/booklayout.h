// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BOOKLAYOUT_H
#define BOOKLAYOUT_H

#include "settings/pagesettings.h"
#include "canvas/plannedpage.h"
#include "settings/bookprofile.h"

#include <QCoreApplication>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

class PagePlan;
struct PrintSettings;

// The pages of a plan as a printed book: the plan's pages after a leading notes page where
// the plan starts on a left-hand page (so that its spreads face each other), then notes pages
// up to the profile's least count and to an even count. Page 0 is the first right-hand page.
// Lengths are in dots, on a page of the trim plus its bleed with its top left corner at the
// origin.
class BookLayout
{
    Q_DECLARE_TR_FUNCTIONS(BookLayout)

public:
    // The layout of the plan's pages drawn with settings; none, and error says why, where the
    // plan makes more pages than the profile binds at the trim.
    static std::optional<BookLayout> make(const BookRequest &request, const PageSettings &settings,
                                          const PagePlan &plan, QString *error);

    const BookRequest &request() const { return book; }
    int pageCount() const { return int(pages.size()); }
    int leadingPages() const { return leading; }
    // The notes pages added after the plan's pages.
    int paddingPages() const { return pageCount() - leading - planPages; }
    double gutterInches() const { return book.profile.gutterFor(pageCount()); }
    double spineInches() const { return book.profile.spineWidth(pageCount(), book.stock); }

    QSizeF pageDots() const;
    // A right-hand page: the spine at its left edge.
    static bool rightHand(int index) { return index % 2 == 0; }
    QRectF trimRect(int index) const;
    // Where the page's content goes: the trim less the gutter at the spine and the safety
    // margin at the other edges.
    QRectF liveRect(int index) const;

    // The plan page drawn on a book page, or the notes page there.
    const PlannedPage &plannedPage(int index) const { return pages[size_t(index)].page; }
    bool fromPlan(int index) const { return pages[size_t(index)].planIndex >= 0; }
    // The settings a page's content is drawn with: the page is the live area.
    const PageSettings &contentSettings() const { return content; }

    // The month tabs: how many places down the fore-edge, a page's place (-1 for none) and
    // the month it shows.
    int tabPlaces() const { return places; }
    int tabPlace(int index) const { return pages[size_t(index)].tabPlace; }
    QDate tabMonth(int index) const { return pages[size_t(index)].page.date; }
    // The tab of a page, reaching from inside its outer margin past the trim to the bleed's
    // edge; empty for none.
    QRectF tabRect(int index) const;
    // Where a tab's month name goes: inside the trim, clear of its cut.
    QRectF tabTextRect(int index) const;

    static constexpr double dotsPerInch = 1200;

private:
    struct BookPage
    {
        PlannedPage page;
        int planIndex = -1;
        int tabPlace = -1;
    };

    BookRequest book;
    std::vector<BookPage> pages;
    int leading = 0;
    int planPages = 0;
    int places = 0;
    PageSettings content;
};

#endif // BOOKLAYOUT_H
