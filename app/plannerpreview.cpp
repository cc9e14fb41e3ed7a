// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plannerpreview.h"

#include "output/plannerlinks.h"
#include "output/plannertabs.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The thumbnail's longer side, in pixels.
constexpr int thumbnailPixels = 280;

} // namespace

PlannerPreview::PlannerPreview(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PlannerPreview::showPage(const PageEngine &pageEngine, const PagePlan &pagePlan, int index)
{
    if (index < 0 || index >= pagePlan.size()) {
        showNone();
        return;
    }
    engine = pageEngine;
    plan = pagePlan;
    page = index;
    update();
}

void PlannerPreview::showNone()
{
    engine.reset();
    plan = PagePlan();
    page = -1;
    update();
}

QSize PlannerPreview::sizeHint() const
{
    return QSize(thumbnailPixels * 3 / 4, thumbnailPixels);
}

void PlannerPreview::drawPage(QPainter &painter, qreal leastLineWidth)
{
    if (!engine || page < 0)
        return;
    const PlannerIndex index(plan);
    const PlannerTabs tabs(plan, index, engine->settings());
    const PlannedPage &planned = plan.at(page);
    PageEngine content = *engine;
    content.setSettings(tabs.notesPageSettings(page, engine->pageLanguage().get())
                                .value_or(tabs.contentSettings()));
    content.setLeastLineWidth(leastLineWidth);
    painter.fillRect(engine->page(), Qt::white);
    painter.save();
    painter.translate(tabs.contentOffset());
    content.drawPlannedPage(planned, painter);
    painter.restore();
    std::vector<ReportedLink> links;
    tabs.draw(*engine, painter, page, &links);
}

void PlannerPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!engine || page < 0)
        return;
    const QSizeF dots = engine->page().size();
    if (dots.isEmpty())
        return;
    const qreal scale = std::min(width() / dots.width(), height() / dots.height());
    painter.translate((width() - dots.width() * scale) / 2, (height() - dots.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every line at least one pixel wide, as in the designer's preview.
    drawPage(painter, 1 / scale);
    painter.setPen(QPen(palette().windowText(), 1 / scale));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(engine->page());
}
