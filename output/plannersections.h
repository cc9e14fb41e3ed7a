#ifndef PLANNERSECTIONS_H
#define PLANNERSECTIONS_H

#include "output/pageplan.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// The text form of a linked planner's sections, as the command line's --planner takes it and
// settings files keep it: items separated by commas, e.g.
// "cover,30,quarter,20,50,10,0,notes:2,index:50:Projects". A collection's name holds no comma
// and is kept without the spaces around it.
class PlannerSections
{
    Q_DECLARE_TR_FUNCTIONS(PlannerSections)

public:
    // Reads list into sections. Returns an empty string when the list is sound, else a
    // sentence saying what the list may hold (sections are then left as far as they were read).
    static QString read(const QString &list, std::vector<SectionRequest> &sections);
    // The list that read() turns into sections.
    static QString text(const std::vector<SectionRequest> &sections);

    // The items other than template numbers: the cover, the quarter pages, notes:N after a
    // template and index:N[:Name] for a collection.
    static constexpr QLatin1String coverItem { "cover" };
    static constexpr QLatin1String quarterItem { "quarter" };
    static constexpr QLatin1String notesPrefix { "notes:" };
    static constexpr QLatin1String indexPrefix { "index:" };

    // The most notes pages a step of a section can have.
    static constexpr int mostNotesPerStep = 20;
    // The most notes pages of a collection, and the most collections of a planner: each
    // collection has its tab on the strip.
    static constexpr int mostCollectionPages = 1000;
    static constexpr int mostCollections = 4;
};

#endif // PLANNERSECTIONS_H
