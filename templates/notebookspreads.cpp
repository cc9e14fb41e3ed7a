// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/notebookspreads.h"

#include "canvas/pageengine.h"
#include "canvas/painting.h"

#include <QPainter>

#include <cmath>

namespace {

// Seven day blocks of whole rule spacings, centred in the frame's height.
struct DayBlocks
{
    int spacings; // whole spacings in the frame
    int perBlock; // spacings per block
    qreal block;  // block height
    qreal offset; // space above the first block
};

DayBlocks dayBlocks(qreal height, qreal spacing)
{
    DayBlocks blocks;
    blocks.spacings = int(std::floor(height / spacing));
    blocks.perBlock = blocks.spacings / 7;
    blocks.block = blocks.perBlock * spacing;
    blocks.offset = (height - 7 * blocks.block) / 2;
    return blocks;
}

// Recolours the painter's pen and empties its brush, keeping width, cap and join.
void usePenColour(QPainter &painter, const QColor &colour)
{
    setPenColour(painter, colour);
    QBrush brush = painter.brush();
    brush.setStyle(Qt::NoBrush);
    painter.setBrush(brush);
}

// The page of a notebook spread drawn on white with the notebook font; its frame.
QRectF startNotebookPage(PageEngine &engine, QPainter &painter, bool leftPage)
{
    painter.setFont(engine.wordsFont());
    engine.paintPageWhite(painter);
    return engine.pageFrame(leftPage);
}

// Seven day blocks on the ruling, the seventh day sharing the last with the sixth.
void drawNotebookWeekPage(PageEngine &engine, QPainter &painter, const QRectF &frame,
                          const QDate &firstDay)
{
    usePenColour(painter, engine.greys()[0]);
    // Every text and rule of the page sits on the ruling.
    if (!engine.spacingUsable())
        return;
    const qreal x = frame.x();
    const qreal y = frame.y();
    const qreal w = frame.width();
    const qreal ls = engine.spacingDots();
    const DayBlocks blocks = dayBlocks(frame.height(), ls);
    const qreal b = blocks.block;

    const QRectF heading(x, y + blocks.offset, w, ls / 2);
    engine.drawTitleText(heading, weekMonthTitle(firstDay), painter, flagsLeft, 0.75);
    engine.reportTextLink(painter, heading, weekMonthTitle(firstDay), flagsLeft, 0.75, LinkTarget::Up,
                          firstDay);
    engine.drawTitleText(heading, engine.weekLabel(firstDay), painter, flagsRight, 0.75);
    engine.reportTextLink(painter, heading, engine.weekLabel(firstDay), flagsRight, 0.75,
                          LinkTarget::Up, firstDay);

    for (int k = 0; k <= 5; ++k) {
        const qreal top = y + blocks.offset + (k + 1) * b;
        const QDate day = firstDay.addDays(k);
        engine.drawFittedText(QRectF(x, top, w, ls / 2),
                              PageEngine::formatDate(day, QStringLiteral(" dddd")), painter,
                              flagsLeft, 0.75);
        engine.drawFittedText(QRectF(x, top + ls / 2, w, ls / 2),
                              PageEngine::formatDate(day, QStringLiteral(" d")), painter, flagsLeft,
                              0.75);
        engine.reportTextLink(painter, QRectF(x, top, w, ls / 2),
                              PageEngine::formatDate(day, QStringLiteral(" dddd")), flagsLeft, 0.75,
                              LinkTarget::Day, day);
        engine.reportTextLink(painter, QRectF(x, top + ls / 2, w, ls / 2),
                              PageEngine::formatDate(day, QStringLiteral(" d")), flagsLeft, 0.75,
                              LinkTarget::Day, day);
        const qreal room = k == 5 ? w / 2 : w;
        const qreal moon =
                engine.drawHeadingMoon(painter, QRectF(x, top, room, ls / 2), day, true);
        engine.drawDayEvents(painter, QRectF(x, top, room - moon, ls),
                             PageEngine::formatDate(day, QStringLiteral(" dddd")), 0.375, day,
                             flagsLeft, 2, PageEngine::EventKinds::All, engine.greys()[0]);
        painter.drawLine(QPointF(x, top), QPointF(x + w, top));
        if (k <= 4)
            painter.drawLine(QPointF(x, top + b), QPointF(x + w, top + b));
    }

    // The seventh day shares the last block with the sixth, set against the right edge.
    const QDate seventh = firstDay.addDays(6);
    const qreal top = y + blocks.offset + 6 * b;
    engine.drawFittedText(QRectF(x, top, w, ls / 2),
                          PageEngine::formatDate(seventh, QStringLiteral("dddd ")), painter,
                          flagsRight, 0.75);
    engine.drawFittedText(QRectF(x, top + ls / 2, w, ls / 2),
                          PageEngine::formatDate(seventh, QStringLiteral("d ")), painter,
                          flagsRight, 0.75);
    engine.reportTextLink(painter, QRectF(x, top, w, ls / 2),
                          PageEngine::formatDate(seventh, QStringLiteral("dddd ")), flagsRight,
                          0.75, LinkTarget::Day, seventh);
    engine.reportTextLink(painter, QRectF(x, top + ls / 2, w, ls / 2),
                          PageEngine::formatDate(seventh, QStringLiteral("d ")), flagsRight, 0.75,
                          LinkTarget::Day, seventh);
    const qreal moon =
            engine.drawHeadingMoon(painter, QRectF(x + w / 2, top, w / 2, ls / 2), seventh, false);
    engine.drawDayEvents(painter, QRectF(x + w / 2 + moon, top, w / 2 - moon, ls),
                         PageEngine::formatDate(seventh, QStringLiteral("dddd ")), 0.375, seventh,
                         flagsRight, 2, PageEngine::EventKinds::All, engine.greys()[0]);
}

// Rules one spacing apart that meet the facing page's block lines.
void drawNotebookRuledPage(PageEngine &engine, QPainter &painter, const QRectF &frame)
{
    usePenColour(painter, engine.greys()[2]);
    if (!engine.spacingUsable())
        return;
    const qreal ls = engine.spacingDots();
    const qreal h = frame.height();
    const DayBlocks blocks = dayBlocks(h, ls);
    // Step the first rule up to the top spacing so the rules meet the facing block lines.
    qreal offset = (h - 7 * blocks.perBlock * ls) / 2;
    while (offset > ls)
        offset -= ls;

    // The first rule always, further ones while they lie on the page's frame.
    int k = 0;
    do {
        const qreal ruleY = frame.y() + offset + k * ls;
        painter.drawLine(QPointF(frame.x(), ruleY), QPointF(frame.x() + frame.width(), ruleY));
        ++k;
    } while (offset + k * ls <= h);
}

// The names and dates of three days from firstDay over the first three columns, and a
// label over the fourth.
void drawThreeDayHeader(PageEngine &engine, QPainter &painter, const QRectF &frame,
                        const QString &label, const QDate &firstDay)
{
    const qreal x = frame.x();
    const qreal y = frame.y();
    const qreal w = frame.width();
    const qreal c = w / 4;
    const qreal ls = engine.spacingDots();
    for (int i = 0; i < 3; ++i)
        engine.drawFittedText(QRectF(x + i * c, y + ls, c, ls),
                              PageEngine::formatDate(firstDay.addDays(i), QStringLiteral("dddd")),
                              painter, flagsLeft, 0.75);
    for (int i = 0; i < 3; ++i) {
        engine.drawFittedText(QRectF(x + i * c, y + 2 * ls, c, ls),
                              PageEngine::formatDate(firstDay.addDays(i), QStringLiteral("d")),
                              painter, flagsLeft, 0.75);
        engine.drawHeadingMoon(painter, QRectF(x + i * c, y + 2 * ls, 0.92 * c, ls),
                               firstDay.addDays(i), true);
    }
    for (int i = 0; i < 3; ++i)
        engine.reportLink(painter, QRectF(x + i * c, y + ls, c, 2 * ls), LinkTarget::Day,
                          firstDay.addDays(i));
    painter.drawLine(QPointF(x, y + 3 * ls), QPointF(x + 0.73 * w, y + 3 * ls));
    painter.drawLine(QPointF(x + 0.75 * w, y + 3 * ls), QPointF(x + w, y + 3 * ls));
    engine.drawFittedText(QRectF(x + 0.75 * w, y + 3 * ls, c, ls), label, painter, flagsLeft, 0.5);
    painter.drawLine(QPointF(x, y + 4 * ls), QPointF(x + 0.73 * w, y + 4 * ls));
    painter.drawLine(QPointF(x + 0.75 * w, y + 4 * ls), QPointF(x + w, y + 4 * ls));
}

// The first three days in hour columns, and a column for errands.
void drawLandscapeWeekLeft(PageEngine &engine, QPainter &painter, const QRectF &frame,
                           const QDate &firstDay)
{
    usePenColour(painter, engine.greys()[2]);
    if (!engine.spacingUsable())
        return;
    const qreal x = frame.x();
    const qreal y = frame.y();
    const qreal w = frame.width();
    const qreal h = frame.height();
    const qreal ls = engine.spacingDots();
    engine.drawTitleText(QRectF(x, y, w, ls), weekMonthTitle(firstDay), painter, flagsRight, 0.75);
    engine.reportTextLink(painter, QRectF(x, y, w, ls), weekMonthTitle(firstDay), flagsRight, 0.75,
                          LinkTarget::Up, firstDay);
    drawThreeDayHeader(engine, painter, frame, PageEngine::tr("To Do"), firstDay);
    for (int k = 0; k < 3; ++k)
        drawHourColumn(engine, painter, QRectF(x + k * w / 4, y + 4 * ls, w / 4, h - 4 * ls));
    engine.drawThreeDayEvents(painter, frame, firstDay, 3);
    for (int k = 0; k < 3; ++k)
        engine.drawHourColumnEvents(painter, QRectF(x + k * w / 4, y + 4 * ls, w / 4, h - 4 * ls),
                                    firstDay.addDays(k));

    const qreal x4 = x + 0.75 * w;
    const qreal w4 = w / 4;
    const int m = int(std::floor((h - 4 * ls) / ls));
    const qreal hh = m * ls;
    const qreal middle = y + 4 * ls + (m / 2) * ls;
    painter.drawLine(QPointF(x4, middle), QPointF(x4 + 0.92 * w4, middle));
    engine.drawFittedText(QRectF(x4, middle, w4, ls), PageEngine::tr("Errands"), painter, flagsLeft,
                          0.5);
    painter.drawLine(QPointF(x4, middle + ls), QPointF(x4 + 0.92 * w4, middle + ls));
    const qreal bottom = y + 4 * ls + hh;
    painter.drawLine(QPointF(x4, bottom), QPointF(x4 + 0.92 * w4, bottom));
}

// The fourth and fifth days in hour columns, the weekend and a small calendar.
void drawLandscapeWeekRight(PageEngine &engine, QPainter &painter, const QRectF &frame,
                            const QDate &firstDay)
{
    usePenColour(painter, engine.greys()[2]);
    if (!engine.spacingUsable())
        return;
    const qreal x = frame.x();
    const qreal y = frame.y();
    const qreal w = frame.width();
    const qreal h = frame.height();
    const qreal ls = engine.spacingDots();
    engine.drawTitleText(QRectF(x, y, w, ls), engine.weekLabel(firstDay.addDays(-3)), painter,
                          flagsRight, 0.75);
    engine.reportTextLink(painter, QRectF(x, y, w, ls), engine.weekLabel(firstDay.addDays(-3)),
                          flagsRight, 0.75, LinkTarget::Up, firstDay.addDays(-3));
    drawThreeDayHeader(engine, painter, frame, PageEngine::tr("Notes"), firstDay);
    for (int k = 0; k < 2; ++k)
        drawHourColumn(engine, painter, QRectF(x + k * w / 4, y + 4 * ls, w / 4, h - 4 * ls));
    engine.drawThreeDayEvents(painter, frame, firstDay, 2);
    for (int k = 0; k < 2; ++k)
        engine.drawHourColumnEvents(painter, QRectF(x + k * w / 4, y + 4 * ls, w / 4, h - 4 * ls),
                                    firstDay.addDays(k));

    // The weekend column: the sixth day from the top, the seventh from the middle down.
    const qreal x3 = x + w / 2;
    const qreal w4 = w / 4;
    const int m = int(std::floor((h - 4 * ls) / ls));
    const qreal hh = m * ls;
    const QDate seventh = firstDay.addDays(3);
    for (int i = 0; i < m;) {
        const qreal top = y + 4 * ls + i * ls;
        if (i == m / 2) {
            engine.drawFittedText(QRectF(x3, top, w4, ls),
                                  PageEngine::formatDate(seventh, QStringLiteral("dddd")), painter,
                                  flagsLeft, 0.75);
            engine.drawFittedText(QRectF(x3, top + ls, w4, ls),
                                  PageEngine::formatDate(seventh, QStringLiteral("d")), painter,
                                  flagsLeft, 0.75);
            engine.reportLink(painter, QRectF(x3, top, w4, 2 * ls), LinkTarget::Day, seventh);
            const qreal moon = engine.drawHeadingMoon(
                    painter, QRectF(x3, top + ls, 0.92 * w4, ls), seventh, true);
            engine.drawDayEvents(painter, QRectF(x3, top + ls, 0.92 * w4 - moon, ls),
                                 PageEngine::formatDate(seventh, QStringLiteral("d")), 0.75,
                                 seventh, flagsLeft, 1, PageEngine::EventKinds::All,
                                 engine.greys()[2]);
            painter.drawLine(QPointF(x3, top + 2 * ls), QPointF(x3 + 0.92 * w4, top + 2 * ls));
            i += 2;
        } else {
            painter.drawLine(QPointF(x3, top + ls), QPointF(x3 + 0.92 * w4, top + ls));
            ++i;
        }
    }

    const qreal x4 = x + 0.75 * w;
    const qreal monthTop = y + 4 * ls + (m / 2 + 2) * ls;
    const qreal bottom = y + 4 * ls + hh;
    painter.drawLine(QPointF(x4, monthTop), QPointF(x4 + 0.92 * w4, monthTop));
    engine.drawMiniMonthAlt(painter, seventh, QRectF(x4, monthTop, w4, bottom - monthTop));
    painter.drawLine(QPointF(x4, bottom), QPointF(x4 + 0.92 * w4, bottom));
}

} // namespace

void drawNotebookSpread(PageEngine &engine, QPainter &painter, bool leftPage)
{
    const QRectF frame = startNotebookPage(engine, painter, leftPage);
    if (leftPage)
        drawNotebookWeekPage(engine, painter, frame, engine.shownDate());
    else
        drawNotebookRuledPage(engine, painter, frame);
}

void drawLandscapeNotebookSpread(PageEngine &engine, QPainter &painter, bool leftPage)
{
    const QRectF frame = startNotebookPage(engine, painter, leftPage);
    if (leftPage)
        drawLandscapeWeekLeft(engine, painter, frame, engine.shownDate());
    else
        drawLandscapeWeekRight(engine, painter, frame, engine.shownDate().addDays(3));
}

void drawHourColumn(PageEngine &engine, QPainter &painter, const QRectF &column)
{
    if (!engine.spacingUsable())
        return;
    const qreal x = column.x();
    const qreal y = column.y();
    const qreal w = column.width();
    const qreal ls = engine.spacingDots();
    const int count = int(std::floor(column.height() / ls));
    // The chosen hours share out the column's whole spacings.
    if (const int rows = engine.hourRangeRows(qMax(count, 1) * ls, ls)) {
        const qreal h = qMax(count, 1) * ls / rows;
        for (int r = 0; r < rows; ++r) {
            const qreal top = y + r * h;
            engine.drawFittedText(QRectF(x, top, w, ls), engine.hourRangeLabel(r), painter,
                                  flagsLeft, 0.5);
            painter.drawLine(QPointF(x, top + h), QPointF(x + 0.92 * w, top + h));
        }
        return;
    }
    QTime time = engine.firstAppointment();
    for (int r = 0; r <= count - 2; ++r) {
        const qreal top = y + r * ls;
        engine.drawFittedText(QRectF(x, top, w, ls), engine.hourLabel(time), painter, flagsLeft,
                              0.5);
        painter.drawLine(QPointF(x, top + ls), QPointF(x + 0.92 * w, top + ls));
        time = time.addSecs(3600);
    }
    // The closing rule stays under the first row when the column holds fewer than two rows.
    const qreal bottom = y + qMax(count, 1) * ls;
    painter.drawLine(QPointF(x, bottom), QPointF(x + 0.92 * w, bottom));
}

QString weekMonthTitle(const QDate &first)
{
    const QDate last = first.addDays(6);
    if (first.month() == last.month())
        return PageEngine::formatDate(first, QStringLiteral(" MMMM"));
    return PageEngine::formatDate(first, QStringLiteral(" MMMM -"))
            + PageEngine::formatDate(last, QStringLiteral(" MMMM"));
}
