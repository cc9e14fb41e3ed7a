#include "cli/printoptions.h"

#include "cli/batchexport.h"

#include <QCommandLineParser>

namespace {

QString value(const QCommandLineParser &parser, const char *option)
{
    return parser.value(QString::fromLatin1(option));
}

bool isSet(const QCommandLineParser &parser, const char *option)
{
    return parser.isSet(QString::fromLatin1(option));
}

QString badValue(const QCommandLineParser &parser, const char *option, const QString &allowed)
{
    return BatchExport::tr("invalid value '%1' for --%2; allowed: %3")
            .arg(value(parser, option), QString::fromLatin1(option), allowed);
}

QString standardSheetNames()
{
    QStringList names;
    for (const StandardSheet &sheet : standardSheets())
        names << QString::fromLatin1(sheet.name);
    return names.join(QStringLiteral(", "));
}

QString readLayout(const QCommandLineParser &parser, PrintSettings &print)
{
    if (isSet(parser, "layout")) {
        const std::optional<SheetLayout> layout = sheetLayoutFromName(value(parser, "layout"));
        if (!layout)
            return badValue(parser, "layout", sheetLayoutNames().join(QStringLiteral(", ")));
        print.layout = *layout;
    }
    print.duplex = isSet(parser, "duplex");
    print.cropMarks = isSet(parser, "crop-marks");
    for (const char *option : { "sheet", "sheet-size", "crop-marks" }) {
        if (isSet(parser, option) && !twoPagesPerSide(print.layout))
            return BatchExport::tr("--%1 needs --layout 2up, cut-stack or booklet")
                    .arg(QString::fromLatin1(option));
    }
    if (isSet(parser, "signature")) {
        if (print.layout != SheetLayout::Booklet)
            return BatchExport::tr("--signature needs --layout booklet");
        bool ok = false;
        print.signatureSheets = value(parser, "signature").toInt(&ok);
        if (!ok || print.signatureSheets < 1)
            return badValue(parser, "signature",
                            BatchExport::tr("a whole number of sheets, 1 or more"));
    }
    return QString();
}

QString readSheet(const QCommandLineParser &parser, SizeReader readPaper, SizeReader readSize,
                  PrintSettings &print)
{
    if (isSet(parser, "sheet") && isSet(parser, "sheet-size"))
        return BatchExport::tr("--sheet and --sheet-size cannot be used together");
    if (isSet(parser, "sheet")) {
        const QString name = value(parser, "sheet");
        if (const std::optional<StandardSheet> sheet = standardSheetNamed(name))
            print.sheetMm = sheet->sizeMm;
        else
            print.sheetMm = readPaper(name);
        if (!print.sheetMm)
            return badValue(
                    parser, "sheet",
                    BatchExport::tr("%1, or a paper name of --paper").arg(standardSheetNames()));
    }
    if (isSet(parser, "sheet-size")) {
        // A sheet too small for two pages is refused by the fit check, which says why.
        print.sheetMm = readSize(value(parser, "sheet-size"));
        if (!print.sheetMm)
            return badValue(parser, "sheet-size",
                            BatchExport::tr("width x height, each up to 99.9999 in (2540 mm), "
                                            "with a unit mm, cm or in, e.g. 5.5x8.5in"));
    }
    return QString();
}

} // namespace

QList<QCommandLineOption> printOptionTable()
{
    return {
        { QStringLiteral("duplex"),
          BatchExport::tr(
                  "Double-sided: when the first page is a left-hand page, put one blank page "
                  "before it, so that spreads face each other on paper. cut-stack and booklet "
                  "always do; 2up shows spreads side by side.") },
        { QStringLiteral("layout"),
          BatchExport::tr(
                  "Pages on paper: single (one page per sheet side), 2up (two pages side by "
                  "side), cut-stack (for cutting the printed stack in half) or booklet (folded "
                  "in the middle). Default: single."),
          QStringLiteral("LAYOUT") },
        { QStringLiteral("sheet"),
          BatchExport::tr(
                  "Sheet for two pages side by side, e.g. letter, tabloid, a4, a3. Default: the "
                  "smallest standard sheet of the page's family that holds two pages."),
          QStringLiteral("PAPER") },
        { QStringLiteral("sheet-size"),
          BatchExport::tr("Custom sheet size with a unit, as for --size, e.g. 11x8.5in."),
          QStringLiteral("WxH") },
        { QStringLiteral("signature"),
          BatchExport::tr(
                  "Sheets per booklet signature; each signature is folded and numbered on its "
                  "own. Default: the whole booklet as one."),
          QStringLiteral("N") },
        { QStringLiteral("crop-marks"),
          BatchExport::tr(
                  "Draw cut marks at the pages' corners and at the fold or cut line, outside "
                  "the pages.") },
    };
}

QString readPrintOptions(const QCommandLineParser &parser, const QSizeF &pageMm,
                         SizeReader readPaper, SizeReader readSize, PrintSettings &print)
{
    QString error = readLayout(parser, print);
    if (error.isEmpty())
        error = readSheet(parser, readPaper, readSize, print);
    if (error.isEmpty() && twoPagesPerSide(print.layout))
        twoPageSheet(print, dotsFromMm(pageMm), &error);
    return error;
}
