// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/plannersections.h"

#include "settings/templatetable.h"

#include <QStringList>

namespace {

bool taken(const std::vector<SectionRequest> &sections, int number)
{
    for (const SectionRequest &section : sections) {
        if (section.templateNumber == number)
            return true;
    }
    return false;
}

} // namespace

// At most one calendar section per span, so at most four calendar numbers, each followed by
// at most one notes:N; the other items as often as their messages say.
QString PlannerSections::read(const QString &list, std::vector<SectionRequest> &sections)
{
    sections.clear();
    const QStringList parts = list.split(QLatin1Char(','));
    bool spanTaken[4] = {};
    int collections = 0;
    for (const QString &part : parts) {
        const QString item = part.trimmed();
        if (item == coverItem) {
            if (taken(sections, PlannerSections::coverNumber))
                return tr("at most one cover");
            sections.push_back({ PlannerSections::coverNumber, 0 });
            continue;
        }
        if (item == quarterItem) {
            if (taken(sections, PlannerSections::quarterNumber))
                return tr("at most one quarter section");
            sections.push_back({ PlannerSections::quarterNumber, 0 });
            continue;
        }
        if (item.startsWith(indexPrefix)) {
            // The name is all after the count's colon, so that it may hold colons itself.
            const QString rest = item.mid(indexPrefix.size());
            const qsizetype colon = rest.indexOf(QLatin1Char(':'));
            bool ok = false;
            const int count = rest.left(colon).toInt(&ok);
            const QString name = colon < 0 ? QString() : rest.mid(colon + 1).trimmed();
            if (!ok || count < 1 || count > mostCollectionPages || (colon >= 0 && name.isEmpty())
                || ++collections > mostCollections)
                return tr("index:N or index:N:Name, a collection of N notes pages (N from 1 to "
                          "%1), at most %2 collections, e.g. index:50:Projects")
                        .arg(mostCollectionPages)
                        .arg(mostCollections);
            sections.push_back({ PlannerSections::collectionNumber, 0, count, name });
            continue;
        }
        if (item.startsWith(notesPrefix)) {
            bool ok = false;
            const int count = item.mid(notesPrefix.size()).toInt(&ok);
            const TemplateEntry *owner
                    = sections.empty() ? nullptr : findTemplate(sections.back().templateNumber);
            if (!ok || count < 1 || count > mostNotesPerStep || !owner
                || owner->family != TemplateFamily::Calendars || sections.back().notesPerStep > 0)
                return tr("notes:N after a template number, N from 1 to %1, e.g. "
                          "30,20,10,0,notes:2")
                        .arg(mostNotesPerStep);
            sections.back().notesPerStep = count;
            continue;
        }
        bool ok = false;
        const int number = item.toInt(&ok);
        const TemplateEntry *entry = ok ? findTemplate(number) : nullptr;
        if (!entry)
            return tr("template numbers, cover, quarter, notes:N or index:N separated by "
                      "commas, e.g. cover,30,quarter,20,50,10,0 (see --list-templates)");
        if (entry->family == TemplateFamily::Calendars) {
            if (spanTaken[spanIndex(entry->span)])
                return tr("at most one calendar template for each span (day, week, month, "
                          "year)");
            spanTaken[spanIndex(entry->span)] = true;
        } else if (entry->family != TemplateFamily::Notes && taken(sections, number)) {
            return tr("each checklist and chart at most once");
        }
        sections.push_back({ number, 0 });
    }
    return QString();
}

QString PlannerSections::text(const std::vector<SectionRequest> &sections)
{
    QStringList items;
    for (const SectionRequest &section : sections) {
        switch (section.templateNumber) {
        case PlannerSections::coverNumber:
            items << coverItem;
            continue;
        case PlannerSections::quarterNumber:
            items << quarterItem;
            continue;
        case PlannerSections::collectionNumber:
            items << (section.name.isEmpty()
                              ? QStringLiteral("index:%1").arg(section.pages)
                              : QStringLiteral("index:%1:%2").arg(section.pages).arg(section.name));
            continue;
        default:
            break;
        }
        items << QString::number(section.templateNumber);
        if (section.notesPerStep > 0)
            items << QStringLiteral("notes:%1").arg(section.notesPerStep);
    }
    return items.join(QLatin1Char(','));
}
