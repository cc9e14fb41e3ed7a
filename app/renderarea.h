#ifndef RENDERAREA_H
#define RENDERAREA_H

#include "canvas/pageengine.h"

#include <QString>
#include <QWidget>

#include <vector>

struct ExportResult;
class PagePlan;
class PageSink;

// The designer's preview: owns the page engine, forwards the panels' settings to it, paints
// the zoomed page and saves the range through the engine's page plan.
class RenderArea : public QWidget
{
    Q_OBJECT

public:
    explicit RenderArea(QWidget *parent = nullptr);

    PageEngine &engine() { return pageEngine; }
    const PageEngine &engine() const { return pageEngine; }

    void setPageSpan(int span);
    void setTitleAlignment(int flags);
    QString text() const { return pageEngine.text(); }
    qreal scale() const { return scaleFactor; }
    QSize sizeHint() const override;

Q_SIGNALS:
    // A save wrote its pages; message says how many and where.
    void saved(const QString &message);

public Q_SLOTS:
    void setFirstDayOfWeek(Qt::DayOfWeek day);
    void setMarginSize(const QRectF &marginsMm);
    void setPageSize(const QRectF &pageMm);
    void setPenWidth(int value);
    void setScale(double value);
    void setTemplate(int number);
    void setLineSpacing(qreal spacing);
    void stopDateChanged(const QDate &date);
    void setDate(const QDate &date);
    void startDateChanged(const QDate &date);
    void apptTimeTypeChanged(int type);
    void firstApptTimeChanged(const QTime &time);
    void outputPDF();
    void outputSVG();
    // Asks for a file name and saves a linked planner of the sections' templates.
    void outputLinkedPlanner(const std::vector<int> &templateNumbers);
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applySizeRule();
    // Draws the plan into the sink with a progress dialog that exists only while pages are
    // drawn, then reports a failure or the pages written.
    void save(const QString &title, const QString &progressText, PageSink &sink,
              const QString &writtenName);
    void save(const QString &title, const QString &progressText, const PagePlan &plan,
              PageSink &sink, const QString &writtenName);

    PageEngine pageEngine;
    qreal scaleFactor = 25.0;
    QString lastFolder;
};

#endif // RENDERAREA_H
