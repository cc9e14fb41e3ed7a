#include "output/pdfsink.h"

#include "canvas/pageengine.h"
#include "output/documentinfo.h"
#include "output/pageplan.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

PdfSink::PdfSink(const QString &fileName) : fileName(fileName), file(fileName) { }

PdfSink::~PdfSink()
{
    discard();
}

bool PdfSink::open(const PageEngine &engine, const PagePlan &plan)
{
    if (!file.open())
        return fail(fileName, file.errorString());
    writer = std::make_unique<QPdfWriter>(file.device());
    writer->setResolution(1200);
    writer->setTitle(DocumentInfo::planTitle(engine, plan));
    writer->setCreator(DocumentInfo::creator());
    const QSizeF pageMm = engine.page().size() / PageEngine::dotsPerMm;
    writer->setPageLayout(QPageLayout(
            QPageSize(pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()));
    if (!painter.begin(writer.get()))
        return fail(fileName, tr("the PDF writer could not start"));
    return true;
}

bool PdfSink::drawPage(PageEngine &engine, const PagePlan &plan, int index)
{
    if (index > 0 && !writer->newPage())
        return fail(fileName, tr("the PDF writer could not start a new page"));
    engine.drawPlannedPage(plan.at(index), painter);
    if (!painter.isActive())
        return fail(fileName, tr("the PDF writer stopped"));
    return true;
}

bool PdfSink::finish()
{
    if (!painter.end())
        return fail(fileName, tr("the PDF writer could not finish the file"));
    writer.reset();
    if (!file.commit())
        return fail(fileName, file.errorString());
    return true;
}

void PdfSink::discard()
{
    if (painter.isActive())
        painter.end();
    writer.reset();
    file.cancel();
}
