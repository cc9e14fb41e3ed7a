#include "canvas/pageengine.h"

#include "canvas/pagelanguage.h"
#include "canvas/painting.h"
#include "canvas/templatetable.h"
#include "output/pageplan.h"

#include <QPainter>

namespace {

// The web address at the end of every page's credit line.
const QString creditAddress = QStringLiteral("https://tessarays.example.org");

} // namespace

PageEngine::PageEngine()
{
    const int levels[7] = { 20, 89, 140, 179, 207, 240, 245 };
    for (int i = 0; i < 7; ++i)
        greyPalette[i] = QColor(levels[i], levels[i], levels[i], 255);
    titleText = tr("Title");
}

QString PageEngine::tr(const char *sourceText, const char *disambiguation, int n)
{
    if (const PageLanguage *active = PageLanguage::active())
        return active->translate("PageEngine", sourceText, disambiguation, n);
    return QCoreApplication::translate("PageEngine", sourceText, disambiguation, n);
}

void PageEngine::setPageLanguage(std::shared_ptr<const PageLanguage> pageLanguage)
{
    language = std::move(pageLanguage);
}

void PageEngine::setPageSpan(int span)
{
    pageSpan = span;
}

void PageEngine::setTitleAlignment(int flags)
{
    titleAlignment = flags;
}

QString PageEngine::text() const
{
    return titleText;
}

void PageEngine::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    firstDayOfWeek = (day >= Qt::Monday && day <= Qt::Sunday) ? int(day) : int(Qt::Monday);
}

void PageEngine::setMarginSize(const QRectF &marginsMm)
{
    marginRect = QRectF(marginsMm.x() * dotsPerMm, marginsMm.y() * dotsPerMm,
                        marginsMm.width() * dotsPerMm, marginsMm.height() * dotsPerMm);
}

void PageEngine::setPageSize(const QRectF &pageMm)
{
    pageRect = QRectF(pageMm.x() * dotsPerMm, pageMm.y() * dotsPerMm,
                      pageMm.width() * dotsPerMm, pageMm.height() * dotsPerMm);
}

void PageEngine::setPenWidth(int value)
{
    penWidth = value / 10.0;
}

void PageEngine::setTemplate(int number)
{
    templateNumber = number;
}

void PageEngine::setLineSpacing(qreal spacing)
{
    lineSpacing = spacing;
    lineSpacingDots = spacing * dotsPerMm;
}

void PageEngine::stopDateChanged(const QDate &date)
{
    stopDate = date;
}

void PageEngine::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    currentDate = date;
    QDate gridStart(date.year(), date.month(), 1);
    while (gridStart.dayOfWeek() != firstDayOfWeek)
        gridStart = gridStart.addDays(-1);
    for (int w = 0; w < 6; ++w) {
        for (int d = 0; d < 7; ++d)
            monthGrid[d][w] = gridStart.addDays(7 * w + d);
    }
    for (int w = 0; w < 54; ++w) {
        for (int d = 0; d < 7; ++d)
            yearGrid[d][w] = gridStart.addDays(7 * w + d);
    }
}

void PageEngine::startDateChanged(const QDate &date)
{
    startDate = date;
}

void PageEngine::apptTimeTypeChanged(int type)
{
    apptTimeType = type;
}

void PageEngine::firstApptTimeChanged(const QTime &time)
{
    firstApptTime = time;
}

void PageEngine::setText(const QString &text)
{
    titleText = printableText(text);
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
        return (days / 7) % 2 == 0;
    case SideRule::MonthParity:
        return (date.month() - startDate.month()) % 2 == 0;
    case SideRule::Left:
    case SideRule::None:
        break;
    }
    return true;
}

void PageEngine::templateDispatcher(int number, int outputKind, QPainter &painter,
                                    const std::function<void()> &nextPage)
{
    const PagePlan plan = PagePlan::forStep(*this, number, currentDate);
    const bool screen = outputKind == ScreenOutput;
    for (int i = 0; i < plan.size(); ++i) {
        if (i > 0 && screen)
            painter.translate(pageRect.width(), 0);
        else if (i > 0 && nextPage)
            nextPage();
        drawPlannedPage(plan.at(i), painter);
    }
    if (screen && plan.size() > 1)
        painter.translate(-pageRect.width(), 0);
}

void PageEngine::drawPlannedPage(const PlannedPage &page, QPainter &painter)
{
    const PageLanguage::Scope scope(language.get());
    if (page.date != currentDate)
        setDate(page.date);
    if (linkCollector)
        toPageDots = painter.combinedTransform().inverted();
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
    painter.setFont(QFont(QStringLiteral("Blue Highway")));
    drawFittedText(QRectF(marginRect.x(), marginRect.y(), marginRect.width(), lineSpacingDots),
                   tr("Not yet"), painter, flagsLeft, 0.9);
}

void PageEngine::drawCreditLine(QPainter &painter)
{
    QFont font(QStringLiteral("Blue Highway"));
    QPen pen(QBrush { greyPalette[0] }, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QBrush brush(greyPalette[0], Qt::NoBrush);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.setFont(font);
    const QRectF rect(pageRect.x(), marginRect.y() + marginRect.height(), pageRect.width(),
                      0.25 * (marginRect.y() - pageRect.y()));
    drawFittedText(rect,
                   tr("This template was created with the Quorvel Tessaray application -- "
                      "Available free at ")
                           + creditAddress + QLatin1Char('.'),
                   painter, Qt::AlignHCenter | Qt::AlignBottom, 0.8);
}
