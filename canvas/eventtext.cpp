// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/eventtext.h"

#include "canvas/pageengine.h"
#include "settings/templatetable.h"
#include "canvas/plannedpage.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Event texts take this part of their line's height.
constexpr qreal eventTextFraction = 0.75;
// A text is condensed to no less than this part of its width; past that it is shortened.
constexpr qreal narrowest = 0.75;
// Between texts that share a line.
const QString separator = QStringLiteral(" \u00b7 ");
const QString ellipsis = QStringLiteral("\u2026");

// A timed event that runs through the whole day is shown like an all-day one.
bool allDayLike(const EventOccurrence &occurrence)
{
    return occurrence.allDay
            || (occurrence.continuesFromPreviousDay && occurrence.continuesToNextDay);
}

bool covers(const EventCalendar &events, const QDate &from, const QDate &to)
{
    return events.expandedFrom().isValid() && events.expandedFrom() <= from
            && to <= events.expandedTo();
}

QString moreText(int count)
{
    return PageEngine::tr("+%n more", nullptr, count);
}

// The text as it is when it fits in room, else shortened with an ellipsis.
QString shortened(const QFontMetricsF &metrics, const QString &text, qreal room)
{
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, room);
}

// As many whole texts as fit in room, then "+N more" for the rest; the first text shortened
// when not even it fits whole, and only the count ("+N more", else "+N") when not even a
// shortened text does. The line is built one text at a time and stops growing once the texts
// alone are wider than room, so a row of thousands of texts costs no more than one that fits.
QString joinedLine(const QFontMetricsF &metrics, const QStringList &texts, qreal room)
{
    const int count = int(texts.size());
    QString line;
    QString widest;
    for (int shown = 1; shown <= count; ++shown) {
        if (shown > 1)
            line += separator;
        line += texts[shown - 1];
        if (metrics.horizontalAdvance(line) > room)
            break;
        const QString candidate =
                shown < count ? line + separator + moreText(count - shown) : line;
        if (metrics.horizontalAdvance(candidate) <= room)
            widest = candidate;
    }
    if (!widest.isEmpty())
        return widest;
    const QString rest = count > 1 ? separator + moreText(count - 1) : QString();
    const QString first = shortened(metrics, texts.first(), room - metrics.horizontalAdvance(rest));
    if (!first.isEmpty() && first != ellipsis)
        return first + rest;
    const QString more = moreText(count);
    if (metrics.horizontalAdvance(more) <= room)
        return more;
    return shortened(metrics, QLatin1Char('+') + QString::number(count), room);
}

} // namespace

BoldWhile::BoldWhile(QPainter &painter, bool bold)
{
    if (!bold)
        return;
    boldPainter = &painter;
    painter.save();
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
}

BoldWhile::~BoldWhile()
{
    if (boldPainter)
        boldPainter->restore();
}

void PageEngine::setEventCalendar(const EventCalendar &calendar)
{
    events = calendar;
}

bool PageEngine::showsEvents() const
{
    return events.fileCount() > 0;
}

std::pair<QDate, QDate> PageEngine::datesShown(int templateNumber, const QDate &date)
{
    const TemplateEntry *entry = findTemplate(templateNumber);
    return shownDates(entry ? entry->dates : DatesShown::MonthsAround, date);
}

void PageEngine::prepareEvents(const std::vector<PlannedPage> &pages)
{
    if (!showsEvents())
        return;
    QDate from;
    QDate to;
    for (const PlannedPage &page : pages) {
        const auto [first, last] = datesShown(page.templateNumber, page.date);
        if (!first.isValid())
            continue;
        if (!from.isValid() || first < from)
            from = first;
        if (!to.isValid() || last > to)
            to = last;
    }
    if (from.isValid() && !covers(events, from, to))
        events.expand(from, to);
}

void PageEngine::coverEvents(int templateNumber, const QDate &date)
{
    if (!showsEvents())
        return;
    auto [from, to] = datesShown(templateNumber, date);
    if (!from.isValid() || covers(events, from, to))
        return;
    // The whole range at once, so that moving through it needs no more expanding.
    if (startDate.isValid() && stopDate.isValid() && startDate <= stopDate) {
        from = std::min(from, datesShown(templateNumber, startDate).first);
        to = std::max(to, datesShown(templateNumber, stopDate).second);
    }
    events.expand(from, to);
}

QList<EventOccurrence> PageEngine::eventsOn(const QDate &date, EventKinds kinds) const
{
    if (!showsEvents() || !date.isValid())
        return {};
    QList<EventOccurrence> shown = events.occurrencesOn(date);
    if (kinds != EventKinds::All) {
        const bool allDay = kinds == EventKinds::AllDay;
        shown.removeIf([allDay](const EventOccurrence &occurrence) {
            return allDayLike(occurrence) != allDay;
        });
    }
    return shown;
}

bool PageEngine::hasAllDayEventOn(const QDate &date) const
{
    return showsEvents() && events.hasAllDayEvent(date);
}

bool PageEngine::hasEventOn(const QDate &date) const
{
    return showsEvents() && events.hasEvent(date);
}

QString PageEngine::eventText(const EventOccurrence &occurrence, bool withTime) const
{
    if (!withTime || allDayLike(occurrence))
        return occurrence.summary;
    const QString format = apptTimeType == 1 ? QStringLiteral("h:mm ap") : QStringLiteral("H:mm");
    // Going on from the day before, it shows when it ends.
    if (occurrence.continuesFromPreviousDay)
        return QStringLiteral("\u2013") + formatTime(occurrence.end, format) + QLatin1Char(' ')
                + occurrence.summary;
    return formatTime(occurrence.start, format) + QLatin1Char(' ') + occurrence.summary;
}

void PageEngine::drawEventLines(QPainter &painter, const QRectF &r, int lines,
                                const QStringList &texts, int flags, const QColor &colour)
{
    if (texts.isEmpty() || lines < 1 || !(r.width() > 0) || !(r.height() > 0))
        return;
    const qreal lineHeight = r.height() / lines;
    const int pixelSize = int(eventTextFraction * lineHeight);
    if (pixelSize < 1)
        return;
    painter.save();
    QPen pen = painter.pen();
    pen.setColor(colour);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    QFont font = wordsFont();
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // Up to this wide a text is condensed into the line; wider, it is shortened first.
    const qreal room = r.width() / narrowest;
    // drawFittedText condenses to its fraction of the rectangle's width: the rectangle it is
    // given is widened so that this is the line's width, and placed so that the text's side
    // stays the line's side.
    const qreal fittedWidth = r.width() / eventTextFraction;
    qreal fittedX = r.x();
    if (flags & Qt::AlignRight)
        fittedX = r.x() + r.width() - fittedWidth;
    else if (flags & Qt::AlignHCenter)
        fittedX = r.x() + (r.width() - fittedWidth) / 2;
    const int lineFlags = (flags & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    const int count = int(texts.size());
    for (int i = 0; i < lines && i < count; ++i) {
        const QString line = i == lines - 1 && count > lines
                ? joinedLine(metrics, texts.mid(i), room)
                : shortened(metrics, texts[i], room);
        if (!line.isEmpty())
            drawFittedText(QRectF(fittedX, r.y() + i * lineHeight, fittedWidth, lineHeight), line,
                           painter, lineFlags, eventTextFraction);
    }
    painter.restore();
}

void PageEngine::drawDayEvents(QPainter &painter, const QRectF &r, const QString &label,
                               qreal labelFraction, const QDate &date, int flags, int lines,
                               EventKinds kinds, const QColor &colour)
{
    if (!showsEvents())
        return;
    const QList<EventOccurrence> shown = eventsOn(date, kinds);
    if (shown.isEmpty() || lines < 1)
        return;
    qreal labelWidth = 0;
    qreal gap = 0;
    const int labelSize = int(labelFraction * r.height());
    if (!label.isEmpty() && labelSize >= 1) {
        QFont font = wordsFont();
        font.setPixelSize(labelSize);
        labelWidth = std::min(QFontMetricsF(font).horizontalAdvance(label), r.width());
        gap = 0.5 * r.height() / lines;
    }
    const qreal width = r.width() - labelWidth - gap;
    if (!(width > 0))
        return;
    const bool right = flags & Qt::AlignRight;
    const QRectF room(right ? r.x() : r.x() + labelWidth + gap, r.y(), width, r.height());
    QStringList texts;
    for (const EventOccurrence &occurrence : shown)
        texts << eventText(occurrence, true);
    drawEventLines(painter, room, lines, texts, right ? Qt::AlignRight : Qt::AlignLeft, colour);
}

void PageEngine::drawHourRowEvents(QPainter &painter, const QDate &date, const QRectF &first,
                                   qreal step, int rows, int firstHourRow, int linesPerRow,
                                   EventKinds kinds, const QColor &colour)
{
    // The rows before the first hour row are earlier hours, so the first row starts that
    // many hours before the first appointment (before midnight, for an early one).
    const int firstMinute
            = firstApptTime.isValid() ? firstApptTime.msecsSinceStartOfDay() / 60000 : 0;
    drawStepRowEvents(painter, date, first, step, rows, firstMinute - 60 * firstHourRow, 60,
                      linesPerRow, kinds, colour);
}

void PageEngine::drawStepRowEvents(QPainter &painter, const QDate &date, const QRectF &first,
                                   qreal step, int rows, int firstRowMinute, int minutesPerRow,
                                   int linesPerRow, EventKinds kinds, const QColor &colour)
{
    if (rows < 1)
        return;
    const QList<EventOccurrence> shown = eventsOn(date, kinds);
    if (shown.isEmpty())
        return;
    std::vector<QStringList> texts(static_cast<size_t>(rows));
    for (const EventOccurrence &occurrence : shown) {
        // All-day events stand before the day's first hour.
        const int minute = occurrence.continuesFromPreviousDay || allDayLike(occurrence)
                ? 0
                : occurrence.start.msecsSinceStartOfDay() / 60000;
        const int row = std::clamp(
                int(std::floor((minute - firstRowMinute) / double(minutesPerRow))), 0, rows - 1);
        texts[size_t(row)] << eventText(occurrence, true);
    }
    for (int row = 0; row < rows; ++row)
        drawEventLines(painter, first.translated(0, row * step), linesPerRow, texts[size_t(row)],
                       Qt::AlignLeft, colour);
}
