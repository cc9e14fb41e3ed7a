#ifndef PRINTOPTIONS_H
#define PRINTOPTIONS_H

#include "output/printsettings.h"

#include <QCommandLineOption>
#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

class QCommandLineParser;

// The command line's print options: --duplex, --layout, --sheet, --sheet-size, --signature
// and --crop-marks.
QList<QCommandLineOption> printOptionTable();

// Reads a paper name or a size with a unit into millimetres, as --paper and --size do.
using SizeReader = std::optional<QSizeF> (*)(const QString &text);

// Reads the print options for pages of pageMm into print. An error text for bad input, for
// options the layout does not take and for pages that do not fit two to a sheet.
QString readPrintOptions(const QCommandLineParser &parser, const QSizeF &pageMm,
                         SizeReader readPaper, SizeReader readSize, PrintSettings &print);

#endif // PRINTOPTIONS_H
