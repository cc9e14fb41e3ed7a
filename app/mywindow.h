#ifndef MYWINDOW_H
#define MYWINDOW_H

#include "canvas/settingsfile.h"
#include "output/pageplan.h"
#include "output/printsettings.h"

#include <QDate>
#include <QMainWindow>
#include <QRectF>
#include <QStringList>

class QAction;
class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QDockWidget;
class QDoubleSpinBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class PageEngine;
class QPushButton;
class QScrollArea;
class QSlider;
class QStackedLayout;
class QTimeEdit;
class QToolBar;
class QToolBox;
class PrintingPanel;
class StylePanel;
class RenderArea;

// The designer's only window: the canvas in a scroll area, the menus, the zoom toolbar and
// the "Controls" dock whose panels send every template parameter to the canvas.
class MyWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MyWindow(QWidget *parent = nullptr);

    RenderArea *canvas() const { return renderArea; }

    // The Special Dates list as it is kept with the other settings: an entry per calendar
    // file, its path after "+" when its dates are shown or "-" when they are hidden.
    QStringList specialDatesSetting() const;
    // Puts such a list back and reads the shown files; one that fails stays hidden.
    void restoreSpecialDates(const QStringList &setting);

    // The dock's settings as a settings file holds them: every value exactly as the canvas
    // has it, so that the command line given them draws the same pages.
    PresetValues presetValues() const;
    PageSettings designerSettings() const;
    // Shows values in the dock as if the user had chosen them; settings not in values take
    // their start-up values. A value the command line or the designer cannot take leaves
    // everything as it was and gives its message, which names the setting.
    QString applyPreset(const PresetValues &values);
    bool saveSettingsFile(const QString &fileName, QString &error) const;
    // Opens a settings file; ignoredKeys names what in it is not a setting.
    bool openSettingsFile(const QString &fileName, QStringList &ignoredKeys, QString &error);
    // Opens a settings file as File > Open Settings does, with its messages.
    void loadSettings(const QString &fileName);

    // The settings of the last session, kept by closing the window.
    void restoreSettings();
    void storeSettings() const;

Q_SIGNALS:
    void pageSizeChanged(const QRectF &page);
    void pageMarginsChanged(const QRectF &margins);
    void linesChanged(qreal spacing);
    void penWidthChanged(int width);
    void templateNumber(int number);
    void firstDayOfWeek(Qt::DayOfWeek day);
    void startDateChanged(const QDate &date);
    void stopDateChanged(const QDate &date);
    void dateChanged(const QDate &today);

public Q_SLOTS:
    void calClicked(const QDate &date);
    void calActivated(const QDate &date);
    void calPaged(int year, int month);
    void calChanged();
    void linesComboBoxChanged(int index);
    void penWidthSliderChanged(int value);
    void setPenWidthLabel(int value);
    void notesAlignmentComboBoxChanged(int index);
    // Adds calendar files to the Special Dates list with their dates shown; a file that
    // cannot be read is reported and stays hidden.
    void addCalendarFiles(const QStringList &paths);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void about();
    void fitPage();
    void fitWidth();
    void actualSize();
    void zoomIn();
    void zoomOut();
    void nextPage();
    void previousPage();
    void firstPage();
    void lastPage();
    void pagesChanged();
    void saveSettingsAs();
    void openSettings();
    void resetSettings();
    void templateComboChanged(int index);
    void onePageDayVariantsChanged(int index);
    void onePageWeekVariantsChanged(int index);
    void onePageMonthVariantsChanged(int index);
    void onePageYearVariantsChanged(int index);
    void twoPageDayVariantsChanged(int index);
    void twoPageWeekVariantsChanged(int index);
    void twoPageMonthVariantsChanged(int index);
    void twoPageYearVariantsChanged(int index);
    void pagesComboChanged(int index);
    void spanComboChanged(int index);
    void firstDayComboChanged(int index);
    void startDateWidgetChanged(const QDate &date);
    void stopDateWidgetChanged(const QDate &date);
    void updateDates(const QDate &date);
    void orientationComboChanged(int index);
    void majorTypeSizeComboChanged(int index);
    void usSizeComboChanged(int index);
    void euroSizeComboChanged(int index);
    void customHeightChanged(double value);
    void customWidthChanged(double value);
    void topMarginChanged(double value);
    void bottomMarginChanged(double value);
    void innerMarginChanged(double value);
    void outerMarginChanged(double value);
    void unitComboBoxChanged(int index);
    void customLineChanged(double value);
    void notesComboBoxChanged(int index);
    void pageLanguageComboChanged(int index);
    void tabletSizeComboChanged(int index);
    void saveLinkedPlanner();
    void addCalendarFilesClicked();
    void removeCalendarFilesClicked();
    void calendarFileChanged(QListWidgetItem *item);

private:
    void createActions();
    void createMenus();
    void createScaleToolBar();
    void createDock();
    void keepDockWidth();
    void setDockTabOrder();

    // Zoom and fitting.
    enum class ZoomMode { FitPage, FitWidth, Fixed };
    void createZoomActions();
    void setZoomMode(ZoomMode mode);
    void applyZoomMode();
    void showScale(double percent);
    void zoomBy(double factor);
    QString zoomText() const;
    void setZoomText(const QString &text);
    ZoomMode zoomMode = ZoomMode::FitPage;
    bool showingFit = false;
    QAction *fitPageAct = nullptr;
    QAction *fitWidthAct = nullptr;
    QAction *actualSizeAct = nullptr;
    QAction *zoomInAct = nullptr;
    QAction *zoomOutAct = nullptr;

    // Page navigation through the save range.
    struct PlanKey
    {
        QDate start;
        QDate stop;
        Span span = Span::Day;
        int templateNumber = -1;
        int weekStart = -1;
        bool operator==(const PlanKey &other) const;
    };
    struct SaveRange
    {
        QDate start;
        QDate stop;
        int pages = 0;
    };
    void createNavigationActions();
    const PagePlan &savePlan();
    int shownStepPage();
    void showStepAt(int pageIndex);
    void showPlannedDate(const QDate &date);
    SaveRange saveRange();
    void announceRangeChange(const SaveRange &before);
    QString pageNote(int pageIndex);
    static QString pagesText(int pages);
    PagePlan plan;
    PlanKey planKey;
    QLabel *pageNoteLabel = nullptr;
    QLabel *savesPagesLabel = nullptr;
    QAction *nextPageAct = nullptr;
    QAction *previousPageAct = nullptr;
    QAction *firstPageAct = nullptr;
    QAction *lastPageAct = nullptr;

    // Settings files and the kept settings.
    void createSettingsActions();
    QString designerRefusal(const PageSettings &settings, const PrintSettings &print) const;
    QString paperName() const;
    void showPage(const PageSettings &settings);
    void showLines(const PageSettings &settings);
    void showNotesAndClock(const PageSettings &settings);
    void showTemplate(const PageSettings &settings);
    void showRange(const PageSettings &settings);
    template<typename Slot>
    void choose(QComboBox *combo, int index, Slot slot);
    template<typename Slot>
    void enter(QDoubleSpinBox *box, double value, Slot slot);
    QString settingsFolder;
    QAction *saveSettingsAct = nullptr;
    QAction *openSettingsAct = nullptr;
    QAction *resetSettingsAct = nullptr;
    void createPrinting();

    // Template chooser panel.
    QWidget *buildTemplatePanel();
    QWidget *buildCalendarPage();
    QComboBox *createVariantCombo(int slot, const QString &name, QWidget *parent);
    void chooseVariant(int slot, int index);
    // The variant combo (slot) and item of a calendar template number.
    bool findVariant(int number, int &slot, int &index) const;
    void showNormalisedDate(QDate date, bool forward);
    QDate alignedRangeDate(QDate date, const QDate &remembered, QDateEdit *edit);
    void setAppointmentControlsVisible(bool visible);

    QComboBox *familyCombo = nullptr;
    QStackedLayout *familyStack = nullptr;
    QComboBox *pagesCombo = nullptr;
    QComboBox *spanCombo = nullptr;
    QComboBox *weekStartCombo = nullptr;
    QComboBox *variantCombos[8] = {};
    QStackedLayout *variantStack = nullptr;
    QLabel *startLabel = nullptr;
    QDateEdit *startDateEdit = nullptr;
    QCalendarWidget *calendar = nullptr;
    QLabel *stopLabel = nullptr;
    QDateEdit *stopDateEdit = nullptr;
    QLabel *firstApptLabel = nullptr;
    QTimeEdit *firstApptTimeEdit = nullptr;
    QLabel *apptClockLabel = nullptr;
    QComboBox *apptClockCombo = nullptr;

    // Page language row of the template panel.
    QLayout *buildPageLanguageRow(QWidget *parent);
    QComboBox *pageLanguageCombo = nullptr;

    // Page size panel.
    QWidget *buildPageSizePanel();
    void refreshPageSettings();
    void applyUnitSuffix();
    double displayFactor() const;
    double inputFactor() const;
    QComboBox *orientationCombo = nullptr;
    QComboBox *unitCombo = nullptr;
    QComboBox *pageTypeCombo = nullptr;
    QComboBox *usSizeCombo = nullptr;
    QComboBox *euroSizeCombo = nullptr;
    QComboBox *tabletSizeCombo = nullptr;
    QDoubleSpinBox *customWidthSpin = nullptr;
    QDoubleSpinBox *customHeightSpin = nullptr;
    QDoubleSpinBox *topMarginSpin = nullptr;
    QDoubleSpinBox *bottomMarginSpin = nullptr;
    QDoubleSpinBox *innerMarginSpin = nullptr;
    QDoubleSpinBox *outerMarginSpin = nullptr;
    QLabel *sizeLabel = nullptr;
    QLabel *sizeListLabel = nullptr;
    QLabel *byLabel = nullptr;

    // Ruling and notes panels.
    QWidget *buildRulingPanel();
    QWidget *buildNotesPage();
    QComboBox *rulingCombo = nullptr;
    QDoubleSpinBox *customSpacingSpin = nullptr;
    QSlider *penWidthSlider = nullptr;
    QLabel *penWidthLabel = nullptr;
    QComboBox *notesStyleCombo = nullptr;
    QComboBox *notesAlignmentCombo = nullptr;
    QLineEdit *titleEdit = nullptr;

    // Special Dates panel.
    QWidget *buildSpecialDatesPanel();
    QWidget *buildStylePanel();
    QListWidgetItem *calendarItem(const QString &path);
    // Reads the ticked files into the canvas's calendar; those that fail are unticked and
    // reported in a message box.
    void applyCalendarFiles();
    // Keeps the Special Dates list with the settings of the last session at once.
    static void rememberSpecialDates(const QStringList &setting);
    // The calendar files whose dates are shown.
    QStringList shownCalendarFiles() const;
    // Shows the dates of exactly these files, adding those not listed yet.
    void showCalendarFiles(const QStringList &files);
    QListWidget *calendarList = nullptr;
    QPushButton *removeCalendarButton = nullptr;
    QString lastCalendarFolder;

    Span span = Span::Day;
    int pageCount = 1;
    int currentTemplate = 0;
    int weekStartDay = Qt::Monday;
    QDate rememberedStart;
    QDate rememberedStop;
    QDate rememberedDate;
    double pageWidth = -1;
    double pageHeight = -1;
    bool customSize = false;
    bool useInches = true;
    bool portrait = true;
    double spacingMm = 7.1;
    double topMargin = 0;
    double bottomMargin = 0;
    double innerMargin = 0;
    double outerMargin = 0;

    RenderArea *renderArea = nullptr;
    QScrollArea *scrollArea = nullptr;
    QAction *savePdfAct = nullptr;
    QAction *saveSvgAct = nullptr;
    QAction *saveSvgOutlinesAct = nullptr;
    QAction *saveLinkedPlannerAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *aboutQtAct = nullptr;
    QAction *quitAct = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QToolBar *scaleToolBar = nullptr;
    QDoubleSpinBox *scaleSpinBox = nullptr;
    QDockWidget *controlsDock = nullptr;
    QToolBox *toolBox = nullptr;

    // Printing page and print commands.
    PrintingPanel *printingPanel = nullptr;
    StylePanel *stylePanel = nullptr;
    QAction *printAct = nullptr;
    QAction *printPreviewAct = nullptr;
};

#endif // MYWINDOW_H
