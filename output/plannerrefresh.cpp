// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/plannerrefresh.h"

#include "canvas/pageengine.h"
#include "settings/pagelanguage.h"
#include "settings/settingsfile.h"
#include "output/documentinfo.h"
#include "settings/embeddedsettings.h"
#include "output/pageplan.h"
#include "output/plannerlinks.h"
#include "settings/plannersections.h"
#include "output/pdfsink.h"
#include "output/plannersink.h"
#include "settings/printsettings.h"
#include "files/safefile.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <exception>
#include <set>
#include <utility>
#include <vector>

namespace {

// The annotations a reader or a tablet adds for what is written, drawn or marked on a page.
// Links and form fields are the program's own or not the writer's, and popups come with the
// annotation they belong to.
bool isMarkup(QPDFObjectHandle annotation)
{
    // The names are compared whole, with the leading slash that getName keeps. /Link, /Widget and
    // /Popup are absent on purpose, so such entries are passed over by read.
    static const std::set<std::string> kinds = {
        "/Ink",     "/FreeText", "/Text",   "/Highlight", "/Underline", "/StrikeOut", "/Squiggly",
        "/Square",  "/Circle",   "/Line",   "/Polygon",   "/PolyLine",  "/Stamp",
    };
    // A reference to a missing object resolves to null, so an entry of the list need not be a
    // dictionary.
    if (!annotation.isDictionary())
        return false;
    QPDFObjectHandle subtype = annotation.getKey("/Subtype");
    return subtype.isName() && kinds.count(subtype.getName()) > 0;
}

// Each page's label as a reader shows it, or none when the PDF has no labels. Only decimal
// numbers follow a prefix in the files this program writes.
QStringList fileLabels(QPDF &pdf, int pageCount)
{
    QPDFPageLabelDocumentHelper helper(pdf);
    // An empty list means the file has no labels at all, which check and carry treat differently
    // from pages whose label is an empty text.
    if (!helper.hasPageLabels())
        return {};
    QStringList labels;
    for (int page = 0; page < pageCount; ++page) {
        // The helper moves /St on to the page asked for: with a range that starts at page 4 with
        // /St 1, page 6 gets /St 3. No counting within a range is needed here.
        QPDFObjectHandle label = helper.getLabelForPage(page);
        QString text;
        if (label.isDictionary()) {
            QPDFObjectHandle prefix = label.getKey("/P");
            if (prefix.isString())
                text = QString::fromStdString(prefix.getUTF8Value());
            QPDFObjectHandle start = label.getKey("/St");
            // Without a style the label is its prefix alone. With one, a missing /St counts as 1,
            // so the prefix "A-" gives "A-1".
            if (label.getKey("/S").isName())
                text += QString::number(start.isInteger() ? start.getIntValue() : 1);
        }
        // A page without a label still adds an empty text, so that the list can be indexed by
        // page.
        labels << text;
    }
    return labels;
}

QString shown(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

} // namespace

// What a successful read leaves for the other methods. It is filled completely before it becomes
// d, so a d that is set always holds a parsed file.
struct PlannerRefresh::Data
{
    QString fileName;
    QByteArray bytes; // the old file, which the copies read their streams from
    // Declared after bytes and so destroyed before it: the parser reads from that buffer without a
    // copy, and bytes must stay unchanged as long as pdf lives.
    QPDF pdf;
    OptionValues values;
    PageSettings settings;
    int pageCount = 0;
    QStringList labels; // each page's label, none when the file has none
    // The markup annotations by the index of their page, each once.
    std::vector<std::pair<int, QPDFObjectHandle>> annotations;
};

// Defaulted here, where Data is a complete type, since destroying one takes its full definition.
PlannerRefresh::PlannerRefresh() = default;
PlannerRefresh::~PlannerRefresh() = default;

// Returns an empty text on success, else the message to show. The old state is dropped first and
// the new one is built in a local, so after a failure there is no file loaded, not half of one.
QString PlannerRefresh::read(const QString &oldFile)
{
    d.reset();
    auto data = std::make_unique<Data>();
    data->fileName = oldFile;
    QStringList ignored;
    QString error;
    QFile file(oldFile);
    if (!QFileInfo(oldFile).isFile() || !file.open(QIODevice::ReadOnly))
        return tr("cannot read %1: %2")
                .arg(shown(oldFile), file.exists() ? file.errorString() : tr("no such file"));
    // peek leaves the position at the start, so the readAll below still gets the whole file.
    if (!EmbeddedSettings::isPdf(file.peek(8)))
        return tr("%1 is not a PDF file").arg(shown(oldFile));
    if (!PresetFile::read(oldFile, data->values, ignored, error))
        return error;
    PrintSettings print;
    error = SettingsOptions::read(data->values, data->settings, print);
    if (!error.isEmpty())
        return QStringLiteral("%1: %2").arg(shown(oldFile), error);
    // Annotations are matched to pages by index later on, so each page of the PDF has to be one
    // page of the plan.
    if (!print.plain())
        return tr("%1 holds pages laid out on sheets for printing; only files of single "
                  "pages can be refreshed")
                .arg(shown(oldFile));
    data->bytes = file.readAll();
    try {
        data->pdf.setSuppressWarnings(true);
        data->pdf.processMemoryFile("old", data->bytes.constData(), size_t(data->bytes.size()));
        std::vector<QPDFObjectHandle> pages = data->pdf.getAllPages();
        data->pageCount = int(pages.size());
        data->labels = fileLabels(data->pdf, data->pageCount);
        // The objects already taken. An annotation listed twice, on one page or on two, stays with
        // the first page that lists it.
        std::set<QPDFObjGen> seen;
        for (int page = 0; page < data->pageCount; ++page) {
            QPDFObjectHandle annots = pages[size_t(page)].getKey("/Annots");
            if (!annots.isArray())
                continue;
            for (int i = 0; i < annots.getArrayNItems(); ++i) {
                QPDFObjectHandle annotation = annots.getArrayItem(i);
                if (!isMarkup(annotation))
                    continue;
                // An annotation written into the array itself becomes an object of its own,
                // which the copy can refer to.
                if (!annotation.isIndirect()) {
                    // This must come before getObjGen: direct objects all have the number 0 0, so
                    // seen would take the second one for a duplicate and drop it. Only the PDF in
                    // memory changes, not the old file.
                    annotation = data->pdf.makeIndirectObject(annotation);
                    annots.setArrayItem(i, annotation);
                }
                if (seen.insert(annotation.getObjGen()).second)
                    data->annotations.emplace_back(page, annotation);
            }
        }
    } catch (const std::exception &e) {
        return tr("cannot read %1: %2").arg(shown(oldFile), QString::fromLocal8Bit(e.what()));
    }
    d = std::move(data);
    return QString();
}

QString PlannerRefresh::fileName() const
{
    return d ? d->fileName : QString();
}

const OptionValues &PlannerRefresh::settings() const
{
    // Gives the returned reference something to refer to without a file. With one, the reference
    // points into d and ends with the next read.
    static const OptionValues none;
    return d ? d->values : none;
}

int PlannerRefresh::pageCount() const
{
    return d ? d->pageCount : 0;
}

int PlannerRefresh::annotationCount() const
{
    return d ? int(d->annotations.size()) : 0;
}

// The settings that check lets differ from the old file's. refreshedSettings takes them from the
// given values, with a rule of its own for "to".
const QStringList &PlannerRefresh::changeableKeys()
{
    static const QStringList keys = {
        QStringLiteral("to"),          QStringLiteral("events"),     QStringLiteral("holidays"),
        QStringLiteral("moon"),        QStringLiteral("timezone"),   QStringLiteral("theme"),
        QStringLiteral("accent"),      QStringLiteral("font-words"), QStringLiteral("font-numbers"),
        QStringLiteral("week-numbers"),
    };
    return keys;
}

// Starts from the old file's settings and replaces only the changeable ones; other keys in given
// have no effect.
OptionValues PlannerRefresh::refreshedSettings(const OptionValues &given) const
{
    OptionValues values = settings();
    const QString to = QStringLiteral("to");
    for (const QString &key : changeableKeys()) {
        if (key == to)
            continue;
        // A key that is not given is removed, not kept: if the old file had theme and moon and
        // only theme is given, the result has the new theme and no moon.
        if (given.contains(key))
            values.insert(key, given.value(key));
        else
            values.remove(key);
    }
    // A missing key gives an empty text here and so an invalid date. The end only moves later:
    // from 2027-12-31 a given 2028-01-31 is taken, while 2027-06-30 leaves the old end, as does an
    // old file without one.
    const QDate givenTo = QDate::fromString(given.value(to).value(0), Qt::ISODate);
    const QDate oldTo = QDate::fromString(values.value(to).value(0), Qt::ISODate);
    if (givenTo.isValid() && oldTo.isValid() && givenTo > oldTo)
        values.insert(to, given.value(to));
    return values;
}

// Falls back to the plain range when no planner is set or its sections cannot be read, so there is
// always a plan.
PagePlan PlannerRefresh::planOf(const PageEngine &engine)
{
    std::vector<SectionRequest> sections;
    if (!engine.settings().planner.isEmpty()
        && PlannerSections::read(engine.settings().planner, sections).isEmpty())
        return PagePlan::forSections(engine, sections);
    return PagePlan::forRange(engine);
}

// The target is touched only by carry, after all pages have been drawn. The result starts as
// failed with the target's name, so an early return has only to add its reason.
ExportResult PlannerRefresh::write(const PageEngine &engine, const PagePlan &plan,
                                   const QString &target, Carried *carried,
                                   const ExportProgress &progress) const
{
    *carried = Carried();
    ExportResult result;
    result.status = ExportResult::Failed;
    result.failedFile = target;
    // The new pages are written on their own first, then put in place with the annotations.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        result.reason = folder.errorString();
        return result;
    }
    const QString written = folder.filePath(QStringLiteral("refreshed.pdf"));
    std::unique_ptr<PageSink> sink;
    if (plan.sections().empty())
        sink = std::make_unique<PdfSink>(written);
    else
        sink = std::make_unique<PlannerSink>(written);
    const ExportResult pages = runPlan(engine, plan, *sink, progress);
    // The status and reason of the run are kept, but the file named must be the target, not the
    // temporary one.
    if (pages.status != ExportResult::Complete) {
        result = pages;
        result.failedFile = target;
        return result;
    }
    result.reason = carry(written, target, carried);
    if (result.reason.isEmpty()) {
        result.status = ExportResult::Complete;
        result.pages = pages.pages;
    }
    return result;
}

// Both sides go through the same writer, so equal settings give equal text. The old side uses
// default print settings because read accepts only plain files.
QStringList PlannerRefresh::changedKeys(const PageEngine &engine, const PrintSettings &print) const
{
    if (!d)
        return {};
    const OptionValues before = SettingsOptions::write(d->settings, PrintSettings(), false);
    const OptionValues after = SettingsOptions::write(engine.settings(), print, false);
    QStringList changed;
    for (const QStringList *keys : { &SettingsOptions::pageKeys(), &SettingsOptions::printKeys() }) {
        for (const QString &key : *keys) {
            if (before.value(key) != after.value(key))
                changed << key;
        }
    }
    return changed;
}

// Returns an empty text when every old page keeps its index and its name. More pages at the end
// are fine: 12 old pages pass against 15 new ones if the first 12 names agree.
QString PlannerRefresh::check(const PageEngine &engine, const PagePlan &plan,
                              const PrintSettings &print) const
{
    if (!d)
        return tr("no file to refresh");
    const QStringList newNames = pageNames(engine, plan);
    QStringList oldNames = d->labels;
    if (oldNames.isEmpty()) {
        // Without labels the old names are worked out from the old settings, on a copy so that the
        // caller's engine keeps its own. The page count then has to agree, or the names would
        // belong to other pages.
        PageEngine before = engine;
        before.setSettings(d->settings);
        oldNames = pageNames(before, planOf(before));
        if (oldNames.size() != d->pageCount)
            return tr("%1 has %2 pages, but its settings give %3: it was changed after it was "
                      "written")
                    .arg(shown(d->fileName))
                    .arg(d->pageCount)
                    .arg(oldNames.size());
    }
    // Messages count pages from 1: index 4 labelled 2027-03 is shown as "5 (2027-03)".
    const auto name = [&oldNames](int page) {
        return page < oldNames.size() && !oldNames.at(page).isEmpty()
                ? QStringLiteral("%1 (%2)").arg(page + 1).arg(oldNames.at(page))
                : QString::number(page + 1);
    };
    QStringList moving;
    for (const QString &key : changedKeys(engine, print)) {
        if (!changeableKeys().contains(key))
            moving << QStringLiteral("--") + key;
    }
    // Settings are checked before names, since a change of layout can leave each name in place and
    // still move what is on the page.
    if (!moving.isEmpty() && d->pageCount > 0)
        return tr("refusing to refresh %1: page %2 would move, since %3 changed; a refresh "
                  "takes new calendar files, holidays, moon, time zone, theme, accent, fonts, "
                  "week numbers and a later --to")
                .arg(shown(d->fileName), name(0), moving.join(QStringLiteral(", ")));
    for (int page = 0; page < d->pageCount; ++page) {
        if (page >= newNames.size())
            return tr("refusing to refresh %1: page %2 would have no page in the new file")
                    .arg(shown(d->fileName), name(page));
        if (page < oldNames.size() && newNames.at(page) != oldNames.at(page))
            return tr("refusing to refresh %1: page %2 would move; the new file has %3 there")
                    .arg(shown(d->fileName), name(page), newNames.at(page));
    }
    return QString();
}

// Builds the whole result in memory and returns an empty text on success. The counts in carried
// are meaningful only then, as an error can come after some were added.
QString PlannerRefresh::carry(const QString &written, const QString &target,
                              Carried *carried) const
{
    *carried = Carried();
    if (!d)
        return tr("no file to refresh");
    QByteArray result;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(written).toStdString().c_str());
        std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
        const QStringList labels = fileLabels(pdf, int(pages.size()));
        std::vector<std::vector<QPDFObjectHandle>> added(pages.size());
        for (const auto &[page, annotation] : d->annotations) {
            // The index has to exist in the new file, and the labels there have to agree when both
            // files have them. If either has none, the index alone decides.
            const bool samePage = page < int(pages.size())
                    && (d->labels.isEmpty() || labels.isEmpty()
                        || d->labels.at(page) == labels.at(page));
            if (!samePage) {
                ++carried->withoutPage;
                continue;
            }
            // The copy brings what the annotation refers to: its appearance streams, its popup
            // (whose parent is then the copy) and a note it answers; the old page becomes null.
            QPDFObjectHandle copy = pdf.copyForeignObject(annotation);
            QPDFObjectHandle pageObject = pages[size_t(page)];
            copy.replaceKey("/P", pageObject);
            added[size_t(page)].push_back(copy);
            QPDFObjectHandle popup = copy.getKey("/Popup");
            // A reader finds a popup through the page's own list, so the copied one is listed too.
            // It is not counted, and it cannot come in twice because read passes over popups.
            if (popup.isDictionary() && popup.isIndirect()) {
                popup.replaceKey("/P", pageObject);
                added[size_t(page)].push_back(popup);
            }
            ++carried->annotations;
        }
        for (size_t page = 0; page < pages.size(); ++page) {
            if (added[page].empty())
                continue;
            // A new array, so that no page shares the list of another.
            QPDFObjectHandle annots = QPDFObjectHandle::newArray();
            // The new page's own entries, such as its links, stay first and the copies follow.
            QPDFObjectHandle given = pages[page].getKey("/Annots");
            if (given.isArray()) {
                for (const QPDFObjectHandle &item : given.getArrayAsVector())
                    annots.appendItem(item);
            }
            for (const QPDFObjectHandle &item : added[page])
                annots.appendItem(item);
            QPDFObjectHandle pageObject = pages[page];
            pageObject.replaceKey("/Annots", annots);
        }
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // Copied streams are read from the old PDF only now, so d and its bytes have to last until
        // this call returns.
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        result = QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()),
                            qsizetype(buffer->getSize()));
    } catch (const std::exception &e) {
        return tr("cannot carry the annotations of %1 over: %2")
                .arg(shown(d->fileName), QString::fromLocal8Bit(e.what()));
    }
    // Opened only when the result is complete, so an exception above leaves the target as it was.
    // The commit runs only after every byte was taken; a short write stops before it.
    SafeOutputFile file(target);
    if (!file.open() || file.device()->write(result) != result.size() || !file.commit())
        return file.errorString();
    return QString();
}

// Gives one name for each page of the plan, in order. For a planner these are the label texts, so
// that check can compare them with the labels read from an old file.
QStringList PlannerRefresh::pageNames(const PageEngine &engine, const PagePlan &plan)
{
    QStringList names;
    if (plan.sections().empty()) {
        for (int page = 0; page < plan.size(); ++page)
            names << DocumentInfo::pageTitle(engine, plan.at(page));
        return names;
    }
    // Must be in place before the labels are made, since their text follows the active page
    // language.
    const PageLanguage::Scope scope(engine.pageLanguage().get());
    std::vector<PdfPageLabel> labels = PlannerOutline::labels(plan);
    std::stable_sort(
            labels.begin(), labels.end(),
            [](const PdfPageLabel &a, const PdfPageLabel &b) { return a.firstPage < b.firstPage; });
    size_t next = 0;
    QString current;
    bool labelled = false;
    for (int page = 0; page < plan.size(); ++page) {
        // A label holds until the next one starts: with "2027" at page 0 and "2027-01" at page 3,
        // pages 0 to 2 are named "2027". Of several labels on one page the last wins, and the
        // stable sort keeps their order.
        while (next < labels.size() && labels[next].firstPage <= page) {
            current = labels[next++].prefix;
            labelled = true;
        }
        // Pages before the first label get their number, counted from 1.
        names << (labelled ? current : QString::number(page + 1));
    }
    return names;
}
