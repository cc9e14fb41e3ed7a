// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/pagesink.h"

#include "canvas/pageengine.h"
#include "output/pageplan.h"
#include "files/safefile.h"

namespace {

ExportResult failed(PageSink &sink)
{
    sink.discard();
    ExportResult result;
    result.status = ExportResult::Failed;
    result.failedFile = sink.errorFile();
    result.reason = sink.errorReason();
    return result;
}

// Pages a long run writes before its size is estimated from them.
constexpr int samplePages = 20;

// The reason a run of total pages clearly cannot fit, from the first samplePages; empty
// where it may. Clearly: the estimate is more than twice the room, as the first pages of a
// PDF carry its fonts and pages differ.
QString tooLarge(const PageSink &sink, int total)
{
    const qint64 written = sink.bytesWritten();
    const QByteArray folder = sink.outputFolder();
    if (written <= 0 || folder.isEmpty())
        return QString();
    const qint64 free = StagedFile::freeSpace(folder);
    if (free < 0)
        return QString();
    const double estimate = double(written) / samplePages * total;
    if (estimate <= 2.0 * double(free + written))
        return QString();
    constexpr double megabyte = 1024.0 * 1024.0;
    return QCoreApplication::translate("PageSink",
                                       "the %1 pages would take about %2 MB (estimated from "
                                       "the first %3), more than the %4 MB free there; "
                                       "nothing was replaced")
            .arg(total)
            .arg(qRound64(estimate / megabyte))
            .arg(samplePages)
            .arg(qRound64(double(free + written) / megabyte));
}

} // namespace

ExportResult runPlan(const PageEngine &engine, const PagePlan &plan, PageSink &sink,
                     const ExportProgress &progress)
{
    PageEngine pageEngine = engine;
    pageEngine.prepareEvents(plan.pages());
    if (!sink.open(pageEngine, plan))
        return failed(sink);
    const int total = plan.size();
    for (int i = 0; i < total; ++i) {
        if (progress && !progress(i, total)) {
            sink.discard();
            ExportResult result;
            result.status = ExportResult::Cancelled;
            return result;
        }
        if (!sink.drawPage(pageEngine, plan, i))
            return failed(sink);
        if (i + 1 == samplePages && total > 2 * samplePages) {
            const QString reason = tooLarge(sink, total);
            if (!reason.isEmpty()) {
                sink.discard();
                ExportResult result;
                result.status = ExportResult::Failed;
                result.failedFile = sink.outputName();
                result.reason = reason;
                return result;
            }
        }
    }
    if (!sink.finish())
        return failed(sink);
    if (progress)
        progress(total, total);
    ExportResult result;
    result.pages = total;
    return result;
}
