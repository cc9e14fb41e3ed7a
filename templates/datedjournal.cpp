#include "canvas/pageengine.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int Lined = 0;
constexpr int Grid = 1;
constexpr int Plain = 2;

} // namespace

void PageEngine::drawDatedJournalPage(QPainter &painter, bool leftPage, int style)
{
    const QFont font(QStringLiteral("Blue Highway"));
    QPen pen = paintPageWhite(painter);
    // Without a usable line height there is nothing to measure the page by: it stays white.
    if (!spacingUsable()) {
        painter.setBrush(Qt::NoBrush);
        return;
    }
    const qreal l = lineSpacingDots;
    const QRectF r = pageFrame(leftPage);
    const qreal rBottom = r.y() + r.height();
    QRectF b(r.x(), r.y() + 1.5 * l, r.width(), r.height() - 1.5 * l);
    if (style == Grid) {
        b.setHeight(l * std::floor(b.height() / l));
        b.setWidth(l * std::floor(r.width() / l));
        b.moveLeft(r.x() + (r.width() - b.width()) / 2);
    }

    pen.setColor(Qt::black);
    painter.setPen(pen);
    painter.setFont(font);

    const QRectF header(b.x(), r.y(), b.width(), l);
    const QString date = formatDate(currentDate, QStringLiteral("dddd d MMMM yyyy"));
    if (leftPage)
        drawHeaderBandLeft(painter, header, date);
    else
        drawHeaderBandRight(painter, header, date);
    reportLink(painter, header, LinkTarget::Up, currentDate);
    drawDayEvents(painter, QRectF(b.x(), r.y() + l, b.width(), l / 2), QString(), 0, currentDate,
                  leftPage ? Qt::AlignLeft : Qt::AlignRight, 1, EventKinds::AllDay,
                  greyPalette[0]);

    switch (style) {
    case Lined:
        // The first row always, further ones while they end inside the content.
        for (int k = 0;; ++k) {
            const qreal y = r.y() + 1.5 * l + k * l;
            if (k > 0 && y + l > rBottom)
                break;
            drawTaskRow(painter, QRectF(b.x(), y, b.width(), l), 3, false);
        }
        break;
    case Grid:
        painter.drawRect(b);
        for (int k = 0;; ++k) {
            const qreal y = b.y() + k * l;
            if (k > 0 && y >= b.y() + b.height())
                break;
            painter.drawLine(QPointF(b.x(), y), QPointF(b.x() + b.width(), y));
        }
        for (int k = 0;; ++k) {
            const qreal x = b.x() + k * l;
            if (k > 0 && x >= b.x() + b.width())
                break;
            painter.drawLine(QPointF(x, b.y()), QPointF(x, b.y() + b.height()));
        }
        break;
    case Plain:
        painter.drawRect(QRectF(b.x(), b.y() + b.height() - l, b.width(), l));
        break;
    default:
        break;
    }
    painter.setBrush(Qt::NoBrush);
}
