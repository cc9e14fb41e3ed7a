// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MYWINDOW_H
#define MYWINDOW_H

#include "settings/settingsfile.h"
#include "output/pageplan.h"
#include "settings/printsettings.h"

#include <QDate>
#include <QMainWindow>
#include <QRectF>
#include <QStringList>

class QAction;
class QDockWidget;
class QDoubleSpinBox;
class QLabel;
class QMenu;
class PageEngine;
class QScrollArea;
class QSpinBox;
class QToolBar;
class QToolBox;
class CalendarMarksPanel;
class PageSizePanel;
class PlannerRefresh;
class PrintingPanel;
class QTimer;
class RecentSettings;
class StylePanel;
class RenderArea;
class RulingPanel;
class SpecialDatesPanel;
class TemplatePanel;
class UndoHistory;

// The designer's only window: the canvas in a scroll area, the menus, the zoom toolbar and
// the "Controls" dock whose panels send every template parameter to the canvas.
class MyWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MyWindow(QWidget *parent = nullptr);
    ~MyWindow() override;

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

    // For a refresh of oldFile (File > Refresh Planner): reads it and sets engine and plan up
    // with its settings and the designer's calendar files, holidays, moon, theme, accent,
    // fonts and week numbers; the reason it cannot be refreshed so, else an empty text.
    QString prepareRefresh(const QString &oldFile, PlannerRefresh &refresh, PageEngine &engine,
                           PagePlan &plan, PrintSettings &print) const;
    // What such a refresh changes: pages kept and added, annotations carried, settings.
    QString refreshSummary(const PlannerRefresh &refresh, const PageEngine &engine,
                           const PagePlan &plan, const PrintSettings &print) const;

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
    void userGuide();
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
    void saveLinkedPlanner();
    void refreshPlanner();
    // A dock page changed the settings: the preview, the navigation and the other pages
    // take the new value.
    void dockSettingsChanged(const PageSettings &settings);

private:
    void createActions();
    void createRefreshAction();
    void createMenus();
    void createScaleToolBar();
    void createDock();
    void createDockPageActions();
    bool keepsPageKey(QObject *watched, QEvent *event) const;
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
    void createNavigationToolBar();
    const PagePlan &savePlan();
    int shownStepPage();
    void showStepAt(int pageIndex);
    void showPlannedDate(const QDate &date);
    SaveRange saveRange();
    void announceRangeChange(const SaveRange &before);
    QString pageNote(int pageIndex);
    // The sheets view: the page number box and the page keys count sheet sides.
    void createSheetActions();
    void showSide(int side);
    void showSidesShown();
    QString sideNote(int side);
    QAction *showPagesAct = nullptr;
    QAction *showSheetsAct = nullptr;
    // The date shown when the side shown was chosen; a date shown since moves to its side.
    QDate sideShownFor;
    QString savesText();
    static QString pagesText(int pages);
    PagePlan plan;
    PlanKey planKey;
    QLabel *pageNoteLabel = nullptr;
    QToolBar *navigationToolBar = nullptr;
    QSpinBox *pageNumberBox = nullptr;
    QAction *nextPageAct = nullptr;
    QAction *previousPageAct = nullptr;
    QAction *firstPageAct = nullptr;
    QAction *lastPageAct = nullptr;

    // Settings files and the kept settings.
    void createSettingsActions();
    QString designerRefusal(const PageSettings &settings, const PrintSettings &print) const;
    // Shows settings in every dock page as if the user had chosen them.
    void showSettings(const PageSettings &settings, const PrintSettings &print);
    QString settingsFolder;
    QAction *saveSettingsAct = nullptr;
    QAction *openSettingsAct = nullptr;
    QAction *resetSettingsAct = nullptr;
    QMenu *recentSettingsMenu = nullptr;
    RecentSettings *recentSettings = nullptr;
    // Opens a file of the recent list; one that is gone leaves the list, with a message.
    void openRecentSettings(const QString &fileName);
    void createPrinting();

    // The dock's pages and the settings value they share.
    RulingPanel *rulingPanel = nullptr;
    PageSizePanel *pageSizePanel = nullptr;
    TemplatePanel *templatePanel = nullptr;
    SpecialDatesPanel *specialDatesPanel = nullptr;
    CalendarMarksPanel *calendarMarksPanel = nullptr;
    void connectDock();
    PageSettings dock;
    SaveRange rangeBeforeChange;
    StylePanel *stylePanel = nullptr;
    QWidget *buildStylePanel();

    RenderArea *renderArea = nullptr;
    QScrollArea *scrollArea = nullptr;
    QAction *savePdfAct = nullptr;
    QAction *saveSvgAct = nullptr;
    QAction *saveSvgOutlinesAct = nullptr;
    QAction *savePngAct = nullptr;
    QAction *saveLinkedPlannerAct = nullptr;
    QAction *refreshPlannerAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *userGuideAct = nullptr;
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
    QAction *printAct = nullptr;
    QAction *printPreviewAct = nullptr;

    // Undo and redo of the settings, which are kept shortly after each change.
    void createEditMenu();
    void watchSettings();
    void settingsTouched();
    PresetValues undoSnapshot() const;
    QString rangeMessage(const SaveRange &range) const;
    UndoHistory *undoHistory = nullptr;
    QMenu *editMenu = nullptr;
    QAction *undoAct = nullptr;
    QAction *redoAct = nullptr;
    QTimer *keptSettingsTimer = nullptr;
    QString shownRangeMessage;
};

#endif // MYWINDOW_H
