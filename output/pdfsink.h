#ifndef PDFSINK_H
#define PDFSINK_H

#include "output/pagesink.h"
#include "output/safefile.h"

#include <QPainter>

#include <memory>

class QPdfWriter;

// One PDF file holding every page of the plan, one PDF page per plan page.
class PdfSink : public PageSink
{
    Q_DECLARE_TR_FUNCTIONS(PdfSink)

public:
    explicit PdfSink(const QString &fileName);
    ~PdfSink() override;

    bool open(const PageEngine &engine, const PagePlan &plan) override;
    bool drawPage(PageEngine &engine, const PagePlan &plan, int index) override;
    bool finish() override;
    void discard() override;

private:
    QString fileName;
    SafeOutputFile file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
};

#endif // PDFSINK_H
