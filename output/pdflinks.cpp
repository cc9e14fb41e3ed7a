#include "output/pdflinks.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

using Pages = std::vector<QPDFObjectHandle>;

constexpr double pointsPerDot = 72.0 / 1200.0;
// Thousandths of a point are far below what a finger or a pen can aim at.
constexpr int coordinateDecimals = 3;

bool contains(int pageCount, int page)
{
    return page >= 0 && page < pageCount;
}

bool isFinite(const QRectF &rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
            && std::isfinite(rect.height());
}

QString checkLinks(const std::vector<PdfLink> &links, int pageCount)
{
    for (size_t i = 0; i < links.size(); ++i) {
        const PdfLink &link = links[i];
        if (!contains(pageCount, link.page))
            return QCoreApplication::translate(
                           "PdfExtras", "link %1 is on page %2, which is not in the document")
                    .arg(i + 1)
                    .arg(link.page + 1);
        if (!contains(pageCount, link.targetPage))
            return QCoreApplication::translate(
                           "PdfExtras", "link %1 leads to page %2, which is not in the document")
                    .arg(i + 1)
                    .arg(link.targetPage + 1);
        if (!isFinite(link.rectDots))
            return QCoreApplication::translate("PdfExtras",
                                               "link %1 has a rectangle that is not finite")
                    .arg(i + 1);
    }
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
std::vector<PdfPageLabel> sortedLabels(const std::vector<PdfPageLabel> &labels, int pageCount,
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

QPDFObjectHandle pdfText(const QString &value)
{
    return QPDFObjectHandle::newUnicodeString(value.toStdString());
}

QPDFObjectHandle pdfName(const char *name)
{
    return QPDFObjectHandle::newName(name);
}

// Opens the page whole, so that on a tablet the target fills the screen as the page did.
QPDFObjectHandle destination(const QPDFObjectHandle &page)
{
    QPDFObjectHandle dest = QPDFObjectHandle::newArray();
    dest.appendItem(page);
    dest.appendItem(pdfName("/Fit"));
    return dest;
}

// Page coordinates in dots from the top-left corner, y down, become PDF user space: points
// from the media box's lower-left corner, y up.
QPDFObjectHandle pdfRectangle(const QRectF &dots, const QPDFObjectHandle::Rectangle &mediaBox)
{
    const QRectF rect = dots.normalized();
    const auto x = [&](double v) {
        return QPDFObjectHandle::newReal(mediaBox.llx + v * pointsPerDot, coordinateDecimals);
    };
    const auto y = [&](double v) {
        return QPDFObjectHandle::newReal(mediaBox.ury - v * pointsPerDot, coordinateDecimals);
    };
    QPDFObjectHandle array = QPDFObjectHandle::newArray();
    array.appendItem(x(rect.left()));
    array.appendItem(y(rect.bottom()));
    array.appendItem(x(rect.right()));
    array.appendItem(y(rect.top()));
    return array;
}

QPDFObjectHandle linkAnnotation(QPDF &pdf, const QPDFObjectHandle &rect,
                                const QPDFObjectHandle &target)
{
    QPDFObjectHandle border = QPDFObjectHandle::newArray();
    for (int i = 0; i < 3; ++i)
        border.appendItem(QPDFObjectHandle::newInteger(0));
    QPDFObjectHandle annotation = QPDFObjectHandle::newDictionary();
    annotation.replaceKey("/Type", pdfName("/Annot"));
    annotation.replaceKey("/Subtype", pdfName("/Link"));
    annotation.replaceKey("/Rect", rect);
    annotation.replaceKey("/Border", border);
    annotation.replaceKey("/Dest", destination(target));
    return pdf.makeIndirectObject(annotation);
}

// The page's annotation array, made when the page has none.
QPDFObjectHandle annotationsOf(QPDFObjectHandle page)
{
    QPDFObjectHandle annots = page.getKey("/Annots");
    if (!annots.isArray()) {
        annots = QPDFObjectHandle::newArray();
        page.replaceKey("/Annots", annots);
    }
    return annots;
}

QString addLinks(QPDF &pdf, const Pages &pages, const std::vector<PdfLink> &links)
{
    struct PageState
    {
        bool ready = false;
        QPDFObjectHandle::Rectangle mediaBox;
        QPDFObjectHandle annots;
    };
    std::vector<PageState> states(pages.size());
    for (const PdfLink &link : links) {
        PageState &state = states[link.page];
        if (!state.ready) {
            QPDFObjectHandle page = pages[link.page];
            QPDFObjectHandle box = QPDFPageObjectHelper(page).getMediaBox();
            if (!box.isRectangle())
                return QCoreApplication::translate("PdfExtras", "page %1 has no page size")
                        .arg(link.page + 1);
            state.mediaBox = box.getArrayAsRectangle();
            state.annots = annotationsOf(page);
            state.ready = true;
        }
        state.annots.appendItem(linkAnnotation(pdf, pdfRectangle(link.rectDots, state.mediaBox),
                                               pages[link.targetPage]));
    }
    return QString();
}

// Links the items under parent as a chain and returns how many outline entries show below
// parent when it is unfolded.
int addOutlineItems(QPDF &pdf, const Pages &pages, QPDFObjectHandle parent,
                    const std::vector<PdfOutlineItem> &items)
{
    QPDFObjectHandle previous;
    int shown = 0;
    for (const PdfOutlineItem &item : items) {
        QPDFObjectHandle node = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        node.replaceKey("/Title", pdfText(item.title));
        node.replaceKey("/Parent", parent);
        node.replaceKey("/Dest", destination(pages[item.page]));
        if (previous.isInitialized()) {
            previous.replaceKey("/Next", node);
            node.replaceKey("/Prev", previous);
        } else {
            parent.replaceKey("/First", node);
        }
        shown += 1;
        if (!item.children.empty()) {
            const int below = addOutlineItems(pdf, pages, node, item.children);
            node.replaceKey("/Count", QPDFObjectHandle::newInteger(item.open ? below : -below));
            if (item.open)
                shown += below;
        }
        previous = node;
    }
    parent.replaceKey("/Last", previous);
    return shown;
}

void setOutline(QPDF &pdf, const Pages &pages, const std::vector<PdfOutlineItem> &items)
{
    QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outlines.replaceKey("/Type", pdfName("/Outlines"));
    const int shown = addOutlineItems(pdf, pages, outlines, items);
    outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(shown));
    pdf.getRoot().replaceKey("/Outlines", outlines);
}

void setPageLabels(QPDF &pdf, const std::vector<PdfPageLabel> &sorted)
{
    QPDFObjectHandle nums = QPDFObjectHandle::newArray();
    // The tree must say what the first page is called.
    if (sorted.front().firstPage != 0) {
        QPDFObjectHandle numbers = QPDFObjectHandle::newDictionary();
        numbers.replaceKey("/S", pdfName("/D"));
        nums.appendItem(QPDFObjectHandle::newInteger(0));
        nums.appendItem(numbers);
    }
    for (const PdfPageLabel &label : sorted) {
        QPDFObjectHandle entry = QPDFObjectHandle::newDictionary();
        entry.replaceKey("/P", pdfText(label.prefix));
        nums.appendItem(QPDFObjectHandle::newInteger(label.firstPage));
        nums.appendItem(entry);
    }
    QPDFObjectHandle tree = QPDFObjectHandle::newDictionary();
    tree.replaceKey("/Nums", nums);
    pdf.getRoot().replaceKey("/PageLabels", pdf.makeIndirectObject(tree));
}

void setDocumentInfo(QPDF &pdf, const PdfExtras &extras)
{
    const std::pair<const char *, const QString *> fields[] = {
        { "/Title", &extras.title },
        { "/Creator", &extras.creator },
        { "/Subject", &extras.subject },
    };
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    for (const auto &[key, value] : fields) {
        if (value->isEmpty())
            continue;
        if (!info.isDictionary()) {
            info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        info.replaceKey(key, pdfText(*value));
    }
}

QByteArray writeToMemory(QPDF &pdf)
{
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // Qt's streams are copied as they are, and the file keeps Qt's PDF version and plain
    // cross-reference table, which every reader knows. Packing the small new objects into
    // object streams would halve their size but double the time of this step.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setObjectStreamMode(qpdf_o_preserve);
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()),
                      qsizetype(buffer->getSize()));
}

QString qpdfReason(const char *source, const std::exception &e)
{
    return QCoreApplication::translate("PdfExtras", source).arg(QString::fromLocal8Bit(e.what()));
}

const char *const unreadable
        = QT_TRANSLATE_NOOP("PdfExtras", "the data is not a readable PDF (%1)");

QString readPdf(QPDF &pdf, const QByteArray &data, int *pageCount)
{
    try {
        pdf.processMemoryFile("PDF", data.constData(), size_t(data.size()));
        *pageCount = int(pdf.getAllPages().size());
    } catch (const std::exception &e) {
        return qpdfReason(unreadable, e);
    }
    return QString();
}

QString check(const PdfExtras &extras, int pageCount, std::vector<PdfPageLabel> *labels)
{
    QString reason = checkLinks(extras.links, pageCount);
    if (reason.isEmpty())
        reason = checkOutline(extras.outline, pageCount);
    if (reason.isEmpty())
        *labels = sortedLabels(extras.labels, pageCount, &reason);
    return reason;
}

QString extend(QPDF &pdf, const PdfExtras &extras, const std::vector<PdfPageLabel> &labels,
               QByteArray *result)
{
    try {
        const Pages &pages = pdf.getAllPages();
        const QString reason = addLinks(pdf, pages, extras.links);
        if (!reason.isEmpty())
            return reason;
        if (!extras.outline.empty())
            setOutline(pdf, pages, extras.outline);
        if (!labels.empty())
            setPageLabels(pdf, labels);
        setDocumentInfo(pdf, extras);
        *result = writeToMemory(pdf);
        // qpdf reads objects as the writer asks for them and only warns about damaged ones,
        // which it writes as null.
        if (pdf.anyWarnings())
            return qpdfReason(unreadable, pdf.getWarnings().front());
    } catch (const std::exception &e) {
        return qpdfReason(QT_TRANSLATE_NOOP("PdfExtras", "the PDF could not be completed (%1)"), e);
    }
    return QString();
}

} // namespace

QByteArray addPdfExtras(const QByteArray &pdfData, const PdfExtras &extras, QString *error)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    // The input comes from Qt's writer: a damaged file is reported, not patched up.
    pdf.setAttemptRecovery(false);
    int pageCount = 0;
    std::vector<PdfPageLabel> labels;
    QByteArray result;
    QString reason = readPdf(pdf, pdfData, &pageCount);
    if (reason.isEmpty())
        reason = check(extras, pageCount, &labels);
    if (reason.isEmpty())
        reason = extend(pdf, extras, labels, &result);
    if (!reason.isEmpty()) {
        result.clear();
        if (error)
            *error = reason;
    }
    return result;
}
