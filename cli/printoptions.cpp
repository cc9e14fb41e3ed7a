/*
 * Describes the print options as a table of names, help texts and value names. It only declares
 * them: values such as the layout or the sheet size are not checked here.
 */
#include "cli/printoptions.h"

#include "cli/batchexport.h"

// The texts use BatchExport's translation context, as a free function has none of its own. The
// list is built on each call, so it follows the translator installed then.
QList<QCommandLineOption> printOptionTable()
{
    // Entries without a value name are plain flags. No default values are set: the defaults named
    // in the help are text only, and the parser returns an empty value for an option not given.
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
