// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PAGESINK_H
#define PAGESINK_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

class PageEngine;
class PagePlan;

// Where the pages of a plan go: a PDF file, an SVG series, and so on. A sink writes nothing
// the user sees until finish(): until then the previous output stays as it was.
class PageSink
{
public:
    virtual ~PageSink() = default;

    // Prepares the output for the plan's pages at the engine's page size.
    virtual bool open(const PageEngine &engine, const PagePlan &plan) = 0;
    // Draws the page of the plan at index with the engine (whose shown date it may move).
    virtual bool drawPage(PageEngine &engine, const PagePlan &plan, int index) = 0;
    // Makes the output complete and visible under its final name(s).
    virtual bool finish() = 0;
    // Drops what was written; the previous output is untouched.
    virtual void discard() = 0;

    // The bytes written so far, and the folder they go to, so that a job too large for the
    // disk can be stopped early; -1 where the sink cannot tell.
    virtual qint64 bytesWritten() const { return -1; }
    virtual QByteArray outputFolder() const { return QByteArray(); }
    // The name a failure of the whole output is reported under.
    virtual QString outputName() const { return QString(); }

    // What failed and why, after open, drawPage or finish returned false.
    QString errorFile() const { return failedFile; }
    QString errorReason() const { return failureReason; }

protected:
    bool fail(const QString &file, const QString &reason)
    {
        failedFile = file;
        failureReason = reason;
        return false;
    }

private:
    QString failedFile;
    QString failureReason;
};

// Called before each page with the pages done and the pages of the plan, and once more when
// all are done; returning false before a page cancels the export.
using ExportProgress = std::function<bool(int done, int total)>;

struct ExportResult
{
    enum Status { Complete, Cancelled, Failed };
    Status status = Complete;
    int pages = 0;
    QString failedFile;
    QString reason;
};

// Runs every page of the plan into the sink with a copy of the engine, so the caller's shown
// date stays. A cancelled or failed run leaves the previous output as it was. A long run
// whose first pages show that it clearly cannot fit the free space of its folder stops
// there.
ExportResult runPlan(const PageEngine &engine, const PagePlan &plan, PageSink &sink,
                     const ExportProgress &progress = {});

#endif // PAGESINK_H
