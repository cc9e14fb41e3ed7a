// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/booklayout.h"

#include "output/pageplan.h"
#include "settings/pagetables.h"
#include "settings/printsettings.h"
#include "templates/templateroutines.h"

#include <algorithm>

namespace {

// Turns a planned series of pages into a bound book and answers where things sit on each of its
// pages. make() sets the request and page counts, fills the page list with notes pages around the
// plan's pages, and only then measures, since the gutter depends on the final page count. The
// rectangle methods build on one another: the trim gives the live area and the tab, and the tab
// gives the text area. Right-hand and left-hand pages mirror each other throughout.
constexpr double dpi = BookLayout::dotsPerInch;
// A tab's month name keeps this far from the cut, which may wander by about as much.
constexpr double tabTextCutInches = 1.0 / 16;

// The months from the first page's to date's, counted from 0.
int monthsSince(const QDate &first, const QDate &date)
{
    // Days are ignored: 30 November 2025 to 1 February 2026 gives 12 + 2 - 11 = 3.
    return (date.year() - first.year()) * 12 + date.month() - first.month();
}

} // namespace

std::optional<BookLayout> BookLayout::make(const BookRequest &request, const PageSettings &settings,
                                           const PagePlan &plan, QString *error)
{
    BookLayout layout;
    layout.book = request;
    const BookProfile &profile = request.profile;
    layout.planPages = plan.size();
    // Page 0 is a right-hand page, so a plan that starts on a left-hand page is pushed on by one.
    layout.leading = plan.size() > 0 && plan.at(0).leftPage ? 1 : 0;
    const int given = layout.leading + layout.planPages;
    const int most = profile.maxPages(request.trim);
    if (given > most) {
        if (error) {
            *error = tr("the range makes %1 pages, more than the %2 pages %3 binds at %4; "
                        "choose a shorter range")
                             .arg(given)
                             .arg(most)
                             .arg(profile.service, request.trim.name);
        }
        return std::nullopt;
    }
    int total = std::max(given, profile.minPages);
    // An odd count gains one page: 33 becomes 34.
    total += total % 2;

    int notesNumber = PagePlan::notesTemplate(settings.notesStyle);
    // A notes style without a template of its own falls back to plain lines, so added pages have
    // something to draw.
    if (notesNumber <= 0)
        notesNumber = PagePlan::notesTemplate(NotesStyle::PlainLined);
    const QDate lastDate = plan.size() > 0 ? plan.at(plan.size() - 1).date : settings.from;
    const QDate firstDate = plan.size() > 0 ? plan.at(0).date : settings.from;
    const auto notesPage = [&](int index, const QDate &date) {
        BookPage page;
        page.page = PlannedPage { date, notesNumber, templateRoutines(notesNumber).first,
                                  !rightHand(index) };
        return page;
    };

    // A book of a year or more: its pages reach into twelve months.
    const int months = plan.size() > 0 ? monthsSince(firstDate, lastDate) + 1 : 0;
    // Both end months count, so November 2025 to October 2026 is 11 + 1 = 12 and gets tabs under
    // Auto.
    const bool tabs = request.tabs == ThumbTabs::Months
            || (request.tabs == ThumbTabs::Auto && months >= 12);
    if (tabs)
        layout.places = std::min(12, months);

    for (int i = 0; i < total; ++i) {
        // With one leading page, book page 0 gives -1 and becomes a notes page with the first
        // date; pages past the plan take the last date.
        const int planIndex = i - layout.leading;
        if (planIndex < 0 || planIndex >= layout.planPages) {
            layout.pages.push_back(notesPage(i, planIndex < 0 ? firstDate : lastDate));
            continue;
        }
        BookPage page;
        page.page = plan.at(planIndex);
        page.planIndex = planIndex;
        // After twelve places the tabs start again at the top: the thirteenth month has place 0.
        if (layout.places > 0)
            page.tabPlace = monthsSince(firstDate, page.page.date) % 12;
        layout.pages.push_back(page);
    }

    // This must follow the loop, because liveRect() reads the gutter for the number of pages held.
    const QRectF live = layout.liveRect(0);
    if (live.width() <= 0 || live.height() <= 0) {
        if (error)
            *error = tr("the gutter and margins leave no room on a page of %1")
                             .arg(request.trim.name);
        return std::nullopt;
    }
    layout.content = settings;
    layout.content.paper.clear();
    // Page 0 can stand for all pages: the gutter and safety margin only swap sides, so the live
    // size stays the same.
    layout.content.pageMm = layout.liveRect(0).size() / dpi * mmPerInch;
    return layout;
}

QSizeF BookLayout::pageDots() const
{
    const BookProfile &p = book.profile;
    return QSizeF((book.trim.inches.width() + p.bleedInner + p.bleedOuter) * dpi,
                  (book.trim.inches.height() + p.bleedTop + p.bleedBottom) * dpi);
}

QRectF BookLayout::trimRect(int index) const
{
    const BookProfile &p = book.profile;
    // The inner bleed lies at the spine, which is the left edge of a right-hand page only.
    const double left = rightHand(index) ? p.bleedInner : p.bleedOuter;
    return QRectF(left * dpi, p.bleedTop * dpi, book.trim.inches.width() * dpi,
                  book.trim.inches.height() * dpi);
}

QRectF BookLayout::liveRect(int index) const
{
    const QRectF trim = trimRect(index);
    const double gutter = gutterInches() * dpi;
    const double safety = book.profile.safety * dpi;
    const double left = rightHand(index) ? gutter : safety;
    const double right = rightHand(index) ? safety : gutter;
    return trim.adjusted(left, safety, -right, -safety);
}

QRectF BookLayout::tabRect(int index) const
{
    const int place = tabPlace(index);
    // Leaving here also keeps the division by places below from meeting zero.
    if (place < 0 || places <= 0)
        return QRectF();
    const QRectF trim = trimRect(index);
    const double safety = book.profile.safety * dpi;
    // A trim 10800 dots high with a safety margin of 300 and 12 places gives steps of 850 dots.
    const double step = (trim.height() - 2 * safety) / places;
    const double top = trim.top() + safety + place * step;
    if (rightHand(index))
        return QRectF(trim.right() - safety, top, pageDots().width() - trim.right() + safety, step);
    return QRectF(0, top, trim.left() + safety, step);
}

QRectF BookLayout::tabTextRect(int index) const
{
    const QRectF tab = tabRect(index);
    if (tab.isEmpty())
        return tab;
    const QRectF trim = trimRect(index);
    const double cut = tabTextCutInches * dpi;
    // Taking the smaller side keeps the inset in proportion on short tabs: a height of 850 and a
    // margin of 300 give 30 dots.
    const double inset = 0.1 * std::min(tab.height(), book.profile.safety * dpi);
    if (rightHand(index))
        return QRectF(QPointF(tab.left() + inset, tab.top() + inset),
                      QPointF(trim.right() - cut, tab.bottom() - inset));
    return QRectF(QPointF(trim.left() + cut, tab.top() + inset),
                  QPointF(tab.right() - inset, tab.bottom() - inset));
}
