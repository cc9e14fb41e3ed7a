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

PagePlan PagePlan::forSections(const PageEngine &engine, const std::vector<int> &templateNumbers)
{
    PagePlan plan;
    for (const int number : templateNumbers) {
        const int span = defaultSpan(number);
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

QDate PagePlan::alignedDate(QDate date, int span, int weekStart)
{
    if (span == 1) {
        // At most six days back: weekStart is a day of the week.
        for (int i = 0; i < 6 && date.dayOfWeek() != weekStart; ++i)
            date = date.addDays(-1);
    } else if (span == 2 || span == 3) {
        date = QDate(date.year(), date.month(), 1);
    }
    return date;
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
