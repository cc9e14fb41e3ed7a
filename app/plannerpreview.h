// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLANNERPREVIEW_H
#define PLANNERPREVIEW_H

#include "canvas/pageengine.h"
#include "output/pageplan.h"

#include <QWidget>

#include <optional>

// A thumbnail of one page of a linked planner, drawn as the planner writes it: the page's
// content beside its tab strip.
class PlannerPreview : public QWidget
{
public:
    explicit PlannerPreview(QWidget *parent = nullptr);

    // Shows a page of plan as engine draws it; a page outside the plan shows none.
    void showPage(const PageEngine &engine, const PagePlan &plan, int page);
    void showNone();
    // The page shown, or -1.
    int shownPage() const { return page; }

    // Draws the shown page on painter set up for the whole page in dots, the content's lines
    // at least leastLineWidth dots wide.
    void drawPage(QPainter &painter, qreal leastLineWidth = 0);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<PageEngine> engine;
    PagePlan plan;
    int page = -1;
};

#endif // PLANNERPREVIEW_H
