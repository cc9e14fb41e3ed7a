// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/plannercollection.h"

#include "settings/pagelanguage.h"
#include "canvas/painting.h"
#include "output/pageplan.h"
#include "templates/planpieces.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

QString PlannerCollection::name(const PlanSection &section)
{
    return section.name.isEmpty() ? tr("Collection") : section.name;
}

QString PlannerCollection::pageTitle(const PlanSection &section, int number)
{
    return tr("%1 %2").arg(name(section)).arg(number);
}

std::vector<QRectF> PlannerCollection::lineRects(const QRectF &m, int lines)
{
    std::vector<QRectF> rects;
    const qreal title = PagePlan::indexTitleMm * PageEngine::dotsPerMm;
    if (lines < 1 || m.height() <= title)
        return rects;
    const qreal height = (m.height() - title) / lines;
    for (int i = 0; i < lines; ++i)
        rects.emplace_back(m.x(), m.y() + title + i * height, m.width(), height);
    return rects;
}

void PlannerCollection::drawIndex(PageEngine &engine, QPainter &painter, const QString &title,
                                  int firstNumber, int count, int lines)
{
    const QRectF m = startPlainPage(engine, painter, true);
    const qreal band = 0.7 * PagePlan::indexTitleMm * PageEngine::dotsPerMm;
    engine.drawHeaderBandLeft(painter, QRectF(m.x(), m.y(), m.width(), std::min(band, m.height())),
                              title);
    const std::vector<QRectF> rows = lineRects(m, lines);
    const qreal numberWidth = 0.12 * m.width();
    const QFont words = painter.font();
    for (int i = 0; i < std::min<int>(count, int(rows.size())); ++i) {
        const QRectF &row = rows[size_t(i)];
        setPenColour(painter, engine.greys()[0]);
        painter.setFont(engine.numbersFont());
        engine.drawFittedText(QRectF(row.x(), row.y(), numberWidth, row.height()),
                              QString::number(firstNumber + i), painter, flagsLeft, 0.5);
        setPenColour(painter, engine.greys()[2]);
        drawRule(painter, row.x(), row.bottom(), row.width());
    }
    painter.setFont(words);
}

std::pair<int, int> PlannerCollection::entriesOn(const PagePlan &plan, int indexPage)
{
    const PlanSection &index = plan.sections()[size_t(plan.at(indexPage).section)];
    const PlanSection &notes = plan.sections()[size_t(index.partner)];
    const int first = (indexPage - index.firstPage) * index.linesPerPage;
    return { first + 1, std::clamp(notes.pageCount - first, 0, index.linesPerPage) };
}

int PlannerCollection::indexPageOf(const PagePlan &plan, int notesPage)
{
    const PlanSection &notes = plan.sections()[size_t(plan.at(notesPage).section)];
    const PlanSection &index = plan.sections()[size_t(notes.partner)];
    return index.firstPage + (notesPage - notes.firstPage) / index.linesPerPage;
}

QString PlannerCollection::tr(const char *sourceText, const char *disambiguation, int n)
{
    if (const PageLanguage *active = PageLanguage::active())
        return active->translate("PlannerCollection", sourceText, disambiguation, n);
    return QCoreApplication::translate("PlannerCollection", sourceText, disambiguation, n);
}

void drawCollectionIndexPage(PageEngine &engine, QPainter &painter, bool)
{
    const int lines = PagePlan::indexLines(engine.settings());
    PlannerCollection::drawIndex(engine, painter, engine.title(), 1, lines, lines);
}
