// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/monthspreads.h"

#include "canvas/pageengine.h"
#include "canvas/painting.h"
#include "templates/monthpage.h"

#include <QPainter>

#include <cmath>

namespace {

void setInkPenAndBrush(const PageEngine &engine, QPainter &painter)
{
    QPen pen = painter.pen();
    pen.setColor(engine.theme().ink);
    // A plain style also drops a dash pattern left by the notes rules.
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(QBrush(engine.theme().ink, Qt::SolidPattern));
}

// Sets the font's pixel size; false when the size truncates to nothing, so the caller skips
// the text instead of drawing it at the previous size.
bool setPixelSize(QPainter &painter, qreal size)
{
    const int pixelSize = int(size);
    if (pixelSize < 1)
        return false;
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    return true;
}

// The ruled notes block at the left edge of a page: a pale strip, an outline and dotted
// rules one spacing apart. Leaves a solid black pen and brush behind.
void drawNotesColumn(const PageEngine &engine, QPainter &painter, const QRectF &block, int count)
{
    const auto &greys = engine.greys();
    const qreal spacing = engine.spacingDots();
    setPenAndSolidBrush(painter, greys[6]);
    painter.drawRect(QRectF(block.x(), block.y(), block.width() / 5, block.height()));
    setPenColour(painter, greys[3]);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(block);
    QPen dotted = painter.pen();
    dotted.setDashPattern({ 4, 4, 4, 4 });
    painter.setPen(dotted);
    for (int k = 1; k <= count; ++k) {
        const qreal y = block.y() + k * spacing;
        painter.drawLine(QPointF(block.x(), y), QPointF(block.x() + block.width(), y));
    }
    setInkPenAndBrush(engine, painter);
}

} // namespace

void drawMonthSpreadPortrait(PageEngine &engine, QPainter &painter, bool leftPage)
{
    painter.setFont(engine.wordsFont());
    engine.paintPageWhite(painter);
    const QRectF frame = engine.pageFrame(leftPage);
    const qreal X = frame.x();
    const qreal Y = frame.y();
    const qreal W = frame.width();
    const qreal H = frame.height();
    const qreal c = W / 4;
    const qreal d = 2 * H / 11;
    const qreal Yb = Y + H / 11 - d / 7;

    const int t = int(H / 11 - d / 8);
    setPenColour(painter, engine.theme().ink);
    painter.setBrush(Qt::NoBrush);
    if (setPixelSize(painter, t)) {
        // The weekday band reaches up into the title's line: the title's glyphs end a
        // twentieth of its size above the band.
        const QRectF titleRect(X, Y, W, qMin<qreal>(t, Yb - engine.pen() / 2 - t / 20.0 - Y));
        if (leftPage)
            engine.drawWholeTitle(titleRect, PageEngine::tr("Monthly Planning:"), painter,
                                  flagsLeft);
        else
            engine.drawWholeTitle(
                    titleRect,
                    PageEngine::formatDate(engine.shownDate(), QStringLiteral("MMMM yyyy")),
                    painter, flagsRight);
        if (!leftPage)
            engine.reportTextLink(
                    painter, titleRect,
                    PageEngine::formatDate(engine.shownDate(), QStringLiteral("MMMM yyyy")),
                    flagsRight, 1.0, LinkTarget::Up, engine.shownDate());
    }

    setPenAndSolidBrush(painter, engine.greys()[2]);
    painter.drawRect(QRectF(X, Yb, W, d / 8));
    // The gap parts the notes heading from the day headings.
    if (leftPage)
        painter.eraseRect(
                QRectF(X + 0.95 * c, Yb - engine.pen(), 0.05 * c, d / 8 + 2 * engine.pen()));

    setPenAndSolidBrush(painter, engine.theme().titleText);
    if (setPixelSize(painter, d / 8)) {
        const int firstColumn = leftPage ? 0 : 3;
        const int lastColumn = leftPage ? 2 : 6;
        if (leftPage)
            engine.drawWholeText(QRectF(X, Yb, 0.95 * c, d / 8), PageEngine::tr("* Notes"), painter,
                                 flagsCentred);
        for (int g = firstColumn; g <= lastColumn; ++g) {
            const int i = leftPage ? g + 1 : g - 3;
            engine.drawWholeText(
                    QRectF(X + i * c, Yb, c, d / 8),
                    PageEngine::formatDate(engine.monthGridDate(g, 0), QStringLiteral("dddd")),
                    painter, flagsCentred);
        }
    }

    if (leftPage) {
        const qreal w = 0.95 * c;
        const int n = engine.spacingUsable() ? int(std::floor(4 * d / engine.spacingDots())) : 0;
        drawNotesColumn(engine, painter, QRectF(X, Y + H / 11, w, n * engine.spacingDots()), n);
        engine.drawMiniMonth(painter, engine.shownDate().addMonths(-1),
                             QRectF(X + w / 3, Y + 9 * H / 11 + 0.05 * d, 2 * w / 3, 0.45 * d),
                             false);
        engine.drawMiniMonth(painter, engine.shownDate().addMonths(1),
                             QRectF(X + w / 3, Y + 10 * H / 11 + 0.05 * d, 2 * w / 3, 0.45 * d),
                             false);
        setPenAndSolidBrush(painter, engine.greys()[5]);
        painter.drawRect(QRectF(X, Y + 9 * H / 11 + 0.05 * d, 0.3 * w, 0.95 * d));
    }

    setInkPenAndBrush(engine, painter);
    const int firstPageColumn = leftPage ? 1 : 0;
    const int columnOffset = leftPage ? -1 : 3;
    // Out-of-month cells first, so in-month cells lie on top where they touch.
    for (const bool inMonth : { false, true }) {
        for (int i = firstPageColumn; i <= 3; ++i) {
            const int g = i + columnOffset;
            for (int r = 0; r <= 4; ++r) {
                const QDate date = engine.monthGridDate(g, r);
                if ((date.month() == engine.shownDate().month()) == inMonth)
                    drawMonthCell(engine, painter, QRectF(X + i * c, Y + H / 11 + r * d, c, d),
                                  date, inMonth);
            }
            // A sixth week row shares the fifth row's cells, in their lower half.
            if (inMonth && leftPage
                && engine.monthGridDate(g, 5).month() == engine.shownDate().month())
                engine.drawDayNumberBox(QRectF(X + i * c, Y + H / 11 + 4 * d, c, d),
                                        engine.monthGridDate(g, 5), painter, true);
        }
    }
    // No room for a column beside the notes: the rows' numbers stand in their first cells' bands.
    for (int r = 0; leftPage && r <= 4; ++r)
        engine.drawWeekNumber(painter, QRectF(X + c, Y + H / 11 + r * d, c - c / 20, d / 5),
                              engine.monthGridDate(0, r), flagsRight);
    if (leftPage && engine.monthGridDate(0, 5).month() == engine.shownDate().month())
        engine.drawWeekNumber(painter, QRectF(X + c, Y + H / 11 + 4.5 * d, c - c / 20, d / 5),
                              engine.monthGridDate(0, 5), flagsRight);
    engine.drawMonthGridEvents(painter, QPointF(X, Y + H / 11), QSizeF(c, d), leftPage ? 0 : 3,
                               leftPage ? 3 : 4, leftPage ? 1 : -3, 0, 5, true);
    painter.setBrush(Qt::NoBrush);
}

void drawMonthSpreadLandscape(PageEngine &engine, QPainter &painter, bool leftPage)
{
    painter.setFont(engine.wordsFont());
    engine.paintPageWhite(painter);
    const QRectF frame = engine.pageFrame(leftPage);
    const qreal X = frame.x();
    const qreal Y = frame.y();
    const qreal W = frame.width();
    const qreal H = frame.height();
    const qreal c = W / 8;
    const qreal d = H / 3.25;
    const qreal b = d / 8;
    const int r0 = leftPage ? 0 : 3;

    setPenColour(painter, engine.theme().ink);
    painter.setBrush(Qt::NoBrush);
    if (leftPage) {
        const QRectF band(X, Y, W, b);
        engine.drawTitleText(
                band, PageEngine::formatDate(engine.shownDate(), QStringLiteral("MMMM yyyy")),
                painter, flagsRight, 0.85);
        engine.reportTextLink(
                painter, band,
                PageEngine::formatDate(engine.shownDate(), QStringLiteral("MMMM yyyy")), flagsRight,
                0.85, LinkTarget::Up, engine.shownDate());
        engine.drawTitleText(band, PageEngine::tr("Monthly Planning:"), painter, flagsLeft, 0.85);
    }

    const qreal Yb = leftPage ? Y + b : Y;
    setPenAndSolidBrush(painter, engine.greys()[2]);
    painter.drawRect(QRectF(X, Yb, W, b));
    painter.eraseRect(QRectF(X + 0.95 * c, Yb, 0.05 * c, b + 2 * engine.pen()));

    setPenAndSolidBrush(painter, engine.theme().titleText);
    engine.drawFittedText(QRectF(X, Yb, c, b), PageEngine::tr("* Notes"), painter, flagsCentred,
                          0.85);
    for (int k = 0; k < 7; ++k)
        engine.drawFittedText(
                QRectF(X + (k + 1) * c, Yb, c, b),
                PageEngine::formatDate(engine.monthGridDate(k, 0), QStringLiteral("dddd")), painter,
                flagsCentred, 0.85);

    const qreal Yn = Yb + b;
    const qreal w = 0.95 * c;
    const qreal available = leftPage ? Y + H - Yn : 2 * d;
    int hn = 0;
    int count = 0;
    if (engine.spacingUsable()) {
        hn = int(std::floor(available / engine.spacingDots()) * engine.spacingDots());
        count = int(hn / engine.spacingDots());
    }
    drawNotesColumn(engine, painter, QRectF(X, Yn, w, hn), count);

    if (!leftPage) {
        engine.drawMiniMonth(painter, engine.shownDate().addMonths(-1),
                             QRectF(X + w / 3, Yn + 2.05 * d, 2 * w / 3, 0.45 * d), false);
        engine.drawMiniMonth(painter, engine.shownDate().addMonths(1),
                             QRectF(X + w / 3, Yn + 2.5 * d, 2 * w / 3, 0.45 * d), false);
        setPenAndSolidBrush(painter, engine.greys()[5]);
        painter.drawRect(QRectF(X, Yn + 2.05 * d, 0.3 * w, 0.95 * d));
    }

    setInkPenAndBrush(engine, painter);
    for (const bool inMonth : { false, true }) {
        for (int g = 0; g < 7; ++g) {
            for (int r = r0; r < r0 + 3; ++r) {
                const QDate date = engine.monthGridDate(g, r);
                if ((date.month() == engine.shownDate().month()) != inMonth)
                    continue;
                // On the right page a week row wholly in the next month stays blank.
                if (!inMonth && !leftPage
                    && engine.monthGridDate(0, r).month() != engine.shownDate().month())
                    continue;
                drawMonthCell(engine, painter, QRectF(X + (g + 1) * c, Yn + (r - r0) * d, c, d),
                              date, inMonth);
            }
        }
    }
    for (int r = r0; r < r0 + 3; ++r) {
        if (leftPage || engine.monthGridDate(0, r).month() == engine.shownDate().month())
            engine.drawWeekNumber(painter, QRectF(X + c, Yn + (r - r0) * d, c - c / 20, d / 5),
                                  engine.monthGridDate(0, r), flagsRight);
    }
    engine.drawMonthGridEvents(painter, QPointF(X + c, Yn), QSizeF(c, d), 0, 7, 0, r0, 3, false);
    painter.setBrush(Qt::NoBrush);
}
