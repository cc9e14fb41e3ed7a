#include "output/documentinfo.h"

#include "canvas/pageengine.h"
#include "canvas/templatetable.h"
#include "output/pageplan.h"

namespace {

const QString longDate = QStringLiteral("d MMMM yyyy");

} // namespace

QString DocumentInfo::templateName(int number)
{
    const TemplateEntry *entry = findTemplate(number);
    if (!entry)
        return tr("Template %1").arg(number);
    return QCoreApplication::translate("MyWindow", entry->name);
}

QString DocumentInfo::pageTitle(const PageEngine &engine, const PlannedPage &page)
{
    return tr("%1, %2").arg(engine.formatDate(page.date, longDate),
                            templateName(page.templateNumber));
}

QString DocumentInfo::planTitle(const PageEngine &engine, const PagePlan &plan)
{
    if (plan.size() == 0)
        return templateName(engine.currentTemplate());
    const QDate first = plan.at(0).date;
    const QDate last = plan.at(plan.size() - 1).date;
    const QString name = templateName(plan.at(0).templateNumber);
    if (first == last)
        return tr("%1, %2").arg(engine.formatDate(first, longDate), name);
    return tr("%1, %2 to %3")
            .arg(name, engine.formatDate(first, longDate), engine.formatDate(last, longDate));
}

QString DocumentInfo::creator()
{
    return tr("Quorvel Tessarays %1, a designer of printable planner pages")
            .arg(QCoreApplication::applicationVersion());
}
