// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportfiles.h"

#include "canvas/pageengine.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Reads facts back from exported PDF and SVG files so that tests can compare them with what they
// asked for. A PDF's page count, size, title and creator are picked by regular expression out of
// the text that pdfinfo prints; its subject takes a second run with -meta and a walk through the
// XMP. What cannot be read comes back as an empty, zero or null value, so a caller sees a failed
// comparison and not an error.
QString pdfinfoOutput(const QStringList &arguments)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), arguments);
    // waitForFinished also returns false when pdfinfo cannot be started, so a machine without the
    // tool gives an empty string here.
    if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0)
        return QString();
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

QString infoField(const QString &text, const QString &name)
{
    // The name goes into the pattern as it is, so it must hold no regular expression characters.
    // Multiline mode lets ^ and $ match at each line; without a match captured(1) is empty.
    return QRegularExpression(QStringLiteral("^%1:\\s+(.*)$").arg(name),
                              QRegularExpression::MultilineOption)
            .match(text)
            .captured(1);
}

// The default entry of the XMP metadata's dc:description.
QString xmpDescription(const QString &xmp)
{
    QXmlStreamReader xml(xmp);
    bool inDescription = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const bool dc = xml.namespaceUri() == QLatin1String("http://purl.org/dc/elements/1.1/");
        // The text sits in an li element nested inside dc:description, so the flag keeps li
        // elements of other properties out.
        if (xml.isStartElement() && dc && xml.name() == QLatin1String("description"))
            inDescription = true;
        else if (xml.isEndElement() && dc && xml.name() == QLatin1String("description"))
            inDescription = false;
        else if (inDescription && xml.isStartElement() && xml.name() == QLatin1String("li"))
            return xml.readElementText();
    }
    return QString();
}

} // namespace

PdfInfo readPdfInfo(const QString &fileName)
{
    const QString text = pdfinfoOutput({ fileName });
    if (text.isEmpty())
        return {};
    PdfInfo info;
    info.title = infoField(text, QStringLiteral("Title"));
    info.creator = infoField(text, QStringLiteral("Creator"));
    info.subject = xmpDescription(pdfinfoOutput({ QStringLiteral("-meta"), fileName }));
    const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                               QRegularExpression::MultilineOption)
                    .match(text);
    // "Page size: 396 x 612 pts" gives a size of 396 by 612.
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
    // An inch is 25.4 mm or 72 points, so 139.7 mm gives 396.
    return mm / 25.4 * 72;
}

double mmToDots(double mm)
{
    return mm * PageEngine::dotsPerMm;
}
