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
        date = nextStep(date, engine.pageSpanValue());
    } while (date.isValid() && date <= stop);
    return plan;
}

PagePlan PagePlan::forStep(const PageEngine &engine, int templateNumber, const QDate &date)
{
    PagePlan plan;
    plan.addStep(engine, templateNumber, date, 0);
    return plan;
}

QDate PagePlan::nextStep(const QDate &date, int span)
{
    switch (span) {
    case 1:
        return date.addDays(7);
    case 2:
        return date.addMonths(1);
    case 3:
        return date.addYears(1);
    default:
        return date.addDays(1);
    }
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
