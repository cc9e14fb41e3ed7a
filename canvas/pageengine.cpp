// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"

#include "settings/pagelanguage.h"
#include "settings/pagetables.h"
#include "canvas/painting.h"
#include "settings/templatetable.h"
#include "canvas/plannedpage.h"

#include <QPainter>

#include <algorithm>


PageEngine::PageEngine()
{
    // Fills the fields derived from the settings, such as the rectangles, palette and clock, so
    // that they hold values before a caller sets its own.
    setSettings(PageSettings());
}

// Takes the text from the active page language, else from the application's translators. A count
// in n picks the plural form, as for "+%n more" in the event lines.
QString PageEngine::tr(const char *sourceText, const char *disambiguation, int n)
{
    if (const PageLanguage *active = PageLanguage::active())
        return active->translate("PageEngine", sourceText, disambiguation, n);
    return QCoreApplication::translate("PageEngine", sourceText, disambiguation, n);
}

QString PageEngine::translateIn(const char *context, const char *sourceText)
{
    // -1 means that the text has no count.
    if (const PageLanguage *active = PageLanguage::active())
        return active->translate(context, sourceText, nullptr, -1);
    return QCoreApplication::translate(context, sourceText);
}

// Compares the title as it was set, so a typed title equal to the default is translated too. Any
// other comes in the printable form, which text() returns in every case.
QString PageEngine::title() const
{
    // The start-up title is a word of the application's language: a page shows it in its own.
    if (current.title == PageSettings::defaultTitle())
        return tr("Title");
    return titleText;
}

QFont PageEngine::wordsFont() const
{
    return QFont(current.wordsFont.isEmpty() ? PageSettings::defaultWordsFont()
                                             : current.wordsFont);
}

QFont PageEngine::numbersFont() const
{
    return QFont(current.numbersFont.isEmpty() ? PageSettings::defaultNumbersFont()
                                               : current.numbersFont);
}

void PageEngine::setPageLanguage(std::shared_ptr<const PageLanguage> pageLanguage)
{
    language = std::move(pageLanguage);
    // Clock 3 follows the language, so it is worked out again whenever the language changes.
    apptTimeType = current.clock == 3 ? languageClock() : current.clock;
}

void PageEngine::setSettings(const PageSettings &settings)
{
    // Compared before current is overwritten. With an unchanged locale the language stays,
    // including one given through setPageLanguage.
    const bool newLanguage = settings.locale != current.locale;
    current = settings;
    // buildDateGrids steps back until it meets this weekday; a value outside Monday to Sunday
    // would keep it looping forever.
    if (current.weekStart < Qt::Monday || current.weekStart > Qt::Sunday)
        current.weekStart = Qt::Monday;
    pageSpan = spanIndex(current.span);
    startDate = current.from;
    stopDate = current.to;
    firstApptTime = current.firstAppointment;
    firstDayOfWeek = current.weekStart;
    pageTheme = PageTheme::of(current.theme, current.accent);
    greyPalette = pageTheme.greys();
    // The setting counts tenths: 5 with a pen scale of 1 gives 0.5. The theme must be chosen
    // before this line.
    penWidth = current.penWidth / 10.0 * pageTheme.penScale;
    lineSpacing = current.spacingMm;
    lineSpacingDots = current.spacingMm * dotsPerMm;
    pageRect = QRectF(0, 0, current.pageMm.width() * dotsPerMm,
                      current.pageMm.height() * dotsPerMm);
    const QRectF content = current.marginRectMm();
    marginRect = QRectF(content.x() * dotsPerMm, content.y() * dotsPerMm,
                        content.width() * dotsPerMm, content.height() * dotsPerMm);
    titleText = printableText(current.title);
    titleAlignment = current.titleAlignment;
    templateNumber = current.templateNumber;
    if (newLanguage) {
        const std::optional<QLocale> locale = knownLocale(current.locale);
        language = current.locale.isEmpty() || !locale
                ? nullptr
                : PageLanguage::load(*locale, QCoreApplication::applicationDirPath());
    }
    // Must follow the language block, since languageClock reads the language just loaded or
    // cleared.
    apptTimeType = current.clock == 3 ? languageClock() : current.clock;
    if (!currentDate.isValid())
        currentDate = startDate;
    // Needed even when the date stays the same, because the first day of the week may have
    // changed.
    buildDateGrids();
}

// Returns 1 for a 12-hour clock and 2 for a 24-hour one. English gives 1 whatever its country; for
// others a short format such as "h:mm AP" gives 1 and "HH:mm" gives 2.
int PageEngine::languageClock() const
{
    const QLocale locale = language ? language->locale() : QLocale();
    // Without a language (the C locale of a bare system) the pages keep their 12-hour clock.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return 1;
    return locale.timeFormat(QLocale::ShortFormat).contains(QLatin1String("ap"),
                                                            Qt::CaseInsensitive)
            ? 1
            : 2;
}

QString PageEngine::text() const
{
    return titleText;
}

void PageEngine::setDate(const QDate &date)
{
    // An invalid date is ignored: the date and grids set before stay in use.
    if (!date.isValid())
        return;
    currentDate = date;
    buildDateGrids();
}

void PageEngine::buildDateGrids()
{
    if (!currentDate.isValid())
        return;
    QDate gridStart(currentDate.year(), currentDate.month(), 1);
    // Goes back at most six days. For May 2024 with weeks from Monday, 1 May is a Wednesday, so
    // the grid starts on 29 April.
    while (gridStart.dayOfWeek() != firstDayOfWeek)
        gridStart = gridStart.addDays(-1);
    // Six weeks hold any month: at most 6 days before it and 31 in it make 37 of the 42 cells. The
    // weekday is the first index, the week the second.
    for (int w = 0; w < 6; ++w) {
        for (int d = 0; d < 7; ++d)
            monthGrid[d][w] = gridStart.addDays(7 * w + d);
    }
    // Starts at the current month, not at January. Up to 6 leading days and a leap year's 366 make
    // 372, one more than 53 weeks hold.
    for (int w = 0; w < 54; ++w) {
        for (int d = 0; d < 7; ++d)
            yearGrid[d][w] = gridStart.addDays(7 * w + d);
    }
}

bool PageEngine::leftPageFor(SideRule side) const
{
    return leftPageOn(side, currentDate);
}

bool PageEngine::leftPageOn(SideRule side, const QDate &date) const
{
    // Distances count from the start of the export range, so exported pages alternate
    // starting with a left-hand page.
    const qint64 days = startDate.daysTo(date);
    switch (side) {
    case SideRule::Right:
        return false;
    case SideRule::DaysParity:
        return days % 2 == 0;
    case SideRule::WeekParity:
        // Whole weeks since the start: days 0 to 6 give a left page, days 7 to 13 a right one.
        return (days / 7) % 2 == 0;
    case SideRule::MonthParity:
        // The year can be left out because twelve months are even: from November to February is -9
        // here and 3 in truth, both odd.
        return (date.month() - startDate.month()) % 2 == 0;
    case SideRule::Left:
    case SideRule::None:
        break;
    }
    return true;
}

void PageEngine::drawPlannedPage(const PlannedPage &page, QPainter &painter)
{
    // Opened first and held until the return, so that the page's texts and the credit line share
    // the page's language.
    const PageLanguage::Scope scope(language.get());
    if (page.date != currentDate)
        setDate(page.date);
    // Taken before the routine can change the transform; it maps device positions back to page
    // dots.
    if (linkCollector)
        toPageDots = painter.combinedTransform().inverted();
    // eventsOn only looks up occurrences and does not expand the calendar, so the dates must be
    // covered before the routine runs.
    coverEvents(page.templateNumber, page.date);
    if (page.routine)
        page.routine(*this, painter, page.leftPage);
    else
        drawPlaceholderPage(painter);
    drawCreditLine(painter);
}

void PageEngine::drawPlaceholderPage(QPainter &painter)
{
    QPen pen = paintPageWhite(painter);
    pen.setColor(greyPalette[0]);
    painter.setPen(pen);
    painter.setBrush(QBrush(greyPalette[0], Qt::NoBrush));
    painter.setFont(wordsFont());
    drawFittedText(QRectF(marginRect.x(), marginRect.y(), marginRect.width(), lineSpacingDots),
                   tr("Not yet"), painter, flagsLeft, 0.9);
}

// The address is fixed when the program is built; if it is empty, drawCreditLine uses a sentence
// without it.
QString PageEngine::homepage()
{
    return QStringLiteral(TESSARAYS_HOMEPAGE);
}

QRectF PageEngine::creditLineRect() const
{
    const qreal top = marginRect.y() + marginRect.height();
    // A tablet's screen edge keeps its margin free of the credit line as of the content.
    const DevicePaper *device = devicePaperNamed(current.paper);
    const qreal bottom = pageRect.bottom() - (device ? device->bottomMm * dotsPerMm : 0);
    // A quarter of the top margin, or less if the space below the content is smaller: a margin of
    // 400 dots with 60 free below gives 60.
    const qreal height = std::min(0.25 * (marginRect.y() - pageRect.y()), bottom - top);
    // A device edge deeper than the bottom margin would make the height negative; at 0
    // drawFittedText draws nothing.
    return QRectF(pageRect.x(), top, pageRect.width(), std::max<qreal>(0, height));
}

void PageEngine::drawCreditLine(QPainter &painter)
{
    if (!current.creditLine)
        return;
    // The page routine may leave any pen, brush and font behind, so the line sets its own.
    QFont font = wordsFont();
    QPen pen(QBrush { greyPalette[0] }, lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QBrush brush(greyPalette[0], Qt::NoBrush);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.setFont(font);
    const QString address = homepage();
    drawFittedText(creditLineRect(),
                   address.isEmpty()
                           ? tr("This template was created with the Quorvel Tessaray application.")
                           : tr("This template was created with the Quorvel Tessaray application "
                                "-- Available free at ")
                                   + address + QLatin1Char('.'),
                   painter, Qt::AlignHCenter | Qt::AlignBottom, 0.8);
}
