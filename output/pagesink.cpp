#include "output/pagesink.h"

#include "canvas/pageengine.h"
#include "output/pageplan.h"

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
    }
    if (!sink.finish())
        return failed(sink);
    if (progress)
        progress(total, total);
    ExportResult result;
    result.pages = total;
    return result;
}
