// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLANNERSECTIONS_H
#define PLANNERSECTIONS_H

#include <QCoreApplication>
#include <QString>

#include <vector>

// A planner section asked for: a template (or the cover, the quarters or a collection), how
// many notes pages each of its steps gets, and a collection's pages and name.
struct SectionRequest
{
    int templateNumber = 0;
    int notesPerStep = 0;
    int pages = 0;
    QString name {};

    friend bool operator==(const SectionRequest &a, const SectionRequest &b)
    {
        return a.templateNumber == b.templateNumber && a.notesPerStep == b.notesPerStep
                && a.pages == b.pages && a.name == b.name;
    }
    friend bool operator!=(const SectionRequest &a, const SectionRequest &b) { return !(a == b); }
};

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

    // The number a section request gives for the planner's cover, one page dated on the
    // range's first day.
    static constexpr int coverNumber = -1;
    // The number a section request gives for the quarter pages: one for each calendar
    // quarter the range touches, dated on its first day.
    static constexpr int quarterNumber = -2;
    // The number a section request gives for a collection of request.pages notes pages in
    // the engine's notes style (plain lines without one), numbered from 1, after index pages
    // with a line for each.
    static constexpr int collectionNumber = -3;
};

#endif // PLANNERSECTIONS_H
