// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PAGEENGINE_H
#define PAGEENGINE_H

#include "settings/pagesettings.h"
#include "settings/pagetheme.h"
#include "canvas/textcache.h"
#include "events/eventcalendar.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTransform>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class PageLanguage;
class QPainter;
enum class SideRule;
struct PlannedPage;

// Declares the tr() of the page texts in place of Q_DECLARE_TR_FUNCTIONS, which lupdate is told
// to read it as (LUPDATE_OPTIONS in CMakeLists.txt): the texts in the page language while a
// page is drawn, else (and without a page language) in the application's.
#define TESSARAYS_PAGE_TR_FUNCTIONS(context)                                                       \
public:                                                                                            \
    static QString tr(const char *sourceText, const char *disambiguation = nullptr, int n = -1);

// What a drawn item leads to in a linked planner: the page of its day, week, month or year,
// or, for the heading of a page, the page of the next larger span that holds its date.
enum class LinkTarget { Day, Week, Month, Year, Up };

// The page engine: holds every template parameter, the date grids and the drawing routines,
// and draws pages on any painter. It needs no widget, so it can be copied for a page and
// used on any thread. All geometry is in dots, 1/1200 inch.
class PageEngine
{
    TESSARAYS_PAGE_TR_FUNCTIONS(PageEngine)

public:
    enum OutputKind { ScreenOutput = 0, PdfOutput = 2, SvgOutput = 3 };

    PageEngine();

    // The language of the page texts and dates; null follows the application's catalogue and
    // default locale.
    void setPageLanguage(std::shared_ptr<const PageLanguage> language);
    const std::shared_ptr<const PageLanguage> &pageLanguage() const { return language; }

    // A text of another context, in the page language while a page is drawn.
    static QString translateIn(const char *context, const char *sourceText);

    // Takes every page setting at once; the date grids follow the week start given with them.
    // A page language is loaded when the value's locale changes.
    void setSettings(const PageSettings &settings);
    const PageSettings &settings() const { return current; }
    // The clock the page language keeps: 1 (12-hour) for English and the languages that write
    // am and pm, else 2 (24-hour).
    int languageClock() const;
    // Shows the page of date (invalid dates are ignored) and builds its date grids.
    void setDate(const QDate &date);
    QString text() const;

    // Draws one page of a plan: sets the shown date to the page's, then the page and its
    // credit line.
    void drawPlannedPage(const PlannedPage &page, QPainter &painter);
    void drawPlaceholderPage(QPainter &painter);
    // The credit line under the content, when the settings ask for it: a quarter of the top
    // margin high as long as the room down to the page's edge (or to a tablet's bottom margin)
    // allows, else as high as that room.
    void drawCreditLine(QPainter &painter);
    QRectF creditLineRect() const;
    // The project's web address the build was given, empty for none.
    static QString homepage();
    // Draws text in rect at a pixel size of fraction of its height, condensed where it is
    // wider than fraction of its width; every glyph drawn whole inside rect, never clipped,
    // and clearance away from rect's top and bottom (where rect's edges are rules).
    void drawFittedText(const QRectF &rect, const QString &text, QPainter &painter, int flags,
                        qreal fraction, qreal clearance = 0);
    // The same at the painter's font, condensed where it is wider than rect.
    void drawWholeText(const QRectF &rect, const QString &text, QPainter &painter, int flags,
                       qreal clearance = 0);
    // A title line: sized and placed by its font's ascent and descent rather than by the
    // glyphs it holds, so that the titles of neighbouring pages stand at the same height.
    void drawTitleText(const QRectF &rect, const QString &text, QPainter &painter, int flags,
                       qreal fraction);
    void drawWholeTitle(const QRectF &rect, const QString &text, QPainter &painter, int flags);
    // The room kept between a text and a rule drawn with the page's pen along its box: the
    // half of the pen that lies inside the box and a visible gap.
    qreal clearGap(qreal boxHeight) const { return penWidth / 2 + qMax(penWidth, boxHeight / 20); }

    // Whether a one-page template with this side rule draws a left-hand page now.
    bool leftPageFor(SideRule side) const;
    // The same for the page of a date.
    bool leftPageOn(SideRule side, const QDate &date) const;

    // Receives the items of a page that can link to another page: the item's rectangle in
    // dots from the page's top-left corner, what it leads to and its date.
    using LinkCollector =
            std::function<void(const QRectF &rect, LinkTarget target, const QDate &date)>;
    // Pages drawn from now on report their items to collector; an empty one stops it.
    void setLinkCollector(LinkCollector collector);
    // Tells the collector, when there is one, that rect (in the painter's coordinates) shows
    // date as a link to target.
    void reportLink(const QPainter &painter, const QRectF &rect, LinkTarget target,
                    const QDate &date);
    // The same for a text drawn with drawFittedText: the rectangle its letters take.
    void reportTextLink(const QPainter &painter, const QRectF &rect, const QString &text,
                        int flags, qreal fraction, LinkTarget target, const QDate &date);

    // Shared pieces of every page routine.
    QRectF pageFrame(bool leftPage) const;
    bool spacingUsable() const;
    QString hourLabel(const QTime &time) const;
    // The chosen hours' rows that fit in room, at most one row for each minRow of it; 0 when
    // the settings keep the rows from the first appointment on. Their time and label by row.
    int hourRangeRows(qreal room, qreal minRow) const;
    // The fewest rows of the chosen hours a column of the pages drawn since the last call
    // could hold; -1 when none was drawn.
    int takeHourRoom();
    QTime hourRangeTime(int row) const;
    QString hourRangeLabel(int row) const;
    QPen paintPageWhite(QPainter &painter) const;
    // Dates and times in the locale of the page being drawn, else in the default locale.
    static QString formatDate(const QDate &date, const QString &format);
    // The page format of a date in English, such as "ddd d MMM", as locale writes the same
    // fields: the order and punctuation of its long date format, names as long or short as
    // the English ones, the fields the English form leaves out left out. English and formats
    // without a day and a month's name stay as they are.
    static QString localDateFormat(const QLocale &locale, const QString &format);
    static QString formatTime(const QTime &time, const QString &format);

    // Drawing primitives.
    QRectF fittedLabelRect(const QRectF &r, const QString &text, QPainter &painter,
                           qreal fraction);
    void drawTabShape(QPainter &painter, const QRectF &r, int style);
    void drawGradientTab(QPainter &painter, const QRectF &r, const QColor &colour0,
                         const QColor &colour1, int direction, int style);
    void drawShadowBox(QPainter &painter, const QRectF &r, const QColor &frame,
                       const QColor &shadow);
    void drawTaskRow(QPainter &painter, const QRectF &r, int style, bool withBox);
    void drawDayNumberBox(const QRectF &r, const QDate &date, QPainter &painter, bool emphasis);
    void drawHeaderBandRight(QPainter &painter, const QRectF &r, const QString &text);
    void drawHeaderBandLeft(QPainter &painter, const QRectF &r, const QString &text);
    void drawMiniMonth(QPainter &painter, const QDate &date, const QRectF &r, bool highlight);
    void drawMiniMonthAlt(QPainter &painter, const QDate &date, const QRectF &r);
    void drawTimeSlot(QPainter &painter, const QRectF &r, int type, const QString &label);

    // Week numbers, when the settings choose a numbering.
    bool showsWeekNumbers() const;
    // "Week N" for the week from rowStart.
    QString weekLabel(const QDate &rowStart) const;
    // The part of a small calendar's block its days take: all of it, or what the week-number
    // column leaves.
    QRectF miniMonthDays(const QRectF &block) const;
    void drawMiniMonthWeekNumbers(QPainter &painter, const QDate &date, const QRectF &block);
    // The number of the week row from rowStart in r.
    void drawWeekNumber(QPainter &painter, const QRectF &r, const QDate &rowStart, int flags);

    // Moon phases, when the settings ask for them: the symbol of the phase date reaches (in
    // the events' time zone) in the square centred in r; whether there was one to draw.
    bool showsMoon() const;
    bool drawMoonSymbol(QPainter &painter, const QRectF &r, const QDate &date);
    // A day heading's symbol at the far end of row (its right end, or its left one), two
    // thirds of the row high; the width it takes from the row, 0 on days without one.
    qreal drawHeadingMoon(QPainter &painter, const QRectF &row, const QDate &date, bool atRight);
    // The symbol in a day cell's number band, beside the number box boxWidth wide at its left.
    void drawDayBandMoon(QPainter &painter, const QRectF &band, qreal boxWidth, const QDate &date);
    // The symbols on the day cells of a small calendar drawn in block.
    void drawMiniMonthMoons(QPainter &painter, const QDate &date, const QRectF &block);

    // Special dates: the events of calendar files on the pages. Without a file every page is
    // drawn exactly as without this.
    enum class EventKinds { All, AllDay, Timed };
    void setEventCalendar(const EventCalendar &calendar);
    const EventCalendar &eventCalendar() const { return events; }
    bool showsEvents() const;
    // The first and last date a page of a template for date shows, its small calendars
    // included.
    static std::pair<QDate, QDate> datesShown(int templateNumber, const QDate &date);
    // Expands the events over every date the pages show, unless they are already.
    void prepareEvents(const std::vector<PlannedPage> &pages);
    // Makes sure the page of a date is drawn with all its events: expands over the whole
    // range (and the date) when the last expansion does not cover the page.
    void coverEvents(int templateNumber, const QDate &date);
    QList<EventOccurrence> eventsOn(const QDate &date, EventKinds kinds) const;
    bool hasAllDayEventOn(const QDate &date) const;
    bool hasEventOn(const QDate &date) const;
    // An occurrence as a page shows it: the summary, after its time when withTime is set and
    // it has one.
    QString eventText(const EventOccurrence &occurrence, bool withTime) const;
    // Draws texts in lines of r, a line each, the last line holding what is left (as many
    // whole texts as fit, then "+N more"); texts are condensed, then shortened.
    void drawEventLines(QPainter &painter, const QRectF &r, int lines, const QStringList &texts,
                        int flags, const QColor &colour);
    // The events of date in lines of r, beside a label drawn in r at labelFraction of r's
    // height on the side of flags (none when label is empty).
    void drawDayEvents(QPainter &painter, const QRectF &r, const QString &label,
                       qreal labelFraction, const QDate &date, int flags, int lines,
                       EventKinds kinds, const QColor &colour);
    // Events of date in hour rows: rows of step height from first (the text room of the
    // first row), the row firstHourRow showing firstApptTime; earlier and later hours go on
    // the first and last row, and so do all-day events when kinds asks for them.
    void drawHourRowEvents(QPainter &painter, const QDate &date, const QRectF &first, qreal step,
                           int rows, int firstHourRow, int linesPerRow, EventKinds kinds,
                           const QColor &colour);
    // The same for rows of minutesPerRow each, the first starting firstRowMinute minutes after
    // midnight (before it when negative).
    void drawStepRowEvents(QPainter &painter, const QDate &date, const QRectF &first, qreal step,
                           int rows, int firstRowMinute, int minutesPerRow, int linesPerRow,
                           EventKinds kinds, const QColor &colour);
    // In-month cells of a month grid: columns firstColumn.. (count columns) and rows
    // firstRow.. (count rows) of monthGrid, cell (g + columnShift, row - firstRow) from
    // origin. With sharedSixthRow the sixth week's dates take the lower half of row 4.
    void drawMonthGridEvents(QPainter &painter, const QPointF &origin, const QSizeF &cell,
                             int firstColumn, int columns, int columnShift, int firstRow,
                             int rows, bool sharedSixthRow);
    // A small filled corner on a day cell of a year page whose date has an event.
    void drawEventMark(QPainter &painter, const QRectF &cell, const QDate &date);
    void drawMiniMonthMarks(QPainter &painter, const QDate &date, const QRectF &r);
    // The all-day events from..to in date order with their dates, in the ruled rows of a
    // list whose header stands at r's top.
    void drawSpecialDatesList(QPainter &painter, const QRectF &r, const QDate &from,
                              const QDate &to);
    // Notebook landscape week: the days' events in the band under their names (all-day ones
    // only over an hour column), timed ones in the hour rows of a day's column.
    void drawThreeDayEvents(QPainter &painter, const QRectF &frame, const QDate &firstDay,
                            int hourColumns);
    void drawHourColumnEvents(QPainter &painter, const QRectF &column, const QDate &date);

    // Read access for the export, the command line and the tests.
    int pageSpanValue() const { return pageSpan; }
    QDate shownDate() const { return currentDate; }
    QDate rangeStart() const { return startDate; }
    QDate rangeStop() const { return stopDate; }
    QDate monthGridDate(int day, int week) const { return monthGrid[day][week]; }
    QDate yearGridDate(int day, int week) const { return yearGrid[day][week]; }
    QTime firstAppointment() const { return firstApptTime; }
    int weekStart() const { return firstDayOfWeek; }
    qreal pen() const { return penWidth; }
    // The width lines are stroked with: the pen width, but at least the least line width.
    qreal lineWidth() const { return qMax(penWidth, leastWidth); }
    qreal leastLineWidth() const { return leastWidth; }
    // A line much narrower than a pixel can vanish on screen: the preview sets the width of
    // one pixel, in dots, while it paints. Files keep the true widths (0, the start-up value).
    void setLeastLineWidth(qreal dots) { leastWidth = dots; }
    qreal spacingMm() const { return lineSpacing; }
    qreal spacingDots() const { return lineSpacingDots; }
    QRectF page() const { return pageRect; }
    QRectF margins() const { return marginRect; }
    QString title() const;
    int titleFlags() const { return titleAlignment; }
    int currentTemplate() const { return templateNumber; }
    int clockType() const { return apptTimeType; }
    const std::array<QColor, 7> &greys() const { return greyPalette; }
    const PageTheme &theme() const { return pageTheme; }
    // The fonts of the page's words and numbers, at no size yet.
    QFont wordsFont() const;
    QFont numbersFont() const;

    static constexpr qreal dotsPerMm = 47.2440948;

private:
    void buildDateGrids();

    PageSettings current;
    mutable int hourRoom = -1;
    enum class TextPlacement { Ink, FontLine };
    void drawTextLine(const QRectF &rect, const QString &text, QPainter &painter, QFont font,
                      int flags, qreal room, TextPlacement placement, qreal clearance);

    TextCache textCache;
    int pageSpan = 0;
    QDate currentDate;
    QDate startDate;
    QDate stopDate;
    QDate monthGrid[7][6];
    QDate yearGrid[7][54];
    QTime firstApptTime;
    int firstDayOfWeek = Qt::Sunday;
    qreal penWidth = 0.5;
    qreal leastWidth = 0;
    qreal lineSpacing = 0;
    qreal lineSpacingDots = 0;
    QRectF pageRect { 0, 0, 148, 210 };
    QRectF marginRect { 0, 0, 148, 210 };
    PageTheme pageTheme;
    std::array<QColor, 7> greyPalette;
    QString titleText;
    int titleAlignment = Qt::AlignLeft;
    int templateNumber = 0;
    int apptTimeType = 0;
    std::shared_ptr<const PageLanguage> language;
    LinkCollector linkCollector;
    QTransform toPageDots; // from the painter's device to the page being drawn
    EventCalendar events;
};

#endif // PAGEENGINE_H
