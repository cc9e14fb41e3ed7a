// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PAGESETTINGS_H
#define PAGESETTINGS_H

#include "settings/pagetheme.h"
#include "settings/templatetable.h"
#include "settings/weeknumbers.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTime>

// Everything that decides the pages, as one plain value: the designer's panels, the command
// line, settings files and the tests all fill one in, and the page engine draws from it.
// Each field's start-up value is written here once; its range and its option text are in
// settings/settingsoptions.cpp, next to the option that sets it. Lengths are in millimetres.
struct PageSettings
{
    Q_DECLARE_TR_FUNCTIONS(PageEngine)

public:
    enum class Orientation { Portrait, Landscape };
    // The side of a linked planner's page that holds its tab strip.
    enum class TabSide { Right, Left, Top, Bottom };

    // Statement paper, 5.5 x 8.5 in; a listed paper is turned to the orientation, a custom
    // size is used as given and only remembers the orientation chosen for it.
    QSizeF pageMm { 139.7, 215.9 };
    // The name of the listed paper or tablet the size was chosen by, as the options take it;
    // empty for a custom size.
    QString paper;
    Orientation orientation = Orientation::Portrait;
    double topMm = 6.35; // 0.25 inch each
    double bottomMm = 6.35;
    double innerMm = 6.35;
    double outerMm = 6.35;
    double spacingMm = 7.1; // college ruling
    int penWidth = 55; // tenths of the pen width unit, 1 to 100

    int templateNumber = 0;
    Span span = Span::Day;
    QDate from; // the range of pages; invalid until a caller sets it (today, on start-up)
    QDate to;
    Qt::DayOfWeek weekStart = Qt::Monday; // numbers from elsewhere go through setWeekStart
    WeekNumbering weekNumbers = WeekNumbering::None;

    QTime firstAppointment { 8, 0 };
    // The hour rows of the day pages: from firstHour to lastHour (0 to 23) at hourStep minutes
    // (60 or 30); firstHour -1 keeps the rows from the first appointment on.
    int firstHour = -1;
    int lastHour = -1;
    int hourStep = 60;
    // 0 none, 1 12-hour, 2 24-hour, 3 the page language's (12-hour for English)
    int clock = 3;
    QString title = defaultTitle();
    int titleAlignment = Qt::AlignLeft; // AlignLeft, AlignCenter or AlignRight

    QString locale; // the page language's locale name; empty follows the application's
    QStringList calendarFiles; // iCalendar files whose events the pages show
    QStringList holidays; // country or state codes ("DE-BY") whose holidays the pages show
    // the kinds of holiday shown, names of HolidayTables::typeNames()
    QStringList holidayTypes = { QStringLiteral("public") };
    bool moon = false; // symbols of the moon's principal phases on the days they fall on
    bool creditLine = true; // the line under each page naming the application
    QString timeZone; // IANA name the events' times are shown in; empty is the machine's

    PageTheme::Name theme = PageTheme::Name::Classic;
    QColor accent = PageTheme::defaultAccent(); // the colour theme's title bars and marks
    QString wordsFont; // family of the page's words; empty is defaultWordsFont()
    QString numbersFont; // family of the small calendars' and day page's numbers

    static QString defaultWordsFont() { return QStringLiteral("Blue Highway"); }
    static QString defaultNumbersFont() { return QStringLiteral("Monaco"); }
    // A linked planner's notes pages, its tab strip and the writing hand its navigation
    // keeps clear of.
    NotesStyle notesStyle = NotesStyle::PlainLined;
    TabSide tabs = TabSide::Right;
    bool leftHanded = false;
    // The linked planner's sections as the command line's --planner list takes them; empty
    // until one is chosen, when the designer offers year, month, week and day pages.
    QString planner;

    // The notes pages' title when none is given, in the application's language.
    static QString defaultTitle() { return tr("Title"); }

    // The content rectangle in millimetres, its left edge at the outer margin.
    QRectF marginRectMm() const
    {
        return QRectF(outerMm, topMm, pageMm.width() - outerMm - innerMm,
                      pageMm.height() - topMm - bottomMm);
    }
    // Sets the margins from a content rectangle on the page, its left edge at the outer margin.
    void setMarginRectMm(const QRectF &content)
    {
        outerMm = content.x();
        topMm = content.y();
        innerMm = pageMm.width() - content.x() - content.width();
        bottomMm = pageMm.height() - content.y() - content.height();
    }

    // Sets the page size, keeping the content rectangle where it is (the margins change).
    void setPageSizeKeepingContent(const QSizeF &size)
    {
        const QRectF content = marginRectMm();
        pageMm = size;
        setMarginRectMm(content);
    }

    // Takes day (1 Monday to 7 Sunday) as the first day of the week; any other number is
    // refused, leaving the week start as it was.
    bool setWeekStart(int day)
    {
        if (day < Qt::Monday || day > Qt::Sunday)
            return false;
        weekStart = Qt::DayOfWeek(day);
        return true;
    }

    bool operator==(const PageSettings &other) const;
    bool operator!=(const PageSettings &other) const { return !(*this == other); }
};

class EventCalendar;

// Reads the settings' calendar files into calendar, in their time zone; the message of the
// first file that cannot be read (naming it), or an empty text.
QString loadEventCalendar(const PageSettings &settings, EventCalendar &calendar);

#endif // PAGESETTINGS_H
