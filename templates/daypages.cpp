// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/daypages.h"

#include "canvas/pageengine.h"
#include "canvas/painting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The most hour rows an appointments column gets; the rest of it is plain rows.
constexpr int maxHourRows = 12;

// Geometry of one day page, worked out once per call from the canvas state.
struct DayLayout
{
    QRectF frame;   // content rectangle of this side of the spread
    qreal line;     // one ruled line
    qreal column;   // width of each of the two columns
    qreal header;   // height of the date header
    qreal mainX;    // date header, tasks and expenses: at the outer edge
    qreal apptX;    // appointments: towards the binding
    bool leftPage;
};

DayLayout dayLayout(const PageEngine &engine, bool leftPage)
{
    DayLayout layout;
    layout.frame = engine.pageFrame(leftPage);
    layout.line = engine.spacingDots();
    layout.column = layout.frame.width() * 63 / 128;
    layout.header = layout.frame.height() / 4;
    const qreal outer = layout.frame.x() + layout.frame.width() - layout.column;
    layout.mainX = leftPage ? layout.frame.x() : outer;
    layout.apptX = leftPage ? outer : layout.frame.x();
    layout.leftPage = leftPage;
    return layout;
}

void drawDateText(PageEngine &engine, QPainter &painter, const DayLayout &d, const QDate &date,
                  QPen pen)
{
    const QRectF &r = d.frame;
    const qreal width = d.column / 2;
    const qreal x = d.leftPage ? r.x() : r.x() + r.width() - width;
    const int side = d.leftPage ? Qt::AlignLeft : Qt::AlignRight;
    const qreal third = d.header / 3;

    painter.setFont(engine.numbersFont());
    engine.drawFittedText(QRectF(x, r.y(), width, third),
                          PageEngine::formatDate(date, QStringLiteral("d")), painter,
                          side | Qt::AlignTop, 0.9);
    engine.reportTextLink(painter, QRectF(x, r.y(), width, third),
                          PageEngine::formatDate(date, QStringLiteral("d")), side, 0.9,
                          LinkTarget::Up, date);

    painter.setFont(engine.wordsFont());
    pen.setColor(engine.greys()[0]);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    engine.drawTitleText(QRectF(x, r.y() + third, width, third * 0.4),
                          PageEngine::formatDate(date, QStringLiteral("MMMM yyyy")), painter,
                          side | Qt::AlignVCenter, 0.9);
    engine.reportTextLink(painter, QRectF(x, r.y() + third, width, third * 0.4),
                          PageEngine::formatDate(date, QStringLiteral("MMMM yyyy")), side, 0.9,
                          LinkTarget::Month, date);
    engine.drawTitleText(QRectF(x, r.y() + third * 1.4, width, third * 0.6),
                          PageEngine::formatDate(date, QStringLiteral("dddd")), painter,
                          side | Qt::AlignVCenter, 0.9);
    engine.reportTextLink(painter, QRectF(x, r.y() + third * 1.4, width, third * 0.6),
                          PageEngine::formatDate(date, QStringLiteral("dddd")), side, 0.9,
                          LinkTarget::Up, date);
    engine.drawDayEvents(painter, QRectF(x, r.y() + third * 2, width, third), QString(), 0, date,
                         side, 3, PageEngine::EventKinds::AllDay, engine.greys()[0]);
}

// This month large, the previous and next months small beneath it, previous always on the left.
void drawSmallCalendars(PageEngine &engine, QPainter &painter, const DayLayout &d,
                        const QDate &date)
{
    const QRectF &r = d.frame;
    const qreal c = d.column;
    const qreal x = d.leftPage ? r.x() + c / 2 : r.x() + r.width() - c;
    const qreal q = c / 4;
    const qreal lowerTop = r.y() + d.header * 2 / 3;
    const QRectF blocks[] = { QRectF(x, r.y(), c / 2, d.header * 2 / 3),
                              QRectF(x, lowerTop, q * 31 / 32, d.header / 3),
                              QRectF(x + q + q / 32, lowerTop, q * 31 / 32, d.header / 3) };
    const QDate months[] = { date, date.addMonths(-1), date.addMonths(1) };
    for (int i = 0; i < 3; ++i) {
        engine.drawMiniMonth(painter, months[i], blocks[i], i == 0);
        engine.drawMiniMonthMoons(painter, months[i], blocks[i]);
    }
}

void drawTasksAndExpenses(PageEngine &engine, QPainter &painter, const DayLayout &d)
{
    const QRectF &r = d.frame;
    const qreal line = d.line;
    const int lines = int(std::floor(r.height() / line));
    const int headerLines = int(std::ceil(r.height() / 4 / line));
    const int tasks = (5 * (lines - headerLines) - 20) / 6;

    const qreal tasksTop = r.y() + headerLines * line;
    engine.drawHeaderBandLeft(painter, QRectF(d.mainX, tasksTop, d.column, line),
                              PageEngine::tr("Daily Tasks"));
    const qreal firstTask = tasksTop + 1.5 * line;
    for (int i = 0; i < tasks; ++i)
        engine.drawTaskRow(painter, QRectF(d.mainX, firstTask + i * line, d.column, line), 2, true);

    const qreal expensesTop = firstTask + std::max(tasks, 0) * line + line / 2;
    engine.drawHeaderBandLeft(painter, QRectF(d.mainX, expensesTop, d.column, line),
                              PageEngine::tr("Expenses"));
    qreal y = expensesTop + 1.5 * line;
    do {
        engine.drawTaskRow(painter, QRectF(d.mainX, y, d.column, line), 3, false);
        y += line;
    } while (y + line < r.bottom());
}

// The top of the first hour row below the appointments' header band.
constexpr qreal firstRowLines = 1.5;

// Rows of the chosen hours at the chosen step, sharing out the column below the header band.
// A range longer than the column holds (which the options refuse) is cut at the foot.
void drawHourRange(PageEngine &engine, QPainter &painter, const DayLayout &d, qreal firstTop)
{
    const PageSettings &settings = engine.settings();
    const qreal room = d.frame.bottom() - firstTop;
    const int rows = engine.hourRangeRows(room, d.line);
    if (rows < 1)
        return;
    const qreal h = room / rows;
    // The box and its shadow (a twentieth of the box below it) stay inside the row.
    const qreal box = std::min(h, d.line) * 20 / 21;
    QFont font = painter.font();
    if (int(box) >= 1)
        font.setPixelSize(int(box));
    painter.setFont(font);
    for (int j = 0; j < rows; ++j) {
        const QRectF boxRect(d.apptX, firstTop + j * h, box, box);
        painter.drawRect(QRectF(d.apptX + box / 8, firstTop + j * h, d.column - box / 8, h));
        engine.drawShadowBox(painter, boxRect, engine.greys()[0], engine.greys()[1]);
        const QString label = engine.hourRangeLabel(j);
        if (!label.isEmpty()) {
            painter.save();
            setPenColour(painter, engine.greys()[0]);
            engine.drawFittedText(boxRect, label, painter, flagsCentred, 0.9);
            painter.restore();
        }
    }
    engine.drawStepRowEvents(painter, engine.shownDate(),
                             QRectF(d.apptX + 1.25 * box, firstTop, d.column - 1.5 * box, h), h,
                             rows, 60 * settings.firstHour, settings.hourStep,
                             std::max(1, int(h / d.line)), PageEngine::EventKinds::Timed,
                             engine.greys()[0]);
}

// Two-line hour rows, unlabelled first and last, then single plain rows after one empty line.
void drawAppointments(PageEngine &engine, QPainter &painter, const DayLayout &d, QPen pen)
{
    const QRectF &r = d.frame;
    const qreal line = d.line;
    engine.drawHeaderBandLeft(painter, QRectF(d.apptX, r.y(), d.column, line),
                              PageEngine::tr("Appointments"));
    pen.setColor(engine.greys()[2]);
    painter.setPen(pen);

    const qreal firstTop = r.y() + firstRowLines * line;
    if (engine.settings().firstHour >= 0) {
        drawHourRange(engine, painter, d, firstTop);
        return;
    }
    const int hourRows = std::min(int((r.bottom() - firstTop) / line) / 2, maxHourRows);
    const int labelled = std::max(hourRows - 2, 0);
    QTime time = engine.firstAppointment();
    for (int j = 0; j < labelled + 2; ++j) {
        QString label;
        if (j >= 1 && j <= labelled) {
            label = engine.hourLabel(time);
            time = time.addSecs(3600);
        }
        engine.drawTimeSlot(painter, QRectF(d.apptX, firstTop + j * 2 * line, d.column, 2 * line),
                            2, label);
    }
    engine.drawHourRowEvents(
            painter, engine.shownDate(),
            QRectF(d.apptX + 1.25 * line, firstTop, d.column - 1.5 * line, 2 * line), 2 * line,
            labelled + 2, 1, 2, PageEngine::EventKinds::Timed, engine.greys()[0]);

    qreal y = firstTop + (labelled + 2) * 2 * line + line;
    while (y + line < r.bottom()) {
        engine.drawTimeSlot(painter, QRectF(d.apptX, y, d.column, line), 0, QString());
        y += line;
    }
}

} // namespace

void drawDayPage(PageEngine &engine, QPainter &painter, bool leftPage)
{
    QPen pen = engine.paintPageWhite(painter);
    const DayLayout layout = dayLayout(engine, leftPage);
    pen.setColor(engine.greys()[0]);
    painter.setPen(pen);
    painter.setBrush(QBrush(engine.greys()[0], Qt::NoBrush));

    drawDateText(engine, painter, layout, engine.shownDate(), pen);
    drawSmallCalendars(engine, painter, layout, engine.shownDate());
    // The header bands and rows are one line tall each: without a usable spacing they have
    // no place on the page.
    if (engine.spacingUsable()) {
        drawTasksAndExpenses(engine, painter, layout);
        drawAppointments(engine, painter, layout, pen);
    }
    painter.setBrush(Qt::NoBrush);
}

void drawDailyJournalPage(PageEngine &engine, QPainter &painter, bool leftPage)
{
    QPen pen = engine.paintPageWhite(painter);
    const QRectF r = engine.pageFrame(leftPage);
    const qreal line = engine.spacingDots();
    pen.setColor(engine.theme().ink);
    painter.setPen(pen);
    painter.setFont(engine.wordsFont());

    if (engine.spacingUsable()) {
        engine.drawHeaderBandLeft(painter, QRectF(r.x(), r.y(), r.width(), line),
                                  PageEngine::tr("Daily Journal"));
        engine.drawDayEvents(painter, QRectF(r.x(), r.y() + line, r.width(), line / 2), QString(),
                             0, engine.shownDate(), Qt::AlignLeft, 1,
                             PageEngine::EventKinds::AllDay, engine.greys()[0]);
        // A row ending exactly on the bottom edge still belongs to the page.
        qreal y = r.y() + 1.5 * line;
        do {
            engine.drawTaskRow(painter, QRectF(r.x(), y, r.width(), line), 3, false);
            y += line;
        } while (y + line <= r.bottom());
    }
    painter.setBrush(Qt::NoBrush);
}
