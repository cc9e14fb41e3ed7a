#include "canvas/pageengine.h"

#include <QPainter>

#include <cmath>

void PageEngine::drawWeekPage(QPainter &painter, bool leftPage, bool lined)
{
    painter.setFont(QFont(QStringLiteral("Blue Highway")));

    const QDate lastDay = currentDate.addDays(6);
    QString years = formatDate(currentDate, QStringLiteral("yyyy"));
    if (lastDay.year() != currentDate.year())
        years += QStringLiteral(" - ") + formatDate(lastDay, QStringLiteral("yyyy"));
    const QString title = tr(" Weekly Planning: ") + years + QLatin1Char(' ');

    const QRectF r = pageFrame(leftPage);
    const qreal line = lineSpacingDots;
    // Without a usable spacing there are no lines to share among the days.
    const int nLines = spacingUsable() ? int(std::floor(r.height() / line)) : 0;
    const int linesPerDay = (nLines - 1) / 7;

    QPen pen = paintPageWhite(painter);
    const QRectF titleBand(r.x(), r.y(), r.width(), line);
    painter.setBrush(QBrush(greyPalette[1], Qt::SolidPattern));
    painter.drawRect(titleBand);

    pen.setColor(Qt::white);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    const int flags = (leftPage ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    drawFittedText(titleBand, title, painter, flags, 1.0);
    reportTextLink(painter, titleBand, title, flags, 1.0, LinkTarget::Up, currentDate);

    pen.setColor(greyPalette[0]);
    painter.setPen(pen);
    painter.setBrush(QBrush(greyPalette[0], Qt::NoBrush));

    for (int i = 0; i < 7; ++i) {
        const qreal top = r.y() + line + i * linesPerDay * line;
        drawFittedText(QRectF(r.x(), top, r.width(), line),
                       formatDate(currentDate.addDays(i), QStringLiteral(" ddd d MMM")), painter,
                       flags, 1.0);
        reportTextLink(painter, QRectF(r.x(), top, r.width(), line),
                       formatDate(currentDate.addDays(i), QStringLiteral(" ddd d MMM")), flags,
                       1.0, LinkTarget::Day, currentDate.addDays(i));
        drawDayEvents(painter, QRectF(r.x(), top, r.width(), line),
                      formatDate(currentDate.addDays(i), QStringLiteral(" ddd d MMM")), 1.0,
                      currentDate.addDays(i), flags, 1, EventKinds::All, greyPalette[0]);
        if (lined) {
            for (int j = 1; j < linesPerDay; ++j)
                drawTaskRow(painter, QRectF(r.x(), top + j * line, r.width(), line), 0, false);
        } else if (linesPerDay > 0) {
            // The label stands inside the top line of its day's box.
            painter.drawRect(QRectF(r.x(), top, r.width(), linesPerDay * line));
        }
    }
    painter.setBrush(Qt::NoBrush);
}
