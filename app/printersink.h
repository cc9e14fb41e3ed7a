// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRINTERSINK_H
#define PRINTERSINK_H

#include "output/sheetsink.h"

#include <QCoreApplication>
#include <QPainter>

class QPrinter;

// The sheet sides printed one per page on a printer, or shown in a print preview. The
// printer's paper is the sheet; a landscape sheet on paper set up portrait is given a quarter
// turn to fill it.
class PrinterSheetSink : public SheetSink
{
    Q_DECLARE_TR_FUNCTIONS(PrinterSheetSink)

public:
    PrinterSheetSink(QPrinter &printer, SheetPlan sheets);
    ~PrinterSheetSink() override;

    // The printer's whole paper in dots, as the printer is set up now.
    static QSizeF paperDots(const QPrinter &printer);

    bool finish() override;
    void discard() override;

protected:
    bool openSheets(const PageEngine &engine, const PagePlan &plan) override;
    bool addSide(int number, const QString &title,
                 const std::function<void(QPainter &)> &draw) override;

private:
    bool failed(const QString &reason);

    QPrinter &printer;
    QPainter painter;
};

#endif // PRINTERSINK_H
