// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/weekspreads.h"

#include "canvas/pageengine.h"
#include "canvas/painting.h"
#include "templates/notebookspreads.h"
#include "templates/planpieces.h"

#include <QPainter>

#include <cmath>

namespace {

// Rules of a column stop short of its right edge, which separates it from the next.
constexpr qreal ruleShare = 0.92;
// The day number before a day's name takes this many rule spacings.
constexpr qreal numberSpacings = 1.5;

// The week shown on a page: the left page holds its first four days, the right page the
// last three and a column or band of its own.
struct WeekPage
{
    QRectF frame;
    QDate firstDay; // the first day of the week
    bool leftPage;
    qreal ls;

    QDate day(int slot) const { return firstDay.addDays(leftPage ? slot : 4 + slot); }
    int days() const { return leftPage ? 4 : 3; }
};

// Paints the page white and sets the pen for the texts; a page without a usable spacing stays
// empty, as everything on it is laid out in rule spacings.
bool startWeekPage(PageEngine &engine, QPainter &painter, bool leftPage, WeekPage &page)
{
    page.frame = startPlainPage(engine, painter, leftPage);
    page.firstDay = engine.shownDate();
    page.leftPage = leftPage;
    page.ls = engine.spacingDots();
    return engine.spacingUsable() && page.frame.height() >= page.ls;
}

// The frame's first row: the month names at the outer edge of the left page, the week number
// at the outer edge of the right page.
void drawWeekHeading(PageEngine &engine, QPainter &painter, const WeekPage &page)
{
    const QRectF row(page.frame.x(), page.frame.y(), page.frame.width(), page.ls);
    const QString text = page.leftPage ? weekMonthTitle(page.firstDay)
                                       : PageEngine::tr("Week %1").arg(page.firstDay.weekNumber());
    const int flags = page.leftPage ? flagsLeft : flagsRight;
    setPenColour(painter, engine.greys()[0]);
    engine.drawFittedText(row, text, painter, flags, 0.75);
    engine.reportTextLink(painter, row, text, flags, 0.75, LinkTarget::Up, page.firstDay);
}

// The day's number in Monaco at the start of row; the rest of the row from its end.
QRectF drawNumberBeforeName(PageEngine &engine, QPainter &painter, const QRectF &row,
                            const QDate &day)
{
    const QRectF box(row.x(), row.y(), qMin(numberSpacings * row.height(), row.width()),
                     row.height());
    painter.setFont(engine.numbersFont());
    engine.drawFittedText(box, PageEngine::formatDate(day, QStringLiteral("d")), painter, flagsLeft,
                          0.75);
    painter.setFont(engine.wordsFont());
    return QRectF(box.right(), row.y(), row.width() - box.width(), row.height());
}

// Four bands of whole spacings under the heading row; a band's first row holds its heading,
// the rules under it are one spacing apart.
void drawDayBands(PageEngine &engine, QPainter &painter, const WeekPage &page)
{
    const QRectF &f = page.frame;
    const qreal ls = page.ls;
    const int rowsPerBand = (int(std::floor(f.height() / ls)) - 1) / 4;
    if (rowsPerBand < 1)
        return;
    const qreal band = rowsPerBand * ls;
    for (int k = 0; k < 4; ++k) {
        const qreal top = f.y() + ls + k * band;
        setPenColour(painter, engine.greys()[0]);
        drawRule(painter, f.x(), top, f.width());
        const QRectF row(f.x(), top, f.width(), ls);
        if (k < page.days()) {
            const QDate day = page.day(k);
            const QRectF nameRow = drawNumberBeforeName(engine, painter, row, day);
            const QString name = PageEngine::formatDate(day, QStringLiteral("dddd"));
            engine.drawFittedText(nameRow, name, painter, flagsLeft, 0.6);
            engine.reportLink(painter, row, LinkTarget::Day, day);
            const qreal moon = engine.drawHeadingMoon(painter, nameRow, day, true);
            engine.drawDayEvents(painter, nameRow.adjusted(0, 0, -moon, 0), name, 0.6, day,
                                 flagsLeft, 2,
                                 PageEngine::EventKinds::All, engine.greys()[0]);
        } else {
            engine.drawFittedText(row, PageEngine::tr("Notes"), painter, flagsLeft, 0.6);
        }
        setPenColour(painter, engine.greys()[2]);
        for (int j = 1; j < rowsPerBand; ++j)
            drawRule(painter, f.x(), top + j * ls, f.width());
    }
    setPenColour(painter, engine.greys()[0]);
    drawRule(painter, f.x(), f.y() + ls + 4 * band, f.width());
}

// The four columns of a page; a column's name stands in the frame's second row, its number
// or note in the third, and its content starts under a rule at the fourth.
QRectF columnAt(const WeekPage &page, int k)
{
    const qreal c = page.frame.width() / 4;
    return QRectF(page.frame.x() + k * c, page.frame.y(), c, page.frame.height());
}

constexpr int headRows = 3;

void drawColumnHead(PageEngine &engine, QPainter &painter, const WeekPage &page,
                    const QRectF &column, const QString &name)
{
    const qreal ls = page.ls;
    const qreal width = ruleShare * column.width();
    setPenColour(painter, engine.greys()[0]);
    engine.drawFittedText(QRectF(column.x(), column.y() + ls, width, ls), name, painter, flagsLeft,
                          0.75);
    drawRule(painter, column.x(), column.y() + headRows * ls, width);
}

// A day column's head: its name, then its number with the day's events after it.
void drawDayColumnHead(PageEngine &engine, QPainter &painter, const WeekPage &page,
                       const QRectF &column, const QDate &day, PageEngine::EventKinds kinds)
{
    const qreal ls = page.ls;
    drawColumnHead(engine, painter, page, column,
                   PageEngine::formatDate(day, QStringLiteral("dddd")));
    const QRectF numberRow(column.x(), column.y() + 2 * ls, ruleShare * column.width(), ls);
    const QRectF rest = drawNumberBeforeName(engine, painter, numberRow, day);
    engine.reportLink(painter, QRectF(column.x(), column.y() + ls, column.width(), 2 * ls),
                      LinkTarget::Day, day);
    const qreal moon = engine.drawHeadingMoon(painter, rest, day, true);
    engine.drawDayEvents(painter, rest.adjusted(0, 0, -moon, 0), QString(), 0, day, flagsLeft, 2,
                         kinds, engine.greys()[0]);
}

// The rows under a column's head: the number of whole spacings below its rule.
int bodyRows(const WeekPage &page)
{
    return qMax(0, int(std::floor(page.frame.height() / page.ls)) - headRows);
}

// Plain rules one spacing apart under a column's head, rows from..to (exclusive).
void drawColumnRules(PageEngine &engine, QPainter &painter, const WeekPage &page,
                     const QRectF &column, int from, int to)
{
    setPenColour(painter, engine.greys()[2]);
    const qreal top = column.y() + headRows * page.ls;
    for (int r = from; r < to; ++r)
        drawRule(painter, column.x(), top + (r + 1) * page.ls, ruleShare * column.width());
}

// The notes column of the vertical week: ruled down to a small month of the week's last day
// at its foot.
void drawNotesColumn(PageEngine &engine, QPainter &painter, const WeekPage &page,
                     const QRectF &column)
{
    drawColumnHead(engine, painter, page, column, PageEngine::tr("Notes"));
    const int rows = bodyRows(page);
    const int monthRows = qMin(7, rows / 2);
    drawColumnRules(engine, painter, page, column, 0, rows - monthRows);
    if (monthRows < 1)
        return;
    const qreal top = column.y() + (headRows + rows - monthRows) * page.ls;
    setPenColour(painter, engine.greys()[0]);
    engine.drawMiniMonthAlt(
            painter, page.firstDay.addDays(6),
            QRectF(column.x(), top, ruleShare * column.width(), monthRows * page.ls));
}

// A to-do row on every rule: a check box at the start of each row.
void drawCheckRows(PageEngine &engine, QPainter &painter, const WeekPage &page,
                   const QRectF &column)
{
    const qreal ls = page.ls;
    const int rows = bodyRows(page);
    drawColumnRules(engine, painter, page, column, 0, rows);
    const qreal top = column.y() + headRows * ls;
    for (int r = 0; r < rows; ++r)
        drawCheckBox(engine, painter, QRectF(column.x(), top + r * ls, column.width(), ls));
}

} // namespace

void drawHorizontalWeekSpread(PageEngine &engine, QPainter &painter, bool leftPage)
{
    WeekPage page;
    if (!startWeekPage(engine, painter, leftPage, page))
        return;
    drawWeekHeading(engine, painter, page);
    drawDayBands(engine, painter, page);
}

void drawVerticalWeekSpread(PageEngine &engine, QPainter &painter, bool leftPage)
{
    WeekPage page;
    if (!startWeekPage(engine, painter, leftPage, page))
        return;
    drawWeekHeading(engine, painter, page);
    for (int k = 0; k < page.days(); ++k) {
        const QRectF column = columnAt(page, k);
        const QDate day = page.day(k);
        drawDayColumnHead(engine, painter, page, column, day, PageEngine::EventKinds::AllDay);
        const QRectF hours(column.x(), column.y() + headRows * page.ls, column.width(),
                           column.height() - headRows * page.ls);
        if (bodyRows(page) < 1)
            continue;
        setPenColour(painter, engine.greys()[2]);
        drawHourColumn(engine, painter, hours);
        engine.drawHourColumnEvents(painter, hours, day);
    }
    if (!leftPage)
        drawNotesColumn(engine, painter, page, columnAt(page, 3));
}

void drawColumnsWeekSpread(PageEngine &engine, QPainter &painter, bool leftPage)
{
    WeekPage page;
    if (!startWeekPage(engine, painter, leftPage, page))
        return;
    drawWeekHeading(engine, painter, page);
    for (int k = 0; k < page.days(); ++k) {
        const QRectF column = columnAt(page, k);
        drawDayColumnHead(engine, painter, page, column, page.day(k), PageEngine::EventKinds::All);
        drawCheckRows(engine, painter, page, column);
    }
    if (leftPage)
        return;
    const QRectF column = columnAt(page, 3);
    drawColumnHead(engine, painter, page, column, PageEngine::tr("Next Week"));
    const QDate next = page.firstDay.addDays(7);
    const QString dates = PageEngine::formatDate(next, QStringLiteral("d MMM - "))
            + PageEngine::formatDate(next.addDays(6), QStringLiteral("d MMM"));
    const QRectF datesRow(column.x(), column.y() + 2 * page.ls, ruleShare * column.width(),
                          page.ls);
    // The day columns' heads end on their numbers' font.
    painter.setFont(engine.wordsFont());
    engine.drawFittedText(datesRow, dates, painter, flagsLeft, 0.5);
    engine.reportTextLink(painter, datesRow, dates, flagsLeft, 0.5, LinkTarget::Week, next);
    drawCheckRows(engine, painter, page, column);
}
