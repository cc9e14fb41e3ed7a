#include "exportfiles.h"

#include "canvas/pageengine.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

PdfInfo readPdfInfo(const QString &fileName)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), { fileName });
    if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0)
        return {};
    const QString text = QString::fromLocal8Bit(pdfinfo.readAllStandardOutput());
    PdfInfo info;
    const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                               QRegularExpression::MultilineOption)
                    .match(text);
    const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                               QRegularExpression::MultilineOption)
                    .match(text);
    if (pages.hasMatch())
        info.pages = pages.captured(1).toInt();
    if (size.hasMatch())
        info.pageSizePt = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

QRectF svgViewBox(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg"))
        return {};
    const QStringList parts = xml.attributes()
                                      .value(QLatin1String("viewBox"))
                                      .toString()
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return {};
    return QRectF(parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble(),
                  parts[3].toDouble());
}

double mmToPoints(double mm)
{
    return mm / 25.4 * 72;
}

double mmToDots(double mm)
{
    return mm * PageEngine::dotsPerMm;
}
