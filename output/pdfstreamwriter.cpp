// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/pdfstreamwriter.h"

#include "output/pdfcontent.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <unordered_map>

namespace {

constexpr double pointsPerDot = 72.0 / 1200.0;
// Thousandths of a point are far below what a finger or a pen can aim at.
constexpr double coordinateUnits = 1000;
// Far beyond any page (a PDF page is at most 14,400 points wide), and inside what a long long
// holds in thousandths.
constexpr double largestCoordinate = 1e9;
// What is written goes to the device in pieces of about this size.
constexpr int flushSize = 1 << 18;
// Objects other than streams go into compressed object streams of at most this many objects
// or about this many bytes: a planner's thousands of link annotations and destinations then
// take a fraction of their size, and the cross-reference stream one entry each.
constexpr int objectsPerStream = 200;
constexpr int bytesPerStream = 1 << 16;
// The link annotations a compact file remembers for sharing: a planner's pages repeat a few
// thousand.
constexpr size_t mostSharedAnnotations = 1 << 14;
// The oldest PDF version that has object streams.
const std::string objectStreamVersion = "1.5";

// Objects with fixed numbers, so that links can name pages not written yet: the pages follow
// these in the order of the document.
constexpr int catalogObject = 1;
constexpr int pagesObject = 2;
constexpr int infoObject = 3;
constexpr int borderObject = 4;
constexpr int firstPageObject = 5;

const char *const unreadable
        = QT_TRANSLATE_NOOP("PdfExtras", "the data is not a readable PDF (%1)");
const char *const incomplete
        = QT_TRANSLATE_NOOP("PdfExtras", "the PDF could not be completed (%1)");

QString qpdfReason(const char *source, const std::exception &e)
{
    return QCoreApplication::translate("PdfExtras", source).arg(QString::fromLocal8Bit(e.what()));
}

bool contains(int pageCount, int page)
{
    return page >= 0 && page < pageCount;
}

bool isFinite(const QRectF &rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
            && std::isfinite(rect.height());
}

// Why link (number from 1) cannot be in a document of pageCount pages, or an empty string.
QString linkProblem(const PdfLink &link, int number, int pageCount)
{
    if (!contains(pageCount, link.page))
        return QCoreApplication::translate("PdfExtras",
                                           "link %1 is on page %2, which is not in the document")
                .arg(number)
                .arg(link.page + 1);
    if (!contains(pageCount, link.targetPage))
        return QCoreApplication::translate("PdfExtras",
                                           "link %1 leads to page %2, which is not in the document")
                .arg(number)
                .arg(link.targetPage + 1);
    if (!isFinite(link.rectDots))
        return QCoreApplication::translate("PdfExtras",
                                           "link %1 has a rectangle that is not finite")
                .arg(number);
    return QString();
}

QString checkOutline(const std::vector<PdfOutlineItem> &items, int pageCount)
{
    for (const PdfOutlineItem &item : items) {
        if (!contains(pageCount, item.page))
            return QCoreApplication::translate(
                           "PdfExtras",
                           "the bookmark \"%1\" leads to page %2, which is not in the document")
                    .arg(item.title)
                    .arg(item.page + 1);
        const QString error = checkOutline(item.children, pageCount);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

// The labels in page order, as the number tree needs them.
std::vector<PdfPageLabel> inPageOrder(const std::vector<PdfPageLabel> &labels, int pageCount,
                                      QString *error)
{
    std::vector<PdfPageLabel> sorted = labels;
    std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const PdfPageLabel &a, const PdfPageLabel &b) { return a.firstPage < b.firstPage; });
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (!contains(pageCount, sorted[i].firstPage)) {
            *error = QCoreApplication::translate(
                             "PdfExtras",
                             "the page label \"%1\" starts on page %2, which is not in the "
                             "document")
                             .arg(sorted[i].prefix)
                             .arg(sorted[i].firstPage + 1);
            return {};
        }
        if (i > 0 && sorted[i].firstPage == sorted[i - 1].firstPage) {
            *error = QCoreApplication::translate("PdfExtras", "two page labels start on page %1")
                             .arg(sorted[i].firstPage + 1);
            return {};
        }
    }
    return sorted;
}

QString missingPage(int page)
{
    return QCoreApplication::translate("PdfExtras", "page %1 comes from a page that is not given")
            .arg(page + 1);
}

std::string reference(int number)
{
    return std::to_string(number) + " 0 R";
}

std::string pdfText(const QString &value)
{
    return QPDFObjectHandle::newUnicodeString(value.toStdString()).unparse();
}

// A name as qpdf holds it (with its slash, without escapes) in PDF syntax.
std::string nameText(const std::string &name)
{
    const bool plain = std::all_of(name.begin() + 1, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                || c == '.' || c == '_' || c == '-' || c == '+' || c == '*';
    });
    return plain ? name : QPDFObjectHandle::newName(name).unparse();
}

// A coordinate in points to three decimals, without trailing zeros. Written here rather than
// by qpdf's number formatting, which goes through a string stream and took longer than all
// the rest of a planner's links; integer digits also keep the locale out of the file.
std::string coordinateText(double points)
{
    const double bounded = std::clamp(points, -largestCoordinate, largestCoordinate);
    const long long units = std::llround(bounded * coordinateUnits);
    const long long magnitude = units < 0 ? -units : units;
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / 1000);
    int fraction = int(magnitude % 1000);
    if (fraction != 0) {
        text += '.';
        for (int digit = 100; fraction != 0; digit /= 10) {
            text += char('0' + fraction / digit);
            fraction %= digit;
        }
    }
    return text;
}

// Page coordinates in dots from the top-left corner, y down, become PDF user space: points
// from the media box's lower-left corner, y up.
std::string rectangleText(const QRectF &dots, const QPDFObjectHandle::Rectangle &mediaBox)
{
    const QRectF rect = dots.normalized();
    const auto x = [&](double v) { return coordinateText(mediaBox.llx + v * pointsPerDot); };
    const auto y = [&](double v) { return coordinateText(mediaBox.ury - v * pointsPerDot); };
    return "[ " + x(rect.left()) + ' ' + y(rect.bottom()) + ' ' + x(rect.right()) + ' '
            + y(rect.top()) + " ]";
}

} // namespace

struct PdfPart::Data
{
    QByteArray bytes;
    QPDF pdf;
    std::vector<QPDFObjectHandle> pages;
    // The objects of this part in the document, by their numbers there.
    std::map<QPDFObjGen, int> written;
};

PdfPart::PdfPart() = default;
PdfPart::PdfPart(PdfPart &&other) noexcept = default;
PdfPart &PdfPart::operator=(PdfPart &&other) noexcept = default;
PdfPart::~PdfPart() = default;

QString PdfPart::read(const QByteArray &data)
{
    d = std::make_unique<Data>();
    d->bytes = data;
    d->pdf.setSuppressWarnings(true);
    // The input comes from Qt's writer: a damaged file is reported, not patched up.
    d->pdf.setAttemptRecovery(false);
    try {
        d->pdf.processMemoryFile("PDF", d->bytes.constData(), size_t(d->bytes.size()));
        // A page then holds its size and resources itself, whatever its place in the tree.
        d->pdf.pushInheritedAttributesToPage();
        d->pages = d->pdf.getAllPages();
    } catch (const std::exception &e) {
        d.reset();
        return qpdfReason(unreadable, e);
    }
    return QString();
}

int PdfPart::pageCount() const
{
    return d ? int(d->pages.size()) : 0;
}

QString PdfPart::shortenContents()
{
    if (!d)
        return QString();
    try {
        for (QPDFObjectHandle &page : d->pages) {
            QPDFObjectHandle contents = page.getKey("/Contents");
            std::vector<QPDFObjectHandle> streams = contents.isArray()
                    ? contents.getArrayAsVector()
                    : std::vector<QPDFObjectHandle> { contents };
            for (QPDFObjectHandle &stream : streams) {
                if (!stream.isStream())
                    continue;
                const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
                const QByteArray shortened = shortenContentNumbers(
                        QByteArray::fromRawData(reinterpret_cast<const char *>(data->getBuffer()),
                                                qsizetype(data->getSize())));
                // qCompress puts the length in four bytes before the zlib stream.
                const QByteArray packed = qCompress(shortened, 9).mid(4);
                stream.replaceStreamData(packed.toStdString(),
                                         QPDFObjectHandle::newName("/FlateDecode"),
                                         QPDFObjectHandle::newNull());
            }
        }
        if (d->pdf.anyWarnings())
            return qpdfReason(unreadable, d->pdf.getWarnings().front());
    } catch (const std::exception &e) {
        return qpdfReason(unreadable, e);
    }
    return QString();
}

// The file as it is written: the objects' places, and what the end of the file needs.
class PdfStreamWriter::Output
{
public:
    Output(QIODevice *device, int pageCount, bool compact)
        : device(device)
        , pageCount(pageCount)
        , compact(compact)
        , offsets(size_t(firstPageObject + pageCount), 0)
        , packedIn(size_t(firstPageObject + pageCount), { 0, 0 })
        , destinations(size_t(pageCount), 0)
    {
    }

    using Pending = std::vector<QPDFObjectHandle>;

    bool fail(const QString &reason)
    {
        if (error.isEmpty())
            error = reason;
        return false;
    }

    qint64 position() const { return flushed + buffer.size(); }

    int newObject()
    {
        offsets.push_back(0);
        packedIn.push_back({ 0, 0 });
        return int(offsets.size()) - 1;
    }

    void add(const std::string &text) { buffer.append(text.data(), qsizetype(text.size())); }

    void beginObject(int number)
    {
        offsets[size_t(number)] = position();
        add(std::to_string(number) + " 0 obj\n");
    }

    // Writes an object other than a stream, or puts it into the object stream being gathered.
    void writeObject(int number, const std::string &body)
    {
        if (!compact) {
            writePlainObject(number, body);
            return;
        }
        gathered.emplace_back(number, body);
        gatheredBytes += body.size();
        if (int(gathered.size()) >= objectsPerStream || gatheredBytes >= size_t(bytesPerStream))
            writeObjectStream();
    }

    // Writes an object other than a stream on its own, outside the object streams.
    void writePlainObject(int number, const std::string &body)
    {
        beginObject(number);
        add(body);
        add("\nendobj\n");
        flush();
    }

    // Writes the gathered objects as one compressed object stream.
    void writeObjectStream()
    {
        if (gathered.empty())
            return;
        const int stream = newObject();
        std::string header;
        std::string bodies;
        for (size_t i = 0; i < gathered.size(); ++i) {
            const auto &[number, body] = gathered[i];
            header += std::to_string(number) + ' ' + std::to_string(bodies.size()) + ' ';
            bodies += body + '\n';
            packedIn[size_t(number)] = { stream, int(i) };
        }
        const std::string data = header + bodies;
        beginObject(stream);
        add("<< /Type /ObjStm /N " + std::to_string(gathered.size()) + " /First "
            + std::to_string(header.size()) + ' ');
        addCompressed(QByteArray::fromRawData(data.data(), qsizetype(data.size())));
        gathered.clear();
        gatheredBytes = 0;
        flush();
    }

    // The rest of a stream's dictionary and the stream: data compressed with zlib.
    void addCompressed(const QByteArray &data)
    {
        // qCompress puts the length in four bytes before the zlib stream.
        const QByteArray packed = qCompress(data, 9).mid(4);
        add("/Filter /FlateDecode /Length " + std::to_string(packed.size()) + " >>\nstream\n");
        buffer.append(packed);
        add("\nendstream\nendobj\n");
    }

    // Passes what was written to the device once there is enough of it, or always.
    bool flush(bool always = false)
    {
        if (!error.isEmpty())
            return false;
        if (buffer.isEmpty() || (!always && buffer.size() < flushSize))
            return true;
        if (device->write(buffer) != buffer.size())
            return fail(device->errorString());
        flushed += buffer.size();
        buffer.truncate(0);
        return true;
    }

    // A link annotation written before with the same rectangle and target, or 0. In a
    // compact file the planner's tabs and headings, the same on page after page, are written
    // once and listed by every page that has them.
    int sharedAnnotation(const std::string &body) const
    {
        if (!compact)
            return 0;
        const auto found = annotationsWritten.find(body);
        return found == annotationsWritten.end() ? 0 : found->second;
    }

    void share(const std::string &body, int number)
    {
        if (!compact)
            return;
        // Bounded: a document of ever new links forgets the oldest and writes them anew.
        if (annotationsWritten.size() >= mostSharedAnnotations)
            annotationsWritten.clear();
        annotationsWritten.emplace(body, number);
    }

    // The destination array that opens page whole, shared by everything leading there.
    int destination(int page)
    {
        int &number = destinations[size_t(page)];
        if (number == 0)
            number = newObject();
        return number;
    }

    // An indirect object of part as a reference in the document, the object copied to come.
    std::string referenceTo(PdfPart::Data &part, QPDFObjectHandle object, Pending &pending)
    {
        const QPDFObjGen id = object.getObjGen();
        const auto found = part.written.find(id);
        if (found != part.written.end())
            return reference(found->second);
        QPDFObjectHandle type
                = object.isDictionary() ? object.getKey("/Type") : QPDFObjectHandle::newNull();
        if (type.isNameAndEquals("/Page"))
            return "null";
        if (type.isNameAndEquals("/Pages"))
            return reference(pagesObject);
        const int number = newObject();
        part.written.emplace(id, number);
        pending.push_back(object);
        return reference(number);
    }

    std::string value(PdfPart::Data &part, QPDFObjectHandle object, Pending &pending)
    {
        return object.isIndirect() ? referenceTo(part, object, pending)
                                   : contents(part, object, pending);
    }

    std::string entries(PdfPart::Data &part, QPDFObjectHandle dictionary, Pending &pending,
                        const std::vector<std::string> &leftOut = {})
    {
        std::string text;
        for (auto &[key, item] : dictionary.getDictAsMap()) {
            if (item.isNull() || std::find(leftOut.begin(), leftOut.end(), key) != leftOut.end())
                continue;
            text += ' ' + nameText(key) + ' ' + value(part, item, pending);
        }
        return text;
    }

    // An object's own contents: an array or dictionary with its items, or a plain value.
    std::string contents(PdfPart::Data &part, QPDFObjectHandle object, Pending &pending)
    {
        switch (object.getTypeCode()) {
        case ::ot_array: {
            std::string text = "[";
            for (const QPDFObjectHandle &item : object.getArrayAsVector())
                text += ' ' + value(part, item, pending);
            return text + " ]";
        }
        case ::ot_dictionary:
            return "<<" + entries(part, object, pending) + " >>";
        default:
            return object.unparse();
        }
    }

    // Writes the objects waiting to be copied, and those they refer to in turn.
    void copyPending(PdfPart::Data &part, Pending &pending)
    {
        while (!pending.empty()) {
            QPDFObjectHandle object = pending.back();
            pending.pop_back();
            const int number = part.written.at(object.getObjGen());
            if (!object.isStream()) {
                writeObject(number, contents(part, object, pending));
                continue;
            }
            // Streams are copied as Qt wrote them, still compressed.
            const std::shared_ptr<Buffer> data = object.getRawStreamData();
            beginObject(number);
            add("<<" + entries(part, object.getDict(), pending, { "/Length" }) + " /Length "
                + std::to_string(data->getSize()) + " >>\nstream\n");
            buffer.append(reinterpret_cast<const char *>(data->getBuffer()),
                          qsizetype(data->getSize()));
            add("\nendstream\nendobj\n");
            flush();
        }
    }

    // The file's header, and what the document takes from the first part.
    void start(PdfPart::Data *part)
    {
        started = true;
        std::string version = part ? part->pdf.getPDFVersion() : std::string("1.4");
        // Versions are a digit, a point and a digit: their texts sort as their numbers.
        if (compact && version < objectStreamVersion)
            version = objectStreamVersion;
        add("%PDF-" + version + "\n%\xbf\xf7\xa2\xfe\n");
        writeObject(borderObject, "[ 0 0 0 ]");
        if (!part)
            return;
        Pending pending;
        QPDFObjectHandle root = part->pdf.getRoot();
        catalogEntries
                = entries(*part, root, pending,
                          { "/Type", "/Pages", "/Outlines", "/PageLabels", "/Names" });
        QPDFObjectHandle names = root.getKey("/Names");
        if (!names.isNull())
            namesEntry = value(*part, names, pending);
        pagesEntries = entries(*part, root.getKey("/Pages"), pending,
                               { "/Type", "/Kids", "/Count", "/Parent" });
        QPDFObjectHandle documentInfo = part->pdf.getTrailer().getKey("/Info");
        if (documentInfo.isDictionary()) {
            for (auto &[key, item] : documentInfo.getDictAsMap()) {
                if (!item.isNull())
                    info[key] = value(*part, item, pending);
            }
        }
        copyPending(*part, pending);
    }

    // Numbers and writes the bookmarks under parent; how many show below it when unfolded.
    int writeOutline(const std::vector<PdfOutlineItem> &items, int parent, int *first, int *last)
    {
        std::vector<int> numbers;
        for (size_t i = 0; i < items.size(); ++i)
            numbers.push_back(newObject());
        int shown = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            const PdfOutlineItem &item = items[i];
            std::string text = "<<";
            if (!item.children.empty()) {
                int firstChild = 0;
                int lastChild = 0;
                const int below = writeOutline(item.children, numbers[i], &firstChild, &lastChild);
                text += " /Count " + std::to_string(item.open ? below : -below);
                text += " /First " + reference(firstChild) + " /Last " + reference(lastChild);
                if (item.open)
                    shown += below;
            }
            text += " /Dest " + reference(destination(item.page));
            if (i + 1 < items.size())
                text += " /Next " + reference(numbers[i + 1]);
            text += " /Parent " + reference(parent);
            if (i > 0)
                text += " /Prev " + reference(numbers[i - 1]);
            text += " /Title " + pdfText(item.title) + " >>";
            writeObject(numbers[i], text);
            shown += 1;
        }
        *first = numbers.front();
        *last = numbers.back();
        return shown;
    }

    int writeLabels(const std::vector<PdfPageLabel> &sorted)
    {
        std::string text = "<< /Nums [";
        // The tree must say what the first page is called.
        if (sorted.front().firstPage != 0)
            text += " 0 << /S /D >>";
        for (const PdfPageLabel &label : sorted)
            text += ' ' + std::to_string(label.firstPage) + " << /P " + pdfText(label.prefix)
                    + " >>";
        text += " ] >>";
        const int number = newObject();
        writeObject(number, text);
        return number;
    }

    // Writes data as an embedded file named name; the number of the name tree listing it.
    int writeAttachment(const QString &name, const QByteArray &data)
    {
        const int stream = newObject();
        beginObject(stream);
        add("<< /Params << /Size " + std::to_string(data.size())
            + " >> /Subtype /application#2Fjson /Type /EmbeddedFile ");
        addCompressed(data);
        flush();
        const int fileSpec = newObject();
        writeObject(fileSpec,
                    "<< /EF << /F " + reference(stream) + " >> /F " + pdfText(name) + " /Type "
                            "/Filespec /UF "
                            + pdfText(name) + " >>");
        const int names = newObject();
        writeObject(names, "<< /Names [ " + pdfText(name) + ' ' + reference(fileSpec) + " ] >>");
        return names;
    }

    void writeTables(const PdfExtras &extras, int outline, int labels)
    {
        const int attachment = extras.attachment.isEmpty()
                ? 0
                : writeAttachment(extras.attachmentName, extras.attachment);
        for (int page = 0; page < pageCount; ++page) {
            const int number = destinations[size_t(page)];
            if (number != 0)
                writeObject(number, "[ " + reference(firstPageObject + page) + " /Fit ]");
        }
        std::string kids;
        for (int page = 0; page < pageCount; ++page)
            kids += ' ' + reference(firstPageObject + page);
        writeObject(pagesObject,
                    "<< /Count " + std::to_string(pageCount) + " /Kids [" + kids + " ]"
                            + pagesEntries + " /Type /Pages >>");
        std::string catalog = "<<" + catalogEntries;
        if (outline != 0)
            catalog += " /Outlines " + reference(outline);
        if (labels != 0)
            catalog += " /PageLabels " + reference(labels);
        if (attachment != 0)
            catalog += " /Names << /EmbeddedFiles " + reference(attachment) + " >>";
        else if (!namesEntry.empty())
            catalog += " /Names " + namesEntry;
        writeObject(catalogObject,
                    catalog + " /Pages " + reference(pagesObject) + " /Type /Catalog >>");
        const std::pair<const char *, const QString *> fields[] = {
            { "/Title", &extras.title },
            { "/Creator", &extras.creator },
            { "/Subject", &extras.subject },
        };
        for (const auto &[key, text] : fields) {
            if (!text->isEmpty())
                info[key] = pdfText(*text);
        }
        std::string infoText = "<<";
        for (const auto &[key, text] : info)
            infoText += ' ' + nameText(key) + ' ' + text;
        // Outside the object streams: compressed, its dates' digits would change the file's
        // size from one second to the next.
        writePlainObject(infoObject, infoText + " >>");

        if (!compact) {
            writeTable(infoText);
            return;
        }
        writeObjectStream();
        // The cross-reference stream: for each object its type, then its place in the file
        // or its object stream, then its generation or its index there.
        const int table = newObject();
        const qint64 tableOffset = position();
        offsets[size_t(table)] = tableOffset;
        // Offsets in four bytes up to 4 GB, in eight beyond.
        const int width = tableOffset > qint64(0xffffffff) ? 8 : 4;
        QByteArray entries;
        entries.reserve(qsizetype(offsets.size()) * (3 + width));
        const auto entry = [&entries, width](char type, quint64 field, quint16 last) {
            entries.append(type);
            for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
                entries.append(char((field >> shift) & 0xff));
            entries.append(char(last >> 8));
            entries.append(char(last & 0xff));
        };
        entry(0, 0, 0xffff);
        for (size_t i = 1; i < offsets.size(); ++i) {
            const auto &[stream, index] = packedIn[i];
            if (stream != 0)
                entry(2, quint64(stream), quint16(index));
            else
                entry(1, quint64(offsets[i]), 0);
        }
        // The file's identifier: the document's fields, its size and the time it was made.
        QCryptographicHash hash(QCryptographicHash::Md5);
        hash.addData(QByteArray::fromStdString(infoText));
        hash.addData(QByteArray::number(tableOffset));
        hash.addData(QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
        const std::string id = '<' + hash.result().toHex().toStdString() + '>';
        beginObject(table);
        add("<< /Type /XRef /Size " + std::to_string(offsets.size()) + " /W [ 1 "
            + std::to_string(width) + " 2 ] /ID [ " + id + ' ' + id + " ] /Info "
            + reference(infoObject) + " /Root " + reference(catalogObject) + ' ');
        addCompressed(entries);
        add("startxref\n" + std::to_string(tableOffset) + "\n%%EOF\n");
    }

    void writeTable(const std::string &infoText)
    {
        const qint64 table = position();
        add("xref\n0 " + std::to_string(offsets.size()) + "\n0000000000 65535 f \n");
        for (size_t i = 1; i < offsets.size(); ++i) {
            char line[32];
            std::snprintf(line, sizeof line, "%010lld 00000 n \n", offsets[i]);
            add(line);
            flush();
        }
        // The file's identifier: the document's fields, its size and the time it was made.
        QCryptographicHash hash(QCryptographicHash::Md5);
        hash.addData(QByteArray::fromStdString(infoText));
        hash.addData(QByteArray::number(table));
        hash.addData(QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
        const std::string id = '<' + hash.result().toHex().toStdString() + '>';
        add("trailer\n<< /ID [ " + id + ' ' + id + " ] /Info " + reference(infoObject) + " /Root "
            + reference(catalogObject) + " /Size " + std::to_string(offsets.size())
            + " >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n");
    }

    QIODevice *device;
    int pageCount;
    bool compact;
    QByteArray buffer;
    qint64 flushed = 0; // the bytes passed to the device
    QString error;
    std::vector<qint64> offsets; // where each object starts, by number; 0 before it is written
    // By number: the object stream an object is in and its index there, or 0 and 0.
    std::vector<std::pair<int, int>> packedIn;
    std::vector<std::pair<int, std::string>> gathered; // for the next object stream
    size_t gatheredBytes = 0;
    std::vector<int> destinations; // the object that opens each page, 0 for none yet
    std::unordered_map<std::string, int> annotationsWritten; // link annotations by their text
    int pagesAdded = 0;
    int linksAdded = 0;
    bool started = false;
    std::string catalogEntries; // the first part's, without its pages, outline and labels
    std::string pagesEntries; // the first part's page tree root, without its pages
    std::string namesEntry; // the first part's name trees, which an attachment replaces
    std::map<std::string, std::string> info; // the document's fields, as PDF values
};

PdfStreamWriter::PdfStreamWriter(QIODevice *device, int pageCount, Layout layout)
    : out(std::make_unique<Output>(device, std::max(pageCount, 0), layout == Layout::Compact))
{
}

PdfStreamWriter::~PdfStreamWriter() = default;

bool PdfStreamWriter::addPage(PdfPart &part, int index, const std::vector<PdfLink> &links)
{
    Output &o = *out;
    if (!o.error.isEmpty())
        return false;
    if (!part.d || !contains(part.pageCount(), index) || o.pagesAdded >= o.pageCount)
        return o.fail(missingPage(o.pagesAdded));
    PdfPart::Data &data = *part.d;
    const int page = o.pagesAdded;
    try {
        if (!o.started)
            o.start(&data);
        QPDFObjectHandle object = data.pages[size_t(index)];
        const int number = firstPageObject + page;
        data.written[object.getObjGen()] = number;

        Output::Pending pending;
        std::string annots;
        QPDFObjectHandle given = object.getKey("/Annots");
        if (given.isArray()) {
            for (const QPDFObjectHandle &item : given.getArrayAsVector())
                annots += ' ' + o.value(data, item, pending);
        }
        std::vector<std::pair<int, std::string>> annotations;
        if (!links.empty()) {
            QPDFObjectHandle box = QPDFPageObjectHelper(object).getMediaBox();
            if (!box.isRectangle())
                return o.fail(QCoreApplication::translate("PdfExtras", "page %1 has no page size")
                                      .arg(page + 1));
            const QPDFObjectHandle::Rectangle mediaBox = box.getArrayAsRectangle();
            for (PdfLink link : links) {
                link.page = page;
                const QString problem = linkProblem(link, ++o.linksAdded, o.pageCount);
                if (!problem.isEmpty())
                    return o.fail(problem);
                std::string body = "<< /Border " + reference(borderObject) + " /Dest "
                        + reference(o.destination(link.targetPage)) + " /Rect "
                        + rectangleText(link.rectDots, mediaBox) + " /Subtype /Link /Type /Annot >>";
                const int shared = o.sharedAnnotation(body);
                if (shared != 0) {
                    annots += ' ' + reference(shared);
                    continue;
                }
                const int annotation = o.newObject();
                annots += ' ' + reference(annotation);
                o.share(body, annotation);
                annotations.emplace_back(annotation, std::move(body));
            }
        }
        std::string text = "<<";
        if (!annots.empty())
            text += " /Annots [" + annots + " ]";
        text += o.entries(data, object, pending, { "/Annots", "/Parent" });
        o.writeObject(number, text + " /Parent " + reference(pagesObject) + " >>");
        o.copyPending(data, pending);
        for (const auto &[annotation, body] : annotations)
            o.writeObject(annotation, body);
        // qpdf reads objects as they are asked for and only warns about damaged ones, which it
        // gives as null.
        if (data.pdf.anyWarnings())
            return o.fail(qpdfReason(unreadable, data.pdf.getWarnings().front()));
    } catch (const std::exception &e) {
        return o.fail(qpdfReason(incomplete, e));
    }
    ++o.pagesAdded;
    return o.flush();
}

bool PdfStreamWriter::finish(const PdfExtras &extras)
{
    Output &o = *out;
    if (!o.error.isEmpty())
        return false;
    if (o.pagesAdded < o.pageCount)
        return o.fail(missingPage(o.pagesAdded));
    PdfExtras bookmarksAndLabels;
    bookmarksAndLabels.outline = extras.outline;
    bookmarksAndLabels.labels = extras.labels;
    std::vector<PdfPageLabel> labels;
    const QString problem = check(bookmarksAndLabels, o.pageCount, &labels);
    if (!problem.isEmpty())
        return o.fail(problem);
    if (!o.started)
        o.start(nullptr);
    int outline = 0;
    if (!extras.outline.empty()) {
        outline = o.newObject();
        int first = 0;
        int last = 0;
        const int shown = o.writeOutline(extras.outline, outline, &first, &last);
        o.writeObject(outline,
                      "<< /Count " + std::to_string(shown) + " /First " + reference(first)
                              + " /Last " + reference(last) + " /Type /Outlines >>");
    }
    const int labelTree = labels.empty() ? 0 : o.writeLabels(labels);
    o.writeTables(extras, outline, labelTree);
    return o.flush(true);
}

QString PdfStreamWriter::errorString() const
{
    return out->error;
}

QString PdfStreamWriter::check(const PdfExtras &extras, int pageCount,
                               std::vector<PdfPageLabel> *sortedLabels)
{
    for (size_t i = 0; i < extras.links.size(); ++i) {
        const QString problem = linkProblem(extras.links[i], int(i + 1), pageCount);
        if (!problem.isEmpty())
            return problem;
    }
    QString reason = checkOutline(extras.outline, pageCount);
    if (reason.isEmpty())
        *sortedLabels = inPageOrder(extras.labels, pageCount, &reason);
    return reason;
}
