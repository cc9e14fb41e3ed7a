#ifndef PAGEENGINE_H
#define PAGEENGINE_H

#include "canvas/textcache.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTime>
#include <QTransform>

#include <array>
#include <functional>
#include <memory>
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

    void setPageSpan(int span);
    void setTitleAlignment(int flags);
    QString text() const;

    // Draws the page or spread of the shown date with template number. On screen a spread's
    // right-hand page is drawn beside the left; elsewhere nextPage starts a new page first.
    void templateDispatcher(int number, int outputKind, QPainter &painter,
                            const std::function<void()> &nextPage = {});
    // Draws one page of a plan: sets the shown date to the page's, then the page and its
    // credit line.
    void drawPlannedPage(const PlannedPage &page, QPainter &painter);
    void drawPlaceholderPage(QPainter &painter);
    void drawCreditLine(QPainter &painter);
    // Draws text in rect at a pixel size of fraction of its height, condensed where it is
    // wider than fraction of its width; every glyph drawn whole inside rect, never clipped.
    void drawFittedText(const QRectF &rect, const QString &text, QPainter &painter, int flags,
                        qreal fraction);
    // The same at the painter's font, condensed where it is wider than rect.
    void drawWholeText(const QRectF &rect, const QString &text, QPainter &painter, int flags);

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
    QPen paintPageWhite(QPainter &painter) const;
    // Dates and times in the locale of the page being drawn, else in the default locale.
    static QString formatDate(const QDate &date, const QString &format);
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

    // Notes pages.
    void drawNotesPage(QPainter &painter);

    // Day pages.
    void drawDayPage(QPainter &painter, bool leftPage);
    void drawDailyJournalPage(QPainter &painter, bool leftPage);

    // Dated journal pages.
    void drawDatedJournalPage(QPainter &painter, bool leftPage, int style);

    // Week page.
    void drawWeekPage(QPainter &painter, bool leftPage, bool lined);

    // Month page.
    void drawMonthPage(QPainter &painter, bool leftPage);
    void drawMonthCell(QPainter &painter, const QRectF &r, const QDate &date, bool inMonth);

    // Year pages.
    void drawOneYearPage(QPainter &painter);
    void drawTwoYearsPage(QPainter &painter);

    // Month spreads.
    void drawMonthSpreadPortrait(QPainter &painter, bool leftPage);
    void drawMonthSpreadLandscape(QPainter &painter, bool leftPage);

    // Week-in-blocks spread.
    void drawWeekBlocksSpread(QPainter &painter, bool leftPage);
    void drawWeekBlock(QPainter &painter, const QRectF &r, const QDate &date, bool isNotes);

    // Notebook-style week spreads.
    void drawNotebookSpread(QPainter &painter, int variant, bool leftPage);
    void drawNotebookWeekPage(QPainter &painter, const QRectF &frame, const QDate &firstDay);
    void drawNotebookRuledPage(QPainter &painter, const QRectF &frame);
    void drawThreeDayHeader(QPainter &painter, const QRectF &frame, const QString &label,
                            const QDate &firstDay);
    void drawHourColumn(QPainter &painter, const QRectF &column);
    void drawLandscapeWeekLeft(QPainter &painter, const QRectF &frame, const QDate &firstDay);
    void drawLandscapeWeekRight(QPainter &painter, const QRectF &frame, const QDate &firstDay);

    // Academic year spread.
    void drawAcademicSpread(QPainter &painter, bool leftPage);
    void drawAcademicDayCell(QPainter &painter, const QRectF &r, const QDate &date,
                             bool lightShade);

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
    qreal spacingMm() const { return lineSpacing; }
    qreal spacingDots() const { return lineSpacingDots; }
    QRectF page() const { return pageRect; }
    QRectF margins() const { return marginRect; }
    QString title() const { return titleText; }
    int titleFlags() const { return titleAlignment; }
    int currentTemplate() const { return templateNumber; }
    int clockType() const { return apptTimeType; }
    const std::array<QColor, 7> &greys() const { return greyPalette; }

    static constexpr qreal dotsPerMm = 47.2440948;

    void setFirstDayOfWeek(Qt::DayOfWeek day);
    void setMarginSize(const QRectF &marginsMm);
    void setPageSize(const QRectF &pageMm);
    void setPenWidth(int value);
    void setTemplate(int number);
    void setLineSpacing(qreal spacing);
    void stopDateChanged(const QDate &date);
    void setDate(const QDate &date);
    void startDateChanged(const QDate &date);
    void apptTimeTypeChanged(int type);
    void firstApptTimeChanged(const QTime &time);
    void setText(const QString &text);

private:
    void drawTextLine(const QRectF &rect, const QString &text, QPainter &painter, QFont font,
                      int flags, qreal room);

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
    qreal lineSpacing = 0;
    qreal lineSpacingDots = 0;
    QRectF pageRect { 0, 0, 148, 210 };
    QRectF marginRect { 0, 0, 148, 210 };
    std::array<QColor, 7> greyPalette;
    QString titleText;
    int titleAlignment = Qt::AlignLeft;
    int templateNumber = 0;
    int apptTimeType = 0;
    std::shared_ptr<const PageLanguage> language;
    LinkCollector linkCollector;
    QTransform toPageDots; // from the painter's device to the page being drawn
};

#endif // PAGEENGINE_H
