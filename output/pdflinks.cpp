#include "output/pdflinks.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <memory>

namespace {

using Pages = std::vector<QPDFObjectHandle>;

constexpr double pointsPerDot = 72.0 / 1200.0;
// Thousandths of a point are far below what a finger or a pen can aim at.
constexpr double coordinateUnits = 1000;
// Far beyond any page (a PDF page is at most 14,400 points wide), and inside what a long long
// holds in thousandths.
constexpr double largestCoordinate = 1e9;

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

// A coordinate in points to three decimals, without trailing zeros. Written here rather than
// by qpdf's number formatting, which goes through a string stream and took longer than all
// the rest of a planner's links; integer digits also keep the locale out of the file.
QPDFObjectHandle pdfCoordinate(double points)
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
    return QPDFObjectHandle::newReal(text);
}

// Page coordinates in dots from the top-left corner, y down, become PDF user space: points
// from the media box's lower-left corner, y up.
QPDFObjectHandle pdfRectangle(const QRectF &dots, const QPDFObjectHandle::Rectangle &mediaBox)
{
    const QRectF rect = dots.normalized();
    const auto x = [&](double v) { return pdfCoordinate(mediaBox.llx + v * pointsPerDot); };
    const auto y = [&](double v) { return pdfCoordinate(mediaBox.ury - v * pointsPerDot); };
    QPDFObjectHandle array = QPDFObjectHandle::newArray();
    array.appendItem(x(rect.left()));
    array.appendItem(y(rect.bottom()));
    array.appendItem(x(rect.right()));
    array.appendItem(y(rect.top()));
    return array;
}

// The objects every link shares. A planner has tens of thousands of links, and each object
// qpdf holds costs time and memory: the links share one border array and one destination
// array for each page they lead to, as indirect objects, and the same name objects.
class LinkObjects
{
public:
    LinkObjects(QPDF &pdf, const Pages &pages)
        : pdf(pdf), pages(pages), destinations(pages.size())
    {
        QPDFObjectHandle noBorder = QPDFObjectHandle::newArray();
        for (int i = 0; i < 3; ++i)
            noBorder.appendItem(QPDFObjectHandle::newInteger(0));
        border = pdf.makeIndirectObject(noBorder);
    }

    // The destination array that opens page whole.
    QPDFObjectHandle destinationOf(int page)
    {
        QPDFObjectHandle &dest = destinations[size_t(page)];
        if (!dest.isInitialized())
            dest = pdf.makeIndirectObject(destination(pages[size_t(page)]));
        return dest;
    }

    QPDFObjectHandle annotation(const QPDFObjectHandle &rect, int targetPage)
    {
        QPDFObjectHandle annotation = QPDFObjectHandle::newDictionary();
        annotation.replaceKey("/Type", annotName);
        annotation.replaceKey("/Subtype", linkName);
        annotation.replaceKey("/Rect", rect);
        annotation.replaceKey("/Border", border);
        annotation.replaceKey("/Dest", destinationOf(targetPage));
        return pdf.makeIndirectObject(annotation);
    }

private:
    QPDF &pdf;
    const Pages &pages;
    std::vector<QPDFObjectHandle> destinations;
    QPDFObjectHandle border;
    const QPDFObjectHandle annotName = pdfName("/Annot");
    const QPDFObjectHandle linkName = pdfName("/Link");
};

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

QString addLinks(LinkObjects &shared, const Pages &pages, const std::vector<PdfLink> &links)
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
        state.annots.appendItem(
                shared.annotation(pdfRectangle(link.rectDots, state.mediaBox), link.targetPage));
    }
    return QString();
}

// Links the items under parent as a chain and returns how many outline entries show below
// parent when it is unfolded.
int addOutlineItems(QPDF &pdf, LinkObjects &shared, QPDFObjectHandle parent,
                    const std::vector<PdfOutlineItem> &items)
{
    QPDFObjectHandle previous;
    int shown = 0;
    for (const PdfOutlineItem &item : items) {
        QPDFObjectHandle node = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        node.replaceKey("/Title", pdfText(item.title));
        node.replaceKey("/Parent", parent);
        node.replaceKey("/Dest", shared.destinationOf(item.page));
        if (previous.isInitialized()) {
            previous.replaceKey("/Next", node);
            node.replaceKey("/Prev", previous);
        } else {
            parent.replaceKey("/First", node);
        }
        shown += 1;
        if (!item.children.empty()) {
            const int below = addOutlineItems(pdf, shared, node, item.children);
            node.replaceKey("/Count", QPDFObjectHandle::newInteger(item.open ? below : -below));
            if (item.open)
                shown += below;
        }
        previous = node;
    }
    parent.replaceKey("/Last", previous);
    return shown;
}

void setOutline(QPDF &pdf, LinkObjects &shared, const std::vector<PdfOutlineItem> &items)
{
    QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outlines.replaceKey("/Type", pdfName("/Outlines"));
    const int shown = addOutlineItems(pdf, shared, outlines, items);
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

// Where a result's pages come from that is not one whole part: each page is either checked
// to exist or the reason it does not.
QString checkSources(const std::vector<PdfPageSource> &sources, const std::vector<int> &counts)
{
    std::vector<std::vector<bool>> used(counts.size());
    for (size_t i = 0; i < counts.size(); ++i)
        used[i].resize(size_t(counts[i]));
    for (size_t i = 0; i < sources.size(); ++i) {
        const PdfPageSource &source = sources[i];
        if (source.part < 0 || source.part >= int(counts.size())
            || !contains(counts[size_t(source.part)], source.page))
            return QCoreApplication::translate("PdfExtras",
                                               "page %1 comes from a page that is not given")
                    .arg(i + 1);
        if (used[size_t(source.part)][size_t(source.page)])
            return QCoreApplication::translate("PdfExtras",
                                               "page %1 repeats a page of the document")
                    .arg(i + 1);
        used[size_t(source.part)][size_t(source.page)] = true;
    }
    return QString();
}

// Makes the first part's document hold the pages of all parts in the order of sources, or,
// without sources, every page of every part, part after part.
void arrangePages(const std::vector<std::unique_ptr<QPDF>> &pdfs,
                  const std::vector<PdfPageSource> &sources)
{
    if (pdfs.size() == 1 && sources.empty())
        return;
    std::vector<std::vector<QPDFPageObjectHelper>> partPages;
    for (const auto &pdf : pdfs)
        partPages.push_back(QPDFPageDocumentHelper(*pdf).getAllPages());
    QPDFPageDocumentHelper result(*pdfs.front());
    if (sources.empty()) {
        for (size_t part = 1; part < partPages.size(); ++part) {
            for (QPDFPageObjectHelper &page : partPages[part])
                result.addPage(page, false);
        }
        return;
    }
    for (QPDFPageObjectHelper &page : partPages.front())
        result.removePage(page);
    for (const PdfPageSource &source : sources)
        result.addPage(partPages[size_t(source.part)][size_t(source.page)], false);
}

QString extend(const std::vector<std::unique_ptr<QPDF>> &pdfs,
               const std::vector<PdfPageSource> &sources, const PdfExtras &extras,
               const std::vector<PdfPageLabel> &labels, QByteArray *result)
{
    QPDF &pdf = *pdfs.front();
    try {
        arrangePages(pdfs, sources);
        const Pages &pages = pdf.getAllPages();
        LinkObjects shared(pdf, pages);
        const QString reason = addLinks(shared, pages, extras.links);
        if (!reason.isEmpty())
            return reason;
        if (!extras.outline.empty())
            setOutline(pdf, shared, extras.outline);
        if (!labels.empty())
            setPageLabels(pdf, labels);
        setDocumentInfo(pdf, extras);
        *result = writeToMemory(pdf);
        // qpdf reads objects as the writer asks for them and only warns about damaged ones,
        // which it writes as null.
        for (const auto &part : pdfs) {
            if (part->anyWarnings())
                return qpdfReason(unreadable, part->getWarnings().front());
        }
    } catch (const std::exception &e) {
        return qpdfReason(QT_TRANSLATE_NOOP("PdfExtras", "the PDF could not be completed (%1)"), e);
    }
    return QString();
}

} // namespace

QByteArray addPdfExtras(const QByteArray &pdfData, const PdfExtras &extras, QString *error)
{
    return addPdfExtras(std::vector<QByteArray> { pdfData }, {}, extras, error);
}

QByteArray addPdfExtras(const std::vector<QByteArray> &parts,
                        const std::vector<PdfPageSource> &sources, const PdfExtras &extras,
                        QString *error)
{
    std::vector<std::unique_ptr<QPDF>> pdfs;
    std::vector<int> counts;
    QString reason;
    if (parts.empty())
        reason = QCoreApplication::translate("PdfExtras", "there is no PDF to add to");
    for (size_t i = 0; i < parts.size() && reason.isEmpty(); ++i) {
        pdfs.push_back(std::make_unique<QPDF>());
        QPDF &pdf = *pdfs.back();
        pdf.setSuppressWarnings(true);
        // The input comes from Qt's writer: a damaged file is reported, not patched up.
        pdf.setAttemptRecovery(false);
        int count = 0;
        reason = readPdf(pdf, parts[i], &count);
        counts.push_back(count);
    }
    int pageCount = 0;
    if (reason.isEmpty() && !sources.empty()) {
        reason = checkSources(sources, counts);
        pageCount = int(sources.size());
    } else {
        for (const int count : counts)
            pageCount += count;
    }
    std::vector<PdfPageLabel> labels;
    QByteArray result;
    if (reason.isEmpty())
        reason = check(extras, pageCount, &labels);
    if (reason.isEmpty())
        reason = extend(pdfs, sources, extras, labels, &result);
    if (!reason.isEmpty()) {
        result.clear();
        if (error)
            *error = reason;
    }
    return result;
}
