#ifndef MYWINDOW_H
#define MYWINDOW_H

#include <QDate>
#include <QMainWindow>
#include <QRectF>

class QAction;
class QDockWidget;
class QDoubleSpinBox;
class QMenu;
class QScrollArea;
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

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void about();

private:
    void createActions();
    void createMenus();
    void createScaleToolBar();
    void createDock();

    // Template chooser panel.

    // Page size panel.

    // Ruling and notes panels.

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
