#include "canvas/pageengine.h"

#include "canvas/pagelanguage.h"

#include <QLocale>
#include <QPainter>

#include <cmath>

QRectF PageEngine::pageFrame(bool leftPage) const
{
    if (leftPage)
        return marginRect;
    // Mirrored about the page's vertical centre line: the inner margin stays at the spine.
    return QRectF(pageRect.width() - marginRect.width() - marginRect.x(), marginRect.y(),
                  marginRect.width(), marginRect.height());
}

bool PageEngine::spacingUsable() const
{
    return std::isfinite(lineSpacingDots) && lineSpacingDots > 0;
}

QString PageEngine::hourLabel(const QTime &time) const
{
    switch (apptTimeType) {
    case 1:
        return formatTime(time, QStringLiteral("h a")).section(QLatin1Char(' '), 0, 0);
    case 2:
        return formatTime(time, QStringLiteral("H"));
    default:
        return QString();
    }
}

QPen PageEngine::paintPageWhite(QPainter &painter) const
{
    const QBrush white(Qt::white, Qt::SolidPattern);
    const QPen pen(white, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(white);
    painter.drawRect(pageRect);
    return pen;
}

namespace {

QLocale pageLocale()
{
    const PageLanguage *active = PageLanguage::active();
    return active ? active->locale() : QLocale();
}

} // namespace

QString PageEngine::formatDate(const QDate &date, const QString &format)
{
    return pageLocale().toString(date, format);
}

QString PageEngine::formatTime(const QTime &time, const QString &format)
{
    return pageLocale().toString(time, format);
}
