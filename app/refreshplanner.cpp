// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"

#include "app/renderarea.h"
#include "canvas/pageengine.h"
#include "settings/settingsoptions.h"
#include "events/eventcalendar.h"
#include "output/plannerrefresh.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>

#include <memory>

// Writes a saved planner PDF anew from the choices in the window while keeping its pages and
// annotations. refreshPlanner runs the whole course: it picks the old file, has prepareRefresh
// read it and plan the new pages, shows refreshSummary in a question, asks for the target and
// writes. One PlannerRefresh object goes through all these steps, and it must have read the old
// file before the others use it. The pages are drawn with an engine of their own, so the settings
// of the one on screen are not changed.
void MyWindow::createRefreshAction()
{
    refreshPlannerAct = new QAction(tr("Re&fresh Planner..."), this);
    refreshPlannerAct->setObjectName(QStringLiteral("actionRefreshPlanner"));
    refreshPlannerAct->setStatusTip(
            tr("Write a PDF saved before anew with the calendar files, holidays, moon, theme "
               "and fonts chosen here, keeping its pages in place and what was written in it"));
    connect(refreshPlannerAct, &QAction::triggered, this, &MyWindow::refreshPlanner);
}

// Fills the last four arguments and returns an empty string, or returns an error text. After an
// error they may be filled in part, so the caller must not go on with them.
QString MyWindow::prepareRefresh(const QString &oldFile, PlannerRefresh &refresh,
                                 PageEngine &engine, PagePlan &plan, PrintSettings &print) const
{
    QString error = refresh.read(oldFile);
    if (!error.isEmpty())
        return error;
    PageSettings settings;
    error = SettingsOptions::read(refresh.refreshedSettings(presetValues()), settings, print);
    // A settings error gets the path of the old file in front; the other errors are passed on as
    // they come.
    if (!error.isEmpty())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(oldFile), error);
    EventCalendar events;
    error = loadEventCalendar(settings, events);
    if (!error.isEmpty())
        return error;
    // The assignment replaces the whole engine, so settings, events and date have to be set after
    // it. The plan is drawn up from the finished engine, and the check needs both.
    engine = renderArea->engine();
    engine.setSettings(settings);
    engine.setEventCalendar(events);
    engine.setDate(settings.from);
    plan = PlannerRefresh::planOf(engine);
    return refresh.check(engine, plan, print);
}

QString MyWindow::refreshSummary(const PlannerRefresh &refresh, const PageEngine &engine,
                                 const PagePlan &plan, const PrintSettings &print) const
{
    const QStringList changed = refresh.changedKeys(engine, print);
    QStringList options;
    for (const QString &key : changed)
        options << QStringLiteral("--") + key;
    // With 400 pages in the old file and 430 in the plan, this says that 400 stay and 30 are
    // added.
    const QString pages = tr("%1 pages stay in their places, %2 pages are added.")
                                  .arg(refresh.pageCount())
                                  .arg(plan.size() - refresh.pageCount());
    const QString annotations = tr("%1 annotations (ink, highlights, notes) are carried over.")
                                        .arg(refresh.annotationCount());
    const QString settings = changed.isEmpty()
            ? tr("No setting changes: the pages are drawn anew as they were.")
            : tr("Changed settings: %1.").arg(options.join(QStringLiteral(", ")));
    return pages + QLatin1Char('\n') + annotations + QLatin1Char('\n') + settings;
}

void MyWindow::refreshPlanner()
{
    const QString title = tr("Refresh Planner");
    const QString oldFile = QFileDialog::getOpenFileName(this, title, renderArea->saveFolder(),
                                                         tr("PDF files (*.pdf)"));
    if (oldFile.isEmpty())
        return;
    PlannerRefresh refresh;
    PageEngine engine;
    PagePlan plan;
    PrintSettings print;
    const QString error = prepareRefresh(oldFile, refresh, engine, plan, print);
    if (!error.isEmpty()) {
        QMessageBox::warning(this, title, error);
        return;
    }
    const QFileInfo old(oldFile);
    QMessageBox box(QMessageBox::Question, title,
                    tr("Write %1 anew with the calendar files, holidays, moon, theme, accent, "
                       "fonts and week numbers chosen here?")
                            .arg(old.fileName()),
                    QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("refreshPlannerBox"));
    box.setInformativeText(refreshSummary(refresh, engine, plan, print));
    // The pointer is kept to recognise the button afterwards. Cancel, Escape and closing the box
    // all give something else, and nothing is written.
    const QPushButton *proceed = box.addButton(tr("Choose the New File..."),
                                               QMessageBox::AcceptRole);
    box.exec();
    if (box.clickedButton() != proceed)
        return;

    // completeBaseName cuts the last suffix alone, so plan.2025.pdf is proposed as "plan.2025
    // refreshed.pdf" in the same folder.
    const QString proposed = old.dir().filePath(
            tr("%1 refreshed.pdf").arg(old.completeBaseName()));
    QString target = QFileDialog::getSaveFileName(this, title, proposed, tr("PDF files (*.pdf)"));
    if (target.isEmpty())
        return;
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".pdf");
    // Writing over the old file leaves no copy of it: the user says so in as many words.
    const QFileInfo chosen(target);
    // Canonical paths resolve symbolic links, so a link to the old file counts as the old file. A
    // target that does not exist has an empty canonical path and is let through by the first test.
    if (chosen.exists() && chosen.canonicalFilePath() == old.canonicalFilePath()
        && QMessageBox::warning(this, title,
                                tr("Replace %1 itself? The annotations in it are carried "
                                   "over, but no copy of the old file is kept.")
                                        .arg(old.fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
        return;

    std::unique_ptr<QProgressDialog> progress;
    PlannerRefresh::Carried carried;
    const ExportResult result = refresh.write(
            engine, plan, target, &carried, [&](int done, int total) {
                // The dialog is made at the first report because the total is not known earlier.
                // Returning false asks the writer to stop.
                if (!progress) {
                    progress = std::make_unique<QProgressDialog>(tr("Refreshing the planner"),
                                                                 tr("Cancel"), 0, total, this);
                    // For a modal dialog setValue also handles waiting events, which lets a click
                    // on Cancel be seen by wasCanceled just after it.
                    progress->setWindowModality(Qt::WindowModal);
                    progress->setMinimumDuration(500);
                }
                progress->setValue(done);
                return !progress->wasCanceled();
            });
    // Takes the dialog off the screen before a warning can appear.
    progress.reset();
    // The user cancelled and needs no message about it.
    if (result.status == ExportResult::Cancelled)
        return;
    if (result.status == ExportResult::Failed) {
        QMessageBox::warning(this, title,
                             tr("Cannot write %1: %2")
                                     .arg(QDir::toNativeSeparators(result.failedFile),
                                          result.reason));
        return;
    }
    statusBar()->showMessage(tr("Wrote %1 with %2 annotations carried over")
                                     .arg(QDir::toNativeSeparators(target))
                                     .arg(carried.annotations),
                             5000);
}
