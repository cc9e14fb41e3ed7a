#include "output/svgseriessink.h"

#include "canvas/pageengine.h"
#include "output/pageplan.h"
#include "output/documentinfo.h"
#include "output/safefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryFile>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstdio>
#include <cstring>

SvgSeriesSink::SvgSeriesSink(const QString &baseName) : baseName(baseName) { }

SvgSeriesSink::~SvgSeriesSink()
{
    discard();
}

QString SvgSeriesSink::pageFileName(const QString &baseName, int number, int pageCount)
{
    const int digits = qMax(3, int(QString::number(qMax(0, pageCount - 1)).size()));
    return baseName + QStringLiteral(".%1.svg").arg(number, digits, 10, QLatin1Char('0'));
}

bool SvgSeriesSink::open(const PageEngine &, const PagePlan &plan)
{
    pageCount = plan.size();
    // Enough pages in flight to keep every core busy, few enough to bound the memory.
    maximumDrawing = 2 * qMax(1, QThread::idealThreadCount());
    const QString reason = SafeOutputFile::unusableTarget(baseName);
    if (!reason.isEmpty())
        return fail(baseName, reason);
    // A name taken by a folder or a device would stop the series half replaced.
    for (int i = 0; i < pageCount; ++i) {
        const QString target = pageFileName(baseName, i, pageCount);
        const QFileInfo info(target);
        if (info.exists() && !info.isFile())
            return fail(target, tr("the name is taken by something that is not a file"));
    }
    return true;
}

bool SvgSeriesSink::drawPage(PageEngine &engine, const PagePlan &plan, int index)
{
    const PageEngine pageEngine = engine;
    const PlannedPage page = plan.at(index);
    const SvgWriter::TextMode mode = textMode;
    drawing.push_back(QtConcurrent::run([pageEngine, page, mode] {
        PageEngine copy = pageEngine;
        return svgPage(copy, page, mode);
    }));
    return int(drawing.size()) < maximumDrawing || writeNext();
}

bool SvgSeriesSink::writeNext()
{
    const QByteArray bytes = drawing.front().result();
    drawing.pop_front();
    const int index = int(temporaryFiles.size());
    const QString target = pageFileName(baseName, index, pageCount);
    const QFileInfo info(target);
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                        + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        return fail(target, file.errorString());
    temporaryFiles << file.fileName();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(target, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(target, file.errorString());
    return true;
}

bool SvgSeriesSink::finish()
{
    while (!drawing.empty()) {
        if (!writeNext())
            return false;
    }
    for (int i = 0; i < temporaryFiles.size(); ++i) {
        const QString target = pageFileName(baseName, i, pageCount);
        // Unlike QFile::rename, rename(2) replaces an existing file in one step.
        if (std::rename(QFile::encodeName(temporaryFiles[i]).constData(),
                        QFile::encodeName(target).constData())
            != 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            return fail(target, reason);
        }
        temporaryFiles[i].clear();
    }
    temporaryFiles.clear();
    return true;
}

void SvgSeriesSink::discard()
{
    for (QFuture<QByteArray> &page : drawing)
        page.waitForFinished();
    drawing.clear();
    for (const QString &name : std::as_const(temporaryFiles)) {
        if (!name.isEmpty())
            QFile::remove(name);
    }
    temporaryFiles.clear();
}

QByteArray svgPage(PageEngine &engine, const PlannedPage &page, SvgWriter::TextMode textMode)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SvgWriter writer;
    writer.setPageSize(engine.page().size());
    writer.setTitle(DocumentInfo::pageTitle(engine, page));
    writer.setDescription(DocumentInfo::creator());
    writer.setTextMode(textMode);
    writer.setOutputDevice(&buffer);
    QPainter painter(&writer);
    engine.drawPlannedPage(page, painter);
    painter.end();
    return buffer.data();
}
