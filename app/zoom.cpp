// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"

#include "app/renderarea.h"
#include "settings/sheetgeometry.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWheelEvent>

#include <cmath>

namespace {

// One zoom step, and one notch of the mouse wheel with Ctrl held.
constexpr double zoomStep = 1.25;
// The floor for a zoom step, in percent. A fitted zoom may lie below it, down to 0.01.
constexpr double smallestStepZoom = 1.0;
// Pixels of the view left free around a fitted page.
constexpr int fitMargin = 8;

// zoomText() writes these two words and setZoomText() compares against them; it reads other text
// as a number.
const QString fitPageText = QStringLiteral("fit-page");
const QString fitWidthText = QStringLiteral("fit-width");

} // namespace

// Uses scaleSpinBox, viewMenu and scrollArea, so they must exist before this runs.
void MyWindow::createZoomActions()
{
    // The box's scale is of the page's dots; the tooltip gives it as a share of the true size
    // on this screen.
    const auto showActualShare = [this](double value) {
        // The box value at which the page has its true size. If that is 8 and the box shows 12,
        // the tooltip says 150 %.
        const double actual = screen()->physicalDotsPerInch() / dotsPerInch * 100;
        scaleSpinBox->setToolTip(tr("%L1 % of actual size").arg(qRound(value / actual * 100)));
    };
    connect(scaleSpinBox, &QDoubleSpinBox::valueChanged, this, showActualShare);
    // valueChanged comes only with a change, so the starting value needs its tooltip set here.
    showActualShare(scaleSpinBox->value());
    zoomInAct = new QAction(tr("Zoom &In"), this);
    zoomInAct->setObjectName(QStringLiteral("actionZoomIn"));
    // Ctrl+= is the same key as Ctrl++ without Shift on many keyboards.
    zoomInAct->setShortcuts({ QKeySequence(tr("Ctrl++")), QKeySequence(tr("Ctrl+=")) });
    zoomInAct->setStatusTip(tr("Show the page larger"));
    connect(zoomInAct, &QAction::triggered, this, &MyWindow::zoomIn);

    zoomOutAct = new QAction(tr("Zoom &Out"), this);
    zoomOutAct->setObjectName(QStringLiteral("actionZoomOut"));
    zoomOutAct->setShortcut(QKeySequence(tr("Ctrl+-")));
    zoomOutAct->setStatusTip(tr("Show the page smaller"));
    connect(zoomOutAct, &QAction::triggered, this, &MyWindow::zoomOut);

    fitPageAct = new QAction(tr("Fit &Page"), this);
    fitPageAct->setObjectName(QStringLiteral("actionFitPage"));
    fitPageAct->setShortcut(QKeySequence(tr("Ctrl+0")));
    fitPageAct->setStatusTip(tr("Show the whole page in the view"));
    connect(fitPageAct, &QAction::triggered, this, &MyWindow::fitPage);

    fitWidthAct = new QAction(tr("Fit &Width"), this);
    fitWidthAct->setObjectName(QStringLiteral("actionFitWidth"));
    fitWidthAct->setStatusTip(tr("Show the page as wide as the view"));
    connect(fitWidthAct, &QAction::triggered, this, &MyWindow::fitWidth);

    actualSizeAct = new QAction(tr("&Actual Size"), this);
    actualSizeAct->setObjectName(QStringLiteral("actionActualSize"));
    actualSizeAct->setStatusTip(tr("Show the page at its printed size on this screen"));
    connect(actualSizeAct, &QAction::triggered, this, &MyWindow::actualSize);

    viewMenu->addSeparator();
    viewMenu->addAction(zoomInAct);
    viewMenu->addAction(zoomOutAct);
    viewMenu->addAction(fitPageAct);
    viewMenu->addAction(fitWidthAct);
    viewMenu->addAction(actualSizeAct);

    scaleSpinBox->setSuffix(tr(" %"));
    // A zoom the user sets stays; only a fitted zoom follows the view and the page.
    connect(scaleSpinBox, &QDoubleSpinBox::valueChanged, this, [this] {
        // showScale() holds showingFit true while it sets the box, and this slot runs within that
        // call. Without the test, the first fit would turn its own mode into Fixed.
        if (!showingFit)
            zoomMode = ZoomMode::Fixed;
    });
    scrollArea->setAlignment(Qt::AlignCenter);
    // Resize and wheel events go to the viewport, not to the scroll area itself; eventFilter()
    // picks them up.
    scrollArea->viewport()->installEventFilter(this);
    connect(this, &MyWindow::pageSizeChanged, this, &MyWindow::applyZoomMode);
    connect(this, &MyWindow::templateNumber, this, &MyWindow::applyZoomMode);
}

void MyWindow::fitPage()
{
    setZoomMode(ZoomMode::FitPage);
}

void MyWindow::fitWidth()
{
    setZoomMode(ZoomMode::FitWidth);
}

void MyWindow::actualSize()
{
    // Set here as well as in the box's slot: if the box already holds the new value it sends no
    // signal, and a fit mode would stay on.
    zoomMode = ZoomMode::Fixed;
    scaleSpinBox->setValue(screen()->physicalDotsPerInch() / dotsPerInch * 100);
}

void MyWindow::zoomIn()
{
    zoomBy(zoomStep);
}

void MyWindow::zoomOut()
{
    zoomBy(1 / zoomStep);
}

void MyWindow::zoomBy(double factor)
{
    zoomMode = ZoomMode::Fixed;
    // Stepping from a fitted 0.4 % starts at 1 %, so one step in gives 1.25 %.
    const double from = qMax(scaleSpinBox->value(), smallestStepZoom);
    scaleSpinBox->setValue(qBound(smallestStepZoom, from * factor, scaleSpinBox->maximum()));
}

// The mode is kept even while the window is hidden, when applyZoomMode() leaves the scale alone.
void MyWindow::setZoomMode(ZoomMode mode)
{
    zoomMode = mode;
    applyZoomMode();
}

void MyWindow::applyZoomMode()
{
    // Until the window is shown the view has no size to fit to; showing it fits.
    if (zoomMode == ZoomMode::Fixed || !isVisible())
        return;
    const QSizeF page = renderArea->shownSize();
    // The viewport's size as if no scroll bars were shown. The current size would change as bars
    // come and go, and the fit with it.
    const QSize view = scrollArea->maximumViewportSize();
    const double width = view.width() - 2 * fitMargin;
    const double height = view.height() - 2 * fitMargin;
    // Guards the divisions below; the zoom stays as it was.
    if (page.isEmpty() || width <= 0 || height <= 0)
        return;
    // With a view of 816 x 616 and a page of 1000 x 2000, 800 x 600 is free and this gives 0.8.
    double scale = width / page.width();
    if (zoomMode == ZoomMode::FitPage) {
        // The tighter side decides: in the example 600 / 2000 = 0.3, so 30 %.
        scale = qMin(scale, height / page.height());
    } else if (page.height() * scale > view.height()) {
        // The page runs below the view, whose scroll bar then takes part of the width.
        const int bar
                = scrollArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea);
        // In the example the page would be 1600 high in a view of 616; a bar of 16 leaves 784 /
        // 1000, so 78.4 %.
        scale = (width - bar) / page.width();
    }
    showScale(scale * 100);
}

void MyWindow::showScale(double percent)
{
    // Down to the box's hundredths, so that a fitted page never gets scroll bars.
    const double shown = std::floor(percent * 100) / 100;
    // Restores the flag on return, after setValue() has sent its signal.
    const QScopedValueRollback<bool> fitting(showingFit, true);
    // A tiny scale such as 0.004 % rounds down to 0, hence the lower bound.
    scaleSpinBox->setValue(qBound(0.01, shown, scaleSpinBox->maximum()));
}

QString MyWindow::zoomText() const
{
    switch (zoomMode) {
    case ZoomMode::FitPage:
        return fitPageText;
    case ZoomMode::FitWidth:
        return fitWidthText;
    case ZoomMode::Fixed:
        break;
    }
    return QString::number(scaleSpinBox->value(), 'f', scaleSpinBox->decimals());
}

// Text that is neither a fit word nor a number within the box's range changes nothing.
void MyWindow::setZoomText(const QString &text)
{
    if (text == fitPageText) {
        setZoomMode(ZoomMode::FitPage);
    } else if (text == fitWidthText) {
        setZoomMode(ZoomMode::FitWidth);
    } else {
        bool ok = false;
        const double percent = text.toDouble(&ok);
        if (ok && percent >= scaleSpinBox->minimum() && percent <= scaleSpinBox->maximum()) {
            zoomMode = ZoomMode::Fixed;
            scaleSpinBox->setValue(percent);
        }
    }
}

bool MyWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Asked first, for whatever object is watched; true ends the event here.
    if (keepsPageKey(watched, event))
        return true;
    if (watched == scrollArea->viewport()) {
        if (event->type() == QEvent::Resize) {
            applyZoomMode();
        } else if (event->type() == QEvent::Wheel) {
            const auto *wheel = static_cast<QWheelEvent *>(event);
            if (wheel->modifiers() & Qt::ControlModifier) {
                // A notch is 120, so 120 gives 1.25, -120 gives 0.8 and a fine wheel's 60 about
                // 1.118. A purely sideways turn doesn't zoom.
                if (wheel->angleDelta().y() != 0)
                    zoomBy(std::pow(zoomStep, wheel->angleDelta().y() / 120.0));
                // Swallowed even without a zoom, so that the view doesn't scroll while Ctrl is
                // held.
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
