// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLANNERREFRESH_H
#define PLANNERREFRESH_H

#include "settings/settingsoptions.h"
#include "output/pagesink.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class PageEngine;
class PagePlan;
struct PrintSettings;

// A PDF this program wrote, perhaps written in since, read so that a new file can take its
// place: the new file has the same pages at the same places (pages may only be added at the
// end), and the markup annotations of the old one (ink, highlights, notes, shapes, stamps)
// are carried over to the page with the same label. Handwriting kept beside the file by page
// number then stays on its page too.
class PlannerRefresh
{
    Q_DECLARE_TR_FUNCTIONS(PlannerRefresh)

public:
    PlannerRefresh();
    ~PlannerRefresh();

    // Reads the old file: its settings, its pages' labels and its annotations; the reason
    // when it cannot be refreshed, else an empty text.
    QString read(const QString &oldFile);

    QString fileName() const;
    // The settings the old file was made with, as options.
    const OptionValues &settings() const;
    int pageCount() const;
    // The markup annotations the old file holds, which a refresh carries over.
    int annotationCount() const;

    // The options a refresh may change: what prints on the pages without moving them.
    static const QStringList &changeableKeys();
    // The old file's settings with the values of given for the options a refresh may change,
    // its last day only when given's is later.
    OptionValues refreshedSettings(const OptionValues &given) const;
    // The plan the engine's settings give: its planner's sections, or the pages of its range.
    static PagePlan planOf(const PageEngine &engine);

    // Whether the pages of plan (drawn by engine, put on paper as print says) keep every page
    // of the old file in its place: the message naming the first page that would move, else
    // an empty text.
    QString check(const PageEngine &engine, const PagePlan &plan,
                  const PrintSettings &print) const;
    // The options whose values differ between the old file's settings and these, by name.
    QStringList changedKeys(const PageEngine &engine, const PrintSettings &print) const;

    // What carry() did.
    struct Carried
    {
        int annotations = 0; // copied to the new file
        int withoutPage = 0; // left out: the new file has no page with their label
    };

    // Writes the pages of plan, drawn by engine, to target (which may be the old file) with
    // the old file's annotations carried over, in full or not at all.
    ExportResult write(const PageEngine &engine, const PagePlan &plan, const QString &target,
                       Carried *carried, const ExportProgress &progress = {}) const;

    // Copies the old file's markup annotations into the PDF written, newly made for the same
    // pages, and writes the result to target (which may be the old file), in full or not at
    // all; the reason when it fails, else an empty text.
    QString carry(const QString &written, const QString &target, Carried *carried) const;

    // The name of each page of a plan as a refresh compares them: the page label of a
    // planner, the date and template of other pages.
    static QStringList pageNames(const PageEngine &engine, const PagePlan &plan);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

#endif // PLANNERREFRESH_H
