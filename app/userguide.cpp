// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/userguide.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

UserGuideDialog::UserGuideDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("userGuideDialog"));
    setWindowTitle(tr("User Guide"));
    auto *browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("userGuideBrowser"));
    browser->setOpenLinks(false);
    browser->setHtml(text());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    resize(560, 600);
}

QString UserGuideDialog::text()
{
    return QStringList {
        tr("<h2>Quorvel Tessarays</h2><p>Tessarays designs the pages of a paper planner in "
           "four template families, calendars, notes, checklists and charts, and saves them as "
           "PDF, SVG or PNG files or prints them. The preview shows a page as it will be "
           "printed; the Controls dock beside it holds every setting.</p>"),
        tr("<h3>Choosing a template</h3><p>On the Template page choose the family "
           "(Calendars, Notes, Checklists or Charts), then a picture of its gallery, or one or "
           "two pages, the span (day, week, month or year) and a variant. The first and the "
           "last day give the range a save writes; the line under them says how many pages "
           "that is.</p>"),
        tr("<h3>Paper, margins and lines</h3><p>The Page Size page sets the paper (US or "
           "European sizes, a tablet's screen or a size of your own), the orientation and the "
           "margins; the Line Spacing and Thickness page sets the ruling and the line width, "
           "and the Style page the theme, its colours and the fonts.</p>"),
        tr("<h3>Moving through the pages</h3><p>Page Down and Page Up, Home and End or the "
           "navigation toolbar show the pages a save writes. When the Printing page puts two "
           "pages on each sheet side, View &gt; Sheets shows the sheet sides as they will be "
           "saved and View &gt; Pages the pages one by one.</p>"),
        tr("<h3>Saving and printing</h3><p>File &gt; Save PDF writes the range as one PDF "
           "file, File &gt; Save SVG as one SVG file per page and File &gt; Save PNG as one "
           "image per page, at a tablet's own density. File &gt; Print prints the pages as the "
           "Printing page lays them out: one page per sheet side, two side by side, cut and "
           "stack, or a booklet, with crop marks and a blank first page for double-sided "
           "printing where you ask for them.</p>"),
        tr("<h3>A linked planner for a tablet</h3><p>File &gt; Save Linked Planner writes one "
           "PDF for an e-ink tablet or an iPad: year, quarter, month, week and day pages, notes "
           "pages and numbered collections, with a tab strip on every page, links from each "
           "date to its page, bookmarks and page labels. Choose the tablet on the Page Size "
           "page first.</p>"),
        tr("<h3>Special dates</h3><p>The Special Dates page shows the events of calendar files "
           "(iCalendar, .ics) and the public holidays of a country or state on the pages. The "
           "Week Numbers, Hours and Moon page adds week numbers, a range of hours and the "
           "moon's phases.</p>"),
        tr("<h3>Settings</h3><p>Every setting is kept for the next start. File &gt; Save "
           "Settings As writes the settings to a file that File &gt; Open Settings, File &gt; "
           "Open Recent Settings and the command line (tessarays --preset FILE) read. Edit "
           "&gt; Undo takes a change back; File &gt; Reset Settings returns to the start-up "
           "values.</p>"),
        tr("<h3>Keys and the command line</h3><p>Alt and a number open the pages of the "
           "Controls dock; Help &gt; Keyboard Shortcuts lists every key. tessarays --help lists "
           "the options of the command line, which saves the same pages without a "
           "window.</p>"),
    }
            .join(QString());
}
