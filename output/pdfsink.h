// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PDFSINK_H
#define PDFSINK_H

#include "output/pagesink.h"
#include "output/pdffile.h"

// One PDF file holding every page of the plan, one PDF page per plan page.
class PdfSink : public PageSink
{
public:
    explicit PdfSink(const QString &fileName);
    ~PdfSink() override;

    bool open(const PageEngine &engine, const PagePlan &plan) override;
    bool drawPage(PageEngine &engine, const PagePlan &plan, int index) override;
    bool finish() override;
    void discard() override;
    qint64 bytesWritten() const override { return file.bytesWritten(); }
    QByteArray outputFolder() const override { return file.folder(); }
    QString outputName() const override { return file.fileName(); }

private:
    bool failed();

    PdfFile file;
};

#endif // PDFSINK_H
