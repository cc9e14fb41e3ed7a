#include "output/pageplan.h"

#include "canvas/pageengine.h"

PagePlan PagePlan::forRange(const PageEngine &engine)
{
    PagePlan plan;
    const QDate stop = engine.rangeStop();
    QDate date = engine.rangeStart();
    int step = 0;
    do {
        plan.addStep(engine, engine.currentTemplate(), date, step++);
        date = nextStep(date, spanAt(engine.pageSpanValue()));
    } while (date.isValid() && date <= stop);
    return plan;
}

PagePlan PagePlan::forStep(const PageEngine &engine, int templateNumber, const QDate &date)
{
    PagePlan plan;
    plan.addStep(engine, templateNumber, date, 0);
    return plan;
}

PagePlan PagePlan::forSections(const PageEngine &engine, const std::vector<int> &templateNumbers)
{
    PagePlan plan;
    for (const int number : templateNumbers) {
        const Span span = defaultSpan(number);
        PageSettings settings = engine.settings();
        settings.span = span;
        settings.templateNumber = number;
        settings.from = alignedDate(engine.rangeStart(), span, engine.weekStart());
        settings.to = alignedDate(engine.rangeStop(), span, engine.weekStart());
        PageEngine sectionEngine = engine;
        sectionEngine.setSettings(settings);
        const PagePlan part = forRange(sectionEngine);
        const int section = int(plan.planSections.size());
        const int firstStep = plan.steps();
        plan.planSections.push_back({ number, span, plan.size(), part.size() });
        for (PlannedPage page : part.plannedPages) {
            page.step += firstStep;
            page.section = section;
            plan.plannedPages.push_back(page);
        }
    }
    return plan;
}

QDate PagePlan::alignedDate(QDate date, Span span, int weekStart)
{
    if (span == Span::Week) {
        // At most six days back: weekStart is a day of the week.
        for (int i = 0; i < 6 && date.dayOfWeek() != weekStart; ++i)
            date = date.addDays(-1);
    } else if (span == Span::Month || span == Span::Year) {
        date = QDate(date.year(), date.month(), 1);
    }
    return date;
}

QDate PagePlan::nextStep(const QDate &date, Span span)
{
    switch (span) {
    case Span::Week:
        return date.addDays(7);
    case Span::Month:
        return date.addMonths(1);
    case Span::Year:
        return date.addYears(1);
    case Span::Day:
        break;
    }
    return date.addDays(1);
}

void PagePlan::addStep(const PageEngine &engine, int templateNumber, const QDate &date,
                       int step)
{
    const TemplateEntry *entry = findTemplate(templateNumber);
    if (!entry || !entry->first) {
        plannedPages.push_back({ date, templateNumber, nullptr, true, step });
        return;
    }
    if (entry->second) {
        plannedPages.push_back({ date, templateNumber, entry->first, true, step });
        plannedPages.push_back({ date, templateNumber, entry->second, false, step });
        return;
    }
    plannedPages.push_back(
            { date, templateNumber, entry->first, engine.leftPageOn(entry->side, date), step });
}
