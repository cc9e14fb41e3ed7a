// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef RENDERAREA_H
#define RENDERAREA_H

#include "canvas/pageengine.h"
#include "output/pageplan.h"
#include "output/pagesink.h"
#include "output/sheetplan.h"
#include "output/svgwriter.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include <vector>

enum class FileKind;
struct ExportResult;
class PageSink;
class QPrinter;
class QProgressDialog;

// The designer's preview: owns the page engine, forwards the panels' settings to it, paints
// the zoomed page and saves the range through the engine's page plan.
class RenderArea : public QWidget
{
    Q_OBJECT

public:
    explicit RenderArea(QWidget *parent = nullptr);

    PageEngine &engine() { return pageEngine; }
    const PageEngine &engine() const { return pageEngine; }

    // Every page setting at once; the slots below change one of them.
    void setSettings(const PageSettings &settings);
    void setPageSpan(int span);
    // The IANA name of the zone the events' times are shown in; empty for the machine's.
    void setTimeZone(const QString &zone);
    void setEventCalendar(const EventCalendar &calendar);
    void setTitleAlignment(int flags);
    QString text() const { return pageEngine.text(); }
    qreal scale() const { return scaleFactor; }
    // What the preview shows, in dots: the page, or a spread's two pages side by side.
    QSizeF shownSize() const;
    QSize sizeHint() const override;

    const PrintSettings &printing() const { return printSettings; }

    // While sheets are wanted and the print settings put two pages on each sheet side, the
    // preview shows one side of the sheets a save writes, drawn as the save draws it, instead
    // of the page.
    void setSheetsWanted(bool wanted);
    bool showsSheets() const { return sheetView() != nullptr; }
    int sheetSideCount() const;
    int shownSheetSide() const { return sheetSide; }
    void showSheetSide(int side);
    // The side that holds a page of the save's plan; 0 when sheets are not shown.
    int sheetSideOf(int pageIndex) const;
    // The plan pages on a side, left first; none for a side of blanks.
    std::vector<int> pagesOnSide(int side) const;
    // The folder the save dialogs open in: the user's documents folder until a save chooses
    // another.
    QString saveFolder() const { return lastFolder; }
    void setSaveFolder(const QString &folder);
    // Save the range to a file chosen beforehand, laid out as the print settings say.
    void writePdf(const QString &fileName);
    void writeSvg(const QString &baseName,
                  SvgWriter::TextMode textMode = SvgWriter::TextMode::Text);
    // Prints the range on the printer as it is set up, its paper being the sheet, and reports
    // the sheet sides printed; false when the pages do not fit it or printing failed (the user
    // has been told why) or was cancelled.
    bool printTo(QPrinter &printer);

    // What a save is about to write: files names them (the first and last of a series),
    // sheetSides counts the sheet sides they lay the pages on (0 for plain pages), and
    // replacing says whether they replace earlier files.
    struct SaveTarget
    {
        QString files;
        int sheetSides = 0;
        bool replacing = false;
        bool series = false;
    };
    // The status bar's message after a save to target that ended as result; empty for a
    // failure, which a message box tells.
    static QString saveMessage(const ExportResult &result, const SaveTarget &target);

Q_SIGNALS:
    // A save wrote its pages, or was cancelled; message says how many and where.
    void saved(const QString &message);
    // A page setting changed.
    void settingsChanged();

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
    // The SVG save with every text written as the outlines of its glyphs.
    void outputSVGOutlines();
    // The pages as PNG images at the paper's own resolution.
    void outputPNG();
    void setPrintSettings(const PrintSettings &settings);
    void print();
    void printPreview();
    // Asks for a file name and saves a linked planner of the sections.
    void outputLinkedPlanner(const std::vector<SectionRequest> &sections);
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    template<typename Change>
    void changeSettings(Change change);
    void applySizeRule();
    // Whether the print settings lay the range out; if not, tells the user why.
    bool sheetsFit(const QString &title);
    // Asks for a PDF file to save to, proposing name in the last folder, and adds ".pdf" when
    // the name has no suffix; an empty name when the dialog is cancelled.
    QString askPdfFile(const QString &caption, const QString &name);
    // Writes the range laid out as the print settings say into a file, then reports a
    // failure or the pages written.
    void save(const QString &title, const QString &progressText, FileKind kind,
              const QString &name, SvgWriter::TextMode textMode);
    // Whether the print settings leave the pages one to a sheet, as images need; if not, tells
    // the user why.
    bool singlePages(const QString &title);
    // Draws the plan into the sink with a progress dialog that exists only while pages are
    // drawn.
    ExportResult runWithProgress(const PagePlan &plan, PageSink &sink,
                                 const QString &progressText);
    // Reports the progress of a save in a dialog that dialog holds once pages are drawn.
    ExportProgress progressDialog(const QString &progressText,
                                  std::unique_ptr<QProgressDialog> &dialog);
    // Writes the range as the interior of the print settings' book into name and, where the
    // service publishes its spine widths, its cover beside it; reports the figures used.
    void saveBook(const QString &title, const QString &name);
    // Asks for a base name, then writes the SVG series with texts as textMode says, or the
    // PNG series.
    void saveSeries(FileKind kind, SvgWriter::TextMode textMode);
    // Sets the printer up for the print settings before its dialog: the sheet (or the page)
    // as its paper, and double-sided printing where the layout is made for it.
    void preparePrinter(QPrinter &printer) const;
    // Prints the range on the printer; the sheet sides printed, 0 when nothing was.
    int printSheets(QPrinter &printer);
    // Tells the user of a failed save, or the status bar of the pages written or of a
    // cancelled save that left the earlier files.
    void report(const QString &title, const ExportResult &result, const SaveTarget &target);
    // Asks before a new series replaces the files of an earlier one; true to go on.
    bool replaceSeries(const QString &title, const QString &baseName, const QString &suffix);

    // The sheets of the settings and print settings they were laid out for.
    struct SheetView
    {
        PageSettings settings;
        PrintSettings print;
        PagePlan plan;
        std::optional<SheetPlan> sheets;
        bool built = false;
    };
    // The sheets shown, or none while the preview shows pages.
    const SheetView *sheetView() const;
    void paintSheetSide(QPainter &painter, const SheetView &view);

    PageEngine pageEngine;
    PrintSettings printSettings;
    bool sheetsWanted = true;
    int sheetSide = 0;
    mutable SheetView sheetCache;
    qreal scaleFactor = 25.0;
    QString lastFolder;
};

#endif // RENDERAREA_H
