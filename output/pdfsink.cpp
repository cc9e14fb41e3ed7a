// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/pdfsink.h"

#include "canvas/pageengine.h"
#include "output/documentinfo.h"
#include "settings/embeddedsettings.h"
#include "output/pageplan.h"
#include "settings/printsettings.h"

PdfSink::PdfSink(const QString &fileName)
    : file(fileName)
{
}

PdfSink::~PdfSink()
{
    // In a destructor this virtual call runs PdfSink's own discard(), while file still exists.
    discard();
}

bool PdfSink::open(const PageEngine &engine, const PagePlan &plan)
{
    // Dividing the page size by dots per millimetre gives the millimetres PdfFile expects.
    // failed() runs only when the open returns false, so it reads the reason straight after the
    // failure.
    return file.open(engine.page().size() / PageEngine::dotsPerMm,
                     DocumentInfo::planTitle(engine, plan),
                     DocumentInfo::planSubject(engine, plan),
                     EmbeddedSettings::json(engine.settings(), PrintSettings()))
            || failed();
}

bool PdfSink::drawPage(PageEngine &engine, const PagePlan &plan, int index)
{
    // The lambda refers to this call's arguments, so it must not be kept beyond it.
    return file.drawPage([&](QPainter &painter) {
        engine.drawPlannedPage(plan.at(index), painter);
    }) || failed();
}

bool PdfSink::finish()
{
    return file.finish() || failed();
}

void PdfSink::discard()
{
    file.discard();
}

bool PdfSink::failed()
{
    return fail(file.fileName(), file.errorReason());
}
