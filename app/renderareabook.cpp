// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/renderarea.h"

#include "output/bookcover.h"
#include "output/bookinterior.h"
#include "output/booklayout.h"

#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>

// Saves the range as a printed book's interior and, where the cover is available, a cover file
// beside it. The print settings become a request, then a layout over the page plan; if either step
// yields nothing, its error text is shown and no file is written. The cover is sized from the
// layout's page count, so it follows the interior. One saved message at the end covers both files;
// a failed cover is reported instead, with the interior already on disk.
void RenderArea::saveBook(const QString &title, const QString &name)
{
    QString error;
    const PagePlan plan = PagePlan::forRange(pageEngine);
    const std::optional<BookRequest> request = BookRequest::of(printSettings, &error);
    std::optional<BookLayout> layout;
    if (request)
        layout = BookLayout::make(*request, pageEngine.settings(), plan, &error);
    if (!layout) {
        QMessageBox::warning(this, title, error);
        return;
    }
    std::unique_ptr<QProgressDialog> dialog;
    ExportResult result = BookInterior::write(pageEngine, plan, *layout, name,
                                              progressDialog(tr("Making the book"), dialog));
    // The progress dialog must be gone before a message box or the status bar reports the outcome.
    dialog.reset();
    if (result.status != ExportResult::Complete) {
        SaveTarget target;
        target.files = QDir::toNativeSeparators(name);
        report(title, result, target);
        return;
    }
    QString message = tr("Wrote a book of %1 pages to %2: gutter %3 in")
                              .arg(layout->pageCount())
                              .arg(QDir::toNativeSeparators(name))
                              .arg(layout->gutterInches(), 0, 'f', 4);
    const BookCover cover(*request, layout->pageCount());
    if (cover.unavailable().isEmpty()) {
        QString coverName = name;
        // "plan.pdf" and "plan.PDF" both give "plan-cover.pdf"; any other ending stays in the
        // name.
        if (coverName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            coverName.chop(4);
        coverName += QStringLiteral("-cover.pdf");
        const PageSettings &settings = pageEngine.settings();
        result = cover.write(pageEngine, coverName, settings.title,
                             BookCover::years(settings.from, settings.to));
        if (result.status == ExportResult::Failed) {
            report(title, result, SaveTarget());
            return;
        }
        // Passing the three strings together fills the places in one pass, so a "%1" inside a file
        // name is not filled in again.
        message = tr("%1; the cover to %2. %3")
                          .arg(message, QDir::toNativeSeparators(coverName), cover.figures());
    }
    Q_EMIT saved(message);
}
