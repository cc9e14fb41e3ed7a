// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/weekpage.h"

#include "canvas/pageengine.h"

#include <QPainter>

#include <cmath>

void drawWeekPage(PageEngine &engine, QPainter &painter, bool leftPage, bool lined)
{
    painter.setFont(engine.wordsFont());

    const QDate lastDay = engine.shownDate().addDays(6);
    QString years = PageEngine::formatDate(engine.shownDate(), QStringLiteral("yyyy"));
    if (lastDay.year() != engine.shownDate().year())
        years += QStringLiteral(" - ") + PageEngine::formatDate(lastDay, QStringLiteral("yyyy"));
    const QString title = PageEngine::tr(" Weekly Planning: ") + years + QLatin1Char(' ');

    const QRectF r = engine.pageFrame(leftPage);
    const qreal line = engine.spacingDots();
    // Without a usable spacing there are no lines to share among the days.
    const int nLines = engine.spacingUsable() ? int(std::floor(r.height() / line)) : 0;
    const int linesPerDay = (nLines - 1) / 7;

    QPen pen = engine.paintPageWhite(painter);
    const QRectF titleBand(r.x(), r.y(), r.width(), line);
    painter.setBrush(QBrush(engine.greys()[1], Qt::SolidPattern));
    painter.drawRect(titleBand);

    pen.setColor(engine.theme().titleText);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(QBrush(engine.theme().titleText, Qt::SolidPattern));
    const int flags = (leftPage ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    engine.drawFittedText(titleBand, title, painter, flags, 1.0, engine.clearGap(line));
    engine.reportTextLink(painter, titleBand, title, flags, 1.0, LinkTarget::Up,
                          engine.shownDate());
    if (engine.showsWeekNumbers())
        engine.drawFittedText(
                titleBand,
                QLatin1Char(' ') + engine.weekLabel(engine.shownDate()) + QLatin1Char(' '), painter,
                (leftPage ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, 1.0);

    pen.setColor(engine.greys()[0]);
    painter.setPen(pen);
    painter.setBrush(QBrush(engine.greys()[0], Qt::NoBrush));

    for (int i = 0; i < 7; ++i) {
        const qreal top = r.y() + line + i * linesPerDay * line;
        engine.drawFittedText(
                QRectF(r.x(), top, r.width(), line),
                PageEngine::formatDate(engine.shownDate().addDays(i), QStringLiteral(" ddd d MMM")),
                painter, flags, 1.0);
        engine.reportTextLink(
                painter, QRectF(r.x(), top, r.width(), line),
                PageEngine::formatDate(engine.shownDate().addDays(i), QStringLiteral(" ddd d MMM")),
                flags, 1.0, LinkTarget::Day, engine.shownDate().addDays(i));
        // The moon's symbol stands at the heading's far end, the events keep clear of it.
        const qreal moon = engine.drawMoonSymbol(
                                   painter,
                                   QRectF(leftPage ? r.right() - line : r.x(), top + line / 6,
                                          line, 2 * line / 3),
                                   engine.shownDate().addDays(i))
                ? line
                : 0;
        engine.drawDayEvents(
                painter, QRectF(leftPage ? r.x() : r.x() + moon, top, r.width() - moon, line),
                PageEngine::formatDate(engine.shownDate().addDays(i), QStringLiteral(" ddd d MMM")),
                1.0, engine.shownDate().addDays(i), flags, 1, PageEngine::EventKinds::All,
                engine.greys()[0]);
        if (lined) {
            for (int j = 1; j < linesPerDay; ++j)
                engine.drawTaskRow(painter, QRectF(r.x(), top + j * line, r.width(), line), 0,
                                   false);
        } else if (linesPerDay > 0) {
            // The label stands inside the top line of its day's box.
            painter.drawRect(QRectF(r.x(), top, r.width(), linesPerDay * line));
        }
    }
    painter.setBrush(Qt::NoBrush);
}
