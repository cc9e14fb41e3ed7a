// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"

#include <QFontMetricsF>
#include <QPainter>

void PageEngine::setLinkCollector(LinkCollector collector)
{
    linkCollector = std::move(collector);
}

void PageEngine::reportLink(const QPainter &painter, const QRectF &rect, LinkTarget target,
                            const QDate &date)
{
    if (!linkCollector)
        return;
    const QTransform toPage = painter.combinedTransform() * toPageDots;
    linkCollector(toPage.mapRect(rect.normalized()), target, date);
}

void PageEngine::reportTextLink(const QPainter &painter, const QRectF &rect, const QString &text,
                                int flags, qreal fraction, LinkTarget target, const QDate &date)
{
    if (!linkCollector)
        return;
    // As drawFittedText lays the text out: at a pixel size of fraction of the height,
    // condensed to fraction of the width where it is wider.
    const int pixelSize = int(fraction * rect.height());
    if (pixelSize < 1 || text.isEmpty())
        return;
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    const qreal width = qMin(QFontMetricsF(font).horizontalAdvance(text), fraction * rect.width());
    qreal x = rect.x();
    if (flags & Qt::AlignRight)
        x = rect.x() + rect.width() - width;
    else if (flags & Qt::AlignHCenter)
        x = rect.x() + (rect.width() - width) / 2;
    reportLink(painter, QRectF(x, rect.y(), width, rect.height()), target, date);
}
