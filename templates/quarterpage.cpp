// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/quarterpage.h"

#include "canvas/pageengine.h"
#include "canvas/painting.h"
#include "templates/planpieces.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

int quarterNumber(const QDate &date)
{
    return (date.month() - 1) / 3 + 1;
}

QDate quarterStart(const QDate &date)
{
    return QDate(date.year(), (quarterNumber(date) - 1) * 3 + 1, 1);
}

QString quarterTitle(const QDate &date)
{
    return PageEngine::tr("Q%1 %2").arg(quarterNumber(date)).arg(date.year());
}

void drawQuarterPage(PageEngine &engine, QPainter &painter, bool leftPage)
{
    const QRectF frame = startPlainPage(engine, painter, leftPage);
    if (!engine.spacingUsable() || frame.height() < engine.spacingDots())
        return;
    const qreal ls = engine.spacingDots();
    const QDate first = quarterStart(engine.shownDate());
    const qreal titleHeight = std::max(ls, 8 * PageEngine::dotsPerMm);
    drawTitleBand(engine, painter, QRectF(frame.x(), frame.y(), frame.width(), titleHeight),
                  quarterTitle(first), leftPage);

    // Three months across, each as tall as its cells are wide, at most a third of the page.
    const qreal gap = 0.03 * frame.width();
    const qreal width = (frame.width() - 2 * gap) / 3;
    const qreal top = frame.y() + titleHeight + gap;
    const qreal height = std::min(width * 8 / 7, frame.height() / 3);
    for (int m = 0; m < 3; ++m) {
        const QDate month = first.addMonths(m);
        const QRectF block(frame.x() + m * (width + gap), top, width, height);
        engine.drawMiniMonth(painter, month, block, false);
        engine.drawMiniMonthMarks(painter, month, block);
        engine.drawMiniMonthMoons(painter, month, block);
    }

    const QRectF label(frame.x(), top + height + gap, frame.width(), ls);
    setPenColour(painter, engine.greys()[0]);
    engine.drawFittedText(label, PageEngine::tr("Goals"), painter, flagsLeft, 0.6);
    const int rows = int(std::floor((frame.bottom() - label.bottom()) / ls));
    for (int r = 0; r < rows; ++r) {
        const QRectF row(frame.x(), label.bottom() + r * ls, frame.width(), ls);
        drawCheckBox(engine, painter, row);
        setPenColour(painter, engine.greys()[2]);
        drawRule(painter, row.x() + row.height(), row.bottom(), row.width() - row.height());
        setPenColour(painter, engine.greys()[0]);
    }
}
