// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/svgseriessink.h"

#include "canvas/pageengine.h"
#include "output/documentinfo.h"
#include "settings/embeddedsettings.h"
#include "settings/printsettings.h"
#include "output/pageplan.h"

#include <QBuffer>
#include <QPainter>

// Draws plan pages as standalone SVG documents for a series of files. The series sink asks
// pageFile() for a function that turns a planned page into bytes; that function calls svgPage(),
// which takes size, title and settings from the engine and leaves the drawing itself to
// svgDrawing().
SvgSeriesSink::SvgSeriesSink(const QString &baseName, int threads)
    : FileSeriesSink(baseName, SvgSeriesFiles::svgSuffix(), threads)
{
}

QString SvgSeriesSink::pageFileName(const QString &baseName, int number, int pageCount)
{
    return SvgSeriesFiles::fileName(baseName, number, pageCount);
}

FileSeriesSink::PageFile SvgSeriesSink::pageFile() const
{
    // The text mode is copied into the function, so a later setTextMode() does not change a
    // function already handed out.
    return [mode = textMode](PageEngine &engine, const PlannedPage &page, QString *) {
        return svgPage(engine, page, mode);
    };
}

QByteArray svgDrawing(const QSizeF &sizeDots, const QString &title, const QByteArray &settings,
                      SvgWriter::TextMode textMode, const std::function<void(QPainter &)> &draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SvgWriter writer;
    writer.setPageSize(sizeDots);
    writer.setTitle(title);
    writer.setDescription(DocumentInfo::creator());
    writer.setMetadata(QString::fromUtf8(settings));
    writer.setTextMode(textMode);
    // Everything is set before the painter is made, because the writer's settings are read when
    // painting begins.
    writer.setOutputDevice(&buffer);
    QPainter painter(&writer);
    draw(painter);
    // Ended by hand so that the document is complete before the buffer is read.
    painter.end();
    return buffer.data();
}

QByteArray svgPage(PageEngine &engine, const PlannedPage &page, SvgWriter::TextMode textMode)
{
    return svgDrawing(engine.page().size(), DocumentInfo::pageTitle(engine, page),
                      EmbeddedSettings::json(engine.settings(), PrintSettings()), textMode, [&](QPainter &painter) { engine.drawPlannedPage(page, painter); });
}
