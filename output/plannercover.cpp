// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/plannercover.h"

#include "canvas/pageengine.h"
#include "settings/pagesettings.h"

#include <QPainter>

void drawPlannerCover(PageEngine &engine, QPainter &painter, bool)
{
    QPen pen = engine.paintPageWhite(painter);
    pen.setColor(engine.theme().text);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(engine.wordsFont());
    const QRectF m = engine.margins();
    QString years = QString::number(engine.rangeStart().year());
    if (engine.rangeStop().year() != engine.rangeStart().year())
        years += QStringLiteral("\u2013") + QString::number(engine.rangeStop().year());
    const QRectF yearsRect(m.x(), m.y() + 0.3 * m.height(), m.width(), 0.12 * m.height());
    engine.drawFittedText(yearsRect, years, painter, Qt::AlignCenter, 0.9);
    // The notes pages' title stands in when none is given; a cover shows only a chosen one.
    const QString title = engine.title();
    if (!title.isEmpty() && title != PageSettings::defaultTitle())
        engine.drawFittedText(QRectF(m.x(), yearsRect.bottom() + 0.03 * m.height(), m.width(),
                                     0.06 * m.height()),
                              title, painter, Qt::AlignCenter, 0.9);
}
