#ifndef MYWINDOW_H
#define MYWINDOW_H

#include <QDate>
#include <QMainWindow>
#include <QRectF>

class QAction;
class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QDockWidget;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QSlider;
class QStackedLayout;
class QTimeEdit;
class QToolBar;
class QToolBox;
class RenderArea;

// The designer's only window: the canvas in a scroll area, the menus, the zoom toolbar and
// the "Controls" dock whose panels send every template parameter to the canvas.
class MyWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MyWindow(QWidget *parent = nullptr);

    RenderArea *canvas() const { return renderArea; }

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

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void about();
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
    void tabletSizeComboChanged(int index);
    void saveLinkedPlanner();

private:
    void createActions();
    void createMenus();
    void createScaleToolBar();
    void createDock();

    // Template chooser panel.
    QWidget *buildTemplatePanel();
    QWidget *buildCalendarPage();
    QComboBox *createVariantCombo(int slot, const QString &name, QWidget *parent);
    void chooseVariant(int slot, int index);
    void showNormalisedDate(QDate date, bool forward);
    void limitDateEdits(const QDate &date);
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

    int span = 0;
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
};

#endif // MYWINDOW_H
