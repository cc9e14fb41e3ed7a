// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/pdflinks.h"

#include "output/pdfstreamwriter.h"

#include <QBuffer>
#include <QCoreApplication>

namespace {

// Where a result's pages come from that is not one whole part: each page is either checked
// to exist or the reason it does not.
QString checkSources(const std::vector<PdfPageSource> &sources, const std::vector<int> &counts)
{
    // One flag for each page of each part. A page may be used only once because the writer keeps a
    // single document number for each source page object, which a second use would overwrite.
    std::vector<std::vector<bool>> used(counts.size());
    for (size_t i = 0; i < counts.size(); ++i)
        used[i].resize(size_t(counts[i]));
    for (size_t i = 0; i < sources.size(); ++i) {
        const PdfPageSource &source = sources[i];
        // The order matters: part is known to be in range before it indexes counts. Messages count
        // from 1, so a bad sources[0] is reported as page 1.
        if (source.part < 0 || source.part >= int(counts.size()) || source.page < 0
            || source.page >= counts[size_t(source.part)])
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

// Every page of every part, part after part.
std::vector<PdfPageSource> allPages(const std::vector<int> &counts)
{
    // Counts of 2 and 1 give the pairs (0, 0), (0, 1), (1, 0); a part without pages adds nothing.
    std::vector<PdfPageSource> sources;
    for (size_t part = 0; part < counts.size(); ++part) {
        for (int page = 0; page < counts[part]; ++page)
            sources.push_back({ int(part), page });
    }
    return sources;
}

// Expects sources and extras to be checked already: link.page and source.part are used as indexes
// here without a test. Links are grouped by page first because the writer takes each page together
// with its links, in document order.
QString write(std::vector<PdfPart> &parts, const std::vector<PdfPageSource> &sources,
              const PdfExtras &extras, QByteArray *result)
{
    std::vector<std::vector<PdfLink>> linksOfPage(sources.size());
    for (const PdfLink &link : extras.links)
        linksOfPage[size_t(link.page)].push_back(link);
    // The writer passes on finished pieces as it goes, so after a failure result can hold the
    // start of a file, which the caller has to clear.
    QBuffer buffer(result);
    buffer.open(QIODevice::WriteOnly);
    PdfStreamWriter writer(&buffer, int(sources.size()));
    for (size_t page = 0; page < sources.size(); ++page) {
        const PdfPageSource &source = sources[page];
        if (!writer.addPage(parts[size_t(source.part)], source.page, linksOfPage[page]))
            return writer.errorString();
    }
    return writer.finish(extras) ? QString() : writer.errorString();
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
    std::vector<PdfPart> pdfs(parts.size());
    std::vector<int> counts;
    QString reason;
    if (parts.empty())
        reason = QCoreApplication::translate("PdfExtras", "there is no PDF to add to");
    // Stops at the first part that cannot be read. That part counts 0 pages, so building the page
    // list below still works, and the steps after it are skipped because reason is set.
    for (size_t i = 0; i < parts.size() && reason.isEmpty(); ++i) {
        reason = pdfs[i].read(parts[i]);
        counts.push_back(pdfs[i].pageCount());
    }
    if (reason.isEmpty() && !sources.empty())
        reason = checkSources(sources, counts);
    const std::vector<PdfPageSource> pages = sources.empty() ? allPages(counts) : sources;
    std::vector<PdfPageLabel> labels;
    // Checked against the length of the result, not of a single part. This must come before
    // write(), which indexes by the links' pages. The sorted labels go unused here, as the
    // writer's finish() sorts them again.
    if (reason.isEmpty())
        reason = PdfStreamWriter::check(extras, int(pages.size()), &labels);
    QByteArray result;
    if (reason.isEmpty())
        reason = write(pdfs, pages, extras, &result);
    if (!reason.isEmpty()) {
        result.clear();
        if (error)
            *error = reason;
    }
    return result;
}
