// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/templategallery.h"

#include "settings/settingsoptions.h"
#include "settings/printsettings.h"
#include "output/pagedispatch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

// Shows a family of templates as small pictures and reports the one picked by its number. Filling
// the list or changing the settings works out a key for the look, takes the pictures cached under
// that key and leaves the other rows with a null icon. A zero-interval timer then draws one such
// row at a time and starts itself again until none is left. Drawing stops while the gallery is
// hidden and resumes when it is shown.
const QSize TemplateGallery::thumbnailSize(96, 72);

namespace {

// The item data that holds a row's template number; clicks, keys, marking and drawing all find the
// template through it.
constexpr int templateRole = Qt::UserRole;

// Every chooser list of a family, in the chooser's order.
std::vector<ChooserList> familyLists(TemplateFamily family)
{
    switch (family) {
    case TemplateFamily::Calendars:
        return { ChooserList::OnePageDay,   ChooserList::OnePageWeek, ChooserList::OnePageMonth,
                 ChooserList::OnePageYear,  ChooserList::TwoPageDay,  ChooserList::TwoPageWeek,
                 ChooserList::TwoPageMonth, ChooserList::TwoPageYear };
    case TemplateFamily::Notes:
        return { ChooserList::NotesStyles };
    case TemplateFamily::Checklists:
        return { ChooserList::Checklists };
    case TemplateFamily::Charts:
        return { ChooserList::Charts };
    }
    return {};
}

} // namespace

// The cache counts each picture as cost 1, so its limit is a number of pictures and not of bytes.
TemplateGallery::TemplateGallery(QWidget *parent)
    : QListWidget(parent)
    , thumbnails(cacheSize)
{
    setObjectName(QStringLiteral("templateGallery"));
    setViewMode(QListView::IconMode);
    setIconSize(thumbnailSize);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setUniformItemSizes(true);
    setWordWrap(true);
    setSpacing(4);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // At least one row of pictures with their names shows however tall the page is.
    setMinimumHeight(thumbnailSize.height() + 2 * fontMetrics().lineSpacing() + 4 * spacing()
                     + 2 * frameWidth());
    setToolTip(tr("Pick a template by its look: click it, or move to it with the arrow keys "
                  "and press Enter or Space"));
    // The pictures are drawn one at a time between events, so the window answers meanwhile.
    drawing = new QTimer(this);
    drawing->setSingleShot(true);
    drawing->setInterval(0);
    connect(drawing, &QTimer::timeout, this, &TemplateGallery::drawNext);
    // Only a click or a choosing key emits chosen; moving the current row with the arrows does
    // not.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        Q_EMIT chosen(item->data(templateRole).toInt());
    });
}

QSize TemplateGallery::sizeHint() const
{
    // Two rows of pictures with their names; the dock decides the width.
    const int row = thumbnailSize.height() + 2 * fontMetrics().lineSpacing() + 3 * spacing();
    return QSize(thumbnailSize.width() * 2, 2 * row + 2 * frameWidth());
}

void TemplateGallery::showFamily(TemplateFamily shown, const PageSettings &settings)
{
    const QSignalBlocker blocker(this);
    family = shown;
    clear();
    for (const ChooserList list : familyLists(family)) {
        for (const TemplateEntry *entry : chooserItems(list)) {
            auto *item = new QListWidgetItem(
                    QCoreApplication::translate("MyWindow", entry->name), this);
            item->setData(templateRole, entry->number);
            item->setToolTip(item->text());
            item->setSizeHint(QSize(thumbnailSize.width() + 2 * spacing(),
                                    thumbnailSize.height() + 2 * fontMetrics().lineSpacing()
                                            + spacing()));
        }
    }
    // Without a key the comparison in setSettings cannot match the old look, so the new rows get
    // their cached pictures and the timer starts even if the settings are the same.
    lookKey.clear();
    setSettings(settings);
}

// Two settings that differ only in dates or template number give the same key, so stepping through
// dates redraws nothing.
void TemplateGallery::setSettings(const PageSettings &settings)
{
    PageSettings shownLook = settings;
    // The date and the template do not change a picture's look.
    shownLook.from = shownLook.to = pictureDate;
    shownLook.templateNumber = 0;
    const QString key
            = SettingsOptions::arguments(SettingsOptions::write(shownLook, PrintSettings(), true))
                      .join(QLatin1Char(' '));
    look = shownLook;
    // The number was cleared for the key alone; markCurrent needs the real one.
    look.templateNumber = settings.templateNumber;
    // Comes before the early return, because the template in use can change while the look stays
    // the same.
    markCurrent();
    if (key == lookKey)
        return;
    lookKey = key;
    for (int row = 0; row < count(); ++row) {
        const QImage *cached = thumbnails.object(cacheKey(item(row)->data(templateRole).toInt()));
        // A null icon is the sign that a row still waits for its picture; drawNext and drawn both
        // go by it.
        item(row)->setIcon(cached ? QIcon(QPixmap::fromImage(*cached)) : QIcon());
    }
    drawing->start();
}

// Moves the current row with signals blocked. If no row holds the template in use, as when it
// belongs to another family, nothing stays selected.
void TemplateGallery::markCurrent()
{
    const QSignalBlocker blocker(this);
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(templateRole).toInt() == look.templateNumber) {
            setCurrentRow(row);
            return;
        }
    }
    clearSelection();
}

// An empty gallery counts as drawn.
bool TemplateGallery::drawn() const
{
    for (int row = 0; row < count(); ++row) {
        if (item(row)->icon().isNull())
            return false;
    }
    return true;
}

// The number ends at the first space, so different templates cannot share a key under one look.
QString TemplateGallery::cacheKey(int templateNumber) const
{
    return QString::number(templateNumber) + QLatin1Char(' ') + lookKey;
}

void TemplateGallery::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    // drawNext gives up without restarting the timer while the gallery is hidden, so showing it
    // must start the timer again.
    drawing->start();
}

// Only a gallery in view draws; showing it draws what is missing.
void TemplateGallery::drawNext()
{
    if (!isVisible())
        return;
    // Takes the first row without a picture, draws it and returns. The run after the last picture
    // finds no such row and leaves the timer stopped.
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *entry = item(row);
        if (!entry->icon().isNull())
            continue;
        const int number = entry->data(templateRole).toInt();
        const QString key = cacheKey(number);
        if (!thumbnails.contains(key)) {
            auto *image = new QImage(thumbnailSize, QImage::Format_ARGB32_Premultiplied);
            image->fill(Qt::transparent);
            QPainter painter(image);
            PageSettings settings = look;
            settings.templateNumber = number;
            engine.setSettings(settings);
            engine.setDate(look.from);
            drawThumbnail(engine, number, thumbnailSize, painter);
            // The cache owns the image from here on and may delete it when newer ones need the
            // room. The row keeps its own pixmap, so losing the cached image does not blank it.
            thumbnails.insert(key, image);
        }
        entry->setIcon(QIcon(QPixmap::fromImage(*thumbnails.object(key))));
        drawing->start();
        return;
    }
}

// Example: a spread of two pages of 600 by 800 is 1200 by 800. In 96 by 72 the scale is the
// smaller of 0.08 and 0.09, so it is drawn 96 by 64, with 4 pixels free above and below.
void TemplateGallery::drawThumbnail(PageEngine &engine, int templateNumber, const QSize &size,
                                    QPainter &painter)
{
    const QSizeF page = engine.page().size();
    const QSizeF shown(page.width() * templatePages(templateNumber), page.height());
    // A page without width or height draws nothing and would otherwise make the scale divide by
    // zero.
    if (shown.isEmpty())
        return;
    const qreal scale = qMin(size.width() / shown.width(), size.height() / shown.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate((size.width() - shown.width() * scale) / 2,
                      (size.height() - shown.height() * scale) / 2);
    painter.scale(scale, scale);
    // Every line at least one pixel wide, as in the preview.
    engine.setLeastLineWidth(1 / scale);
    templateDispatcher(engine, templateNumber, PageEngine::ScreenOutput, painter);
    // The engine belongs to the caller and goes on being used, so the least width meant for this
    // scale must not stay. It is set to 0, not to what it was before.
    engine.setLeastLineWidth(0);
    // A pen of width 0 is cosmetic: the frame stays one pixel wide whatever the scale.
    painter.setPen(QPen(Qt::darkGray, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(), shown));
    painter.restore();
}

void TemplateGallery::keyPressEvent(QKeyEvent *event)
{
    const bool choose = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
            || event->key() == Qt::Key_Enter;
    if (choose && currentItem() && event->modifiers() == Qt::NoModifier) {
        Q_EMIT chosen(currentItem()->data(templateRole).toInt());
        event->accept();
        return;
    }
    // Other keys, and choosing keys held with a modifier, keep the list's own behaviour, such as
    // moving with the arrows.
    QListWidget::keyPressEvent(event);
}
