// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/bookinterior.h"

#include "canvas/pageengine.h"
#include "settings/pagelanguage.h"
#include "output/booklayout.h"
#include "output/bookpdf.h"
#include "output/documentinfo.h"
#include "output/pageplan.h"

#include <QPainter>

#include <vector>

namespace BookInterior {

// Draws the inside pages of a book and writes them to a PDF. For each index the layout supplies
// the planned page and its rectangles; the engine draws the content within the live area, and
// drawTab() then adds the month tab where the layout has one. write() sets up its own copy of the
// engine once, before BookPdf calls back for each page's drawing and boxes.
void drawPage(PageEngine &engine, const BookLayout &layout, int index, QPainter &painter)
{
    painter.fillRect(QRectF(QPointF(0, 0), layout.pageDots()), engine.theme().page);
    const QRectF live = layout.liveRect(index);
    painter.save();
    painter.translate(live.topLeft());
    // Whatever a routine draws past its page stays out of the margins the printer keeps.
    painter.setClipRect(QRectF(QPointF(0, 0), live.size()));
    engine.drawPlannedPage(layout.plannedPage(index), painter);
    // Ends the clip and the shift before the tab is drawn, since tabRect() is in whole-page
    // coordinates.
    painter.restore();
    drawTab(engine, layout, index, painter);
}

void drawTab(PageEngine &engine, const BookLayout &layout, int index, QPainter &painter)
{
    const QRectF tab = layout.tabRect(index);
    if (tab.isEmpty())
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(engine.theme().titleBar);
    painter.drawRect(tab);
    // Has to come before active() is read below, and lasts until the function returns. With no
    // active language the default locale names the month.
    const PageLanguage::Scope scope(engine.pageLanguage().get());
    const QLocale locale = PageLanguage::active() ? PageLanguage::active()->locale() : QLocale();
    const QString month
            = locale.standaloneMonthName(layout.tabMonth(index).month(), QLocale::ShortFormat);
    const QRectF text = layout.tabTextRect(index);
    // The name runs along the edge, turned the other way on left-hand pages.
    const bool right = BookLayout::rightHand(index);
    painter.translate(text.center());
    painter.rotate(right ? 90 : -90);
    // Sides are swapped for the turned painter: a text area 0.3 wide and 1 high becomes 1 wide and
    // 0.3 high, centred on the origin.
    const QRectF turned(-text.height() / 2, -text.width() / 2, text.height(), text.width());
    painter.setPen(engine.theme().titleText);
    painter.setFont(engine.wordsFont());
    engine.drawFittedText(turned, month, painter, Qt::AlignCenter, 0.8);
    painter.restore();
}

ExportResult write(const PageEngine &engine, const PagePlan &plan, const BookLayout &layout,
                   const QString &fileName, const ExportProgress &progress)
{
    PageEngine bookEngine = engine;
    // Goes to the copy, so the caller's engine keeps its settings, and comes before
    // prepareEvents() so that the events are prepared under the book's settings.
    bookEngine.setSettings(layout.contentSettings());
    std::vector<PlannedPage> pages;
    for (int i = 0; i < layout.pageCount(); ++i)
        pages.push_back(layout.plannedPage(i));
    bookEngine.prepareEvents(pages);
    // Title and subject are taken from the caller's engine, not from the copy with the book's
    // settings.
    const BookPdf pdf(fileName, layout.pageDots(), DocumentInfo::planTitle(engine, plan),
                      DocumentInfo::planSubject(engine, plan));
    const QRectF whole(QPointF(0, 0), layout.pageDots());
    return pdf.write(
            layout.pageCount(),
            [&](int index, QPainter &painter) { drawPage(bookEngine, layout, index, painter); },
            [&](int index) {
                return BookPdf::Boxes { layout.trimRect(index), whole };
            },
            progress);
}

} // namespace BookInterior
