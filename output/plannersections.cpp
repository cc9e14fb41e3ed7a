#include "output/plannersections.h"

#include "canvas/templatetable.h"

#include <QStringList>

// At most one section per span, so the list is at most four numbers long, each number
// followed by at most one notes:N.
QString PlannerSections::read(const QString &list, std::vector<SectionRequest> &sections)
{
    sections.clear();
    const QStringList parts = list.split(QLatin1Char(','));
    bool spanTaken[4] = {};
    for (const QString &part : parts) {
        const QString item = part.trimmed();
        if (item == QLatin1String("cover")) {
            for (const SectionRequest &taken : sections) {
                if (taken.templateNumber == PagePlan::coverNumber)
                    return tr("at most one cover");
            }
            sections.push_back({ PagePlan::coverNumber, 0 });
            continue;
        }
        if (item.startsWith(QLatin1String("notes:"))) {
            bool ok = false;
            const int count = item.mid(6).toInt(&ok);
            if (!ok || count < 1 || count > mostNotesPerStep || sections.empty()
                || sections.back().notesPerStep > 0
                || sections.back().templateNumber == PagePlan::coverNumber)
                return tr("notes:N after a template number, N from 1 to %1, e.g. "
                          "30,20,10,0,notes:2")
                        .arg(mostNotesPerStep);
            sections.back().notesPerStep = count;
            continue;
        }
        bool ok = false;
        const int number = item.toInt(&ok);
        const TemplateEntry *entry = ok ? findTemplate(number) : nullptr;
        if (!entry || entry->family != TemplateFamily::Calendars || !entry->first)
            return tr("calendar template numbers separated by commas, e.g. 30,20,10,0 (see "
                      "--list-templates)");
        if (spanTaken[spanIndex(entry->span)])
            return tr("at most one template for each span (day, week, month, year)");
        spanTaken[spanIndex(entry->span)] = true;
        sections.push_back({ number, 0 });
    }
    return QString();
}

QString PlannerSections::text(const std::vector<SectionRequest> &sections)
{
    QStringList items;
    for (const SectionRequest &section : sections) {
        if (section.templateNumber == PagePlan::coverNumber) {
            items << QStringLiteral("cover");
            continue;
        }
        items << QString::number(section.templateNumber);
        if (section.notesPerStep > 0)
            items << QStringLiteral("notes:%1").arg(section.notesPerStep);
    }
    return items.join(QLatin1Char(','));
}
