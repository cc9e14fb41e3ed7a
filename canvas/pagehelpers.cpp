#include "canvas/pageengine.h"

#include "settings/pagelanguage.h"

#include <QLocale>
#include <QPainter>

#include <cmath>
#include <utility>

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

int PageEngine::hourRangeRows(qreal room, qreal minRow) const
{
    if (current.firstHour < 0 || !(minRow > 0))
        return 0;
    const int wanted = (current.lastHour - current.firstHour) * 60 / current.hourStep + 1;
    const int fits = std::max(int(room / minRow), 0);
    hourRoom = hourRoom < 0 ? fits : std::min(hourRoom, fits);
    return std::min(wanted, fits);
}

int PageEngine::takeHourRoom()
{
    return std::exchange(hourRoom, -1);
}

QTime PageEngine::hourRangeTime(int row) const
{
    return QTime(current.firstHour, 0).addSecs(60 * row * current.hourStep);
}

QString PageEngine::hourRangeLabel(int row) const
{
    const QTime time = hourRangeTime(row);
    return time.minute() == 0 ? hourLabel(time) : QStringLiteral(":30");
}

QPen PageEngine::paintPageWhite(QPainter &painter) const
{
    const QBrush white(pageTheme.page, Qt::SolidPattern);
    const QPen pen(white, lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(white);
    // What the routines erase takes the page's colour.
    painter.setBackground(white);
    painter.drawRect(pageRect);
    return pen;
}

namespace {

QLocale pageLocale()
{
    const PageLanguage *active = PageLanguage::active();
    return active ? active->locale() : QLocale();
}

// Whether a date format shows the day of the month ("d" or "dd" outside quotes).
bool showsDayOfMonth(const QString &format)
{
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (!quoted && c == QLatin1Char('d') && run <= 2)
            return true;
        i += run;
    }
    return false;
}

} // namespace

QString PageEngine::formatDate(const QDate &date, const QString &format)
{
    const QLocale locale = pageLocale();
    // Qt names every long month in the form that goes with a day ("1 stycznia"); a month named
    // without its day, as in a heading, takes the form that stands alone ("styczeń 2027").
    if (!format.contains(QLatin1String("MMMM")) || showsDayOfMonth(format))
        return locale.toString(date, format);
    QString name = locale.standaloneMonthName(date.month(), QLocale::LongFormat);
    name.replace(QLatin1Char('\''), QLatin1String("''"));
    QString standalone = format;
    standalone.replace(QLatin1String("MMMM"), QLatin1Char('\'') + name + QLatin1Char('\''));
    return locale.toString(date, standalone);
}

QString PageEngine::formatTime(const QTime &time, const QString &format)
{
    return pageLocale().toString(time, format);
}
