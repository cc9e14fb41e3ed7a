// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TEMPLATEGALLERY_H
#define TEMPLATEGALLERY_H

#include "canvas/pageengine.h"
#include "settings/templatetable.h"

#include <QCache>
#include <QImage>
#include <QListWidget>

class QPainter;
class QTimer;

// Small pictures of every template of a family, drawn by the page engine with the settings
// chosen, so that a template can be picked by its look: a click, Enter or Space chooses the
// one under the cursor, the arrow keys move between them.
class TemplateGallery : public QListWidget
{
    Q_OBJECT

public:
    // The pictures kept at most; older ones are drawn again when needed.
    static constexpr int cacheSize = 48;
    static const QSize thumbnailSize;

    explicit TemplateGallery(QWidget *parent = nullptr);

    // Shows the templates of a family, drawn with settings; the one in use is current.
    void showFamily(TemplateFamily family, const PageSettings &settings);
    TemplateFamily shownFamily() const { return family; }
    // Draws with settings from now on, and marks their template.
    void setSettings(const PageSettings &settings);
    int cachedThumbnails() const { return int(thumbnails.size()); }
    // Whether every entry shows its picture.
    bool drawn() const;

    // Draws the page or spread of a template, as the preview does, fitted and centred in
    // the rectangle of size.
    static void drawThumbnail(PageEngine &engine, int templateNumber, const QSize &size,
                              QPainter &painter);

    QSize sizeHint() const override;

Q_SIGNALS:
    void chosen(int templateNumber);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString cacheKey(int templateNumber) const;
    void drawNext();
    void markCurrent();

    PageEngine engine;
    const QDate pictureDate = QDate::currentDate();
    PageSettings look;
    QString lookKey;
    TemplateFamily family = TemplateFamily::Calendars;
    QCache<QString, QImage> thumbnails;
    QTimer *drawing = nullptr;
};

#endif // TEMPLATEGALLERY_H
