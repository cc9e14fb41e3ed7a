// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BATCHEXPORT_H
#define BATCHEXPORT_H

#include "output/pageplan.h"
#include "settings/printsettings.h"
#include "output/pagesink.h"
#include "output/sheetsink.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

class QCommandLineParser;
class QTextStream;
class PageEngine;

// The batch command line: "tessarays --export FILE [options]" writes the pages of a date range
// as one PDF or as numbered SVG files without opening a window.
class BatchExport
{
    Q_DECLARE_TR_FUNCTIONS(BatchExport)

public:
    enum ExitCode { Success = 0, WriteFailed = 1, BadInput = 2 };

    // Results go to out; errors and progress to err, progress only when err is a terminal.
    BatchExport(QTextStream &out, QTextStream &err, bool errIsTerminal);

    // True when the program's raw arguments ask for the command line (--export,
    // --list-templates, --list-papers, --help, --version, --preset, --save-preset, --refresh, or an
    // option it does not know) rather than the designer. Needs no application object, so that main can choose the platform before
    // creating one.
    static bool requested(const QStringList &arguments);

    // Runs the command line (arguments with the program name first) and returns the exit code.
    int run(const QStringList &arguments);

    // Reads the export options and sets the canvas up as the designer would show them. Bad
    // input prints its one-line message and returns false.
    bool configure(const QStringList &arguments, PageEngine &canvas);

private:
    bool expandPresets(const QStringList &arguments, QStringList &expanded);
    bool savePreset(const QCommandLineParser &parser);
    void warn(const QString &message);
    bool parse(QCommandLineParser &parser, const QStringList &arguments);
    bool readOptions(const QCommandLineParser &parser, PageEngine &canvas);
    int writePages(PageEngine &canvas);
    int writePlanner(PageEngine &canvas, const ExportProgress &progress);
    int writeBook(PageEngine &canvas, const ExportProgress &progress);

    // Writes the pages anew in place of oldFile's, carrying its annotations over.
    int writeRefresh(PageEngine &canvas, const QString &oldFile);
    void listTemplates();
    void listPapers();
    void showProgress(int value, int maximum);
    bool fail(const QString &message);

    QTextStream &out;
    QTextStream &err;
    bool errIsTerminal;
    QString fileName;
    FileKind kind = FileKind::Pdf;
    int dpi = 0;
    bool svgOutline = false;
    bool quiet = false;
    PrintSettings print;
    std::vector<SectionRequest> planner;
    QString coverFile; // the book's cover, empty for none
    QStringList givenOptions; // the options given outside settings files, by name
    int shownPercent = -1;
};

#endif // BATCHEXPORT_H
