// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/documentinfo.h"

#include "canvas/pageengine.h"
#include "settings/templatetable.h"
#include "output/pageplan.h"

#include <QXmlStreamWriter>

namespace {

// Builds the descriptive texts that go into written files, and packs them as XMP. The title and
// subject methods take the dates from a plan's first and last pages, format them through the
// engine, and use a shorter wording when both dates are equal. xmpMetadata() takes finished
// strings and does no lookup of its own, so the caller can give the same texts to the PDF's other
// fields.
const QString longDate = QStringLiteral("d MMMM yyyy");

} // namespace

QString DocumentInfo::templateName(int number)
{
    const TemplateEntry *entry = findTemplate(number);
    // An unknown number still gets a usable name, such as "Template 7".
    if (!entry)
        return tr("Template %1").arg(number);
    // The name is translated in the context "MyWindow" and not in this class's own, so its
    // translations must be kept under that context.
    return QCoreApplication::translate("MyWindow", entry->name);
}

QString DocumentInfo::pageTitle(const PageEngine &engine, const PlannedPage &page)
{
    return tr("%1, %2").arg(engine.formatDate(page.date, longDate),
                            templateName(page.templateNumber));
}

QString DocumentInfo::planTitle(const PageEngine &engine, const PagePlan &plan)
{
    // Without pages there are no dates, so the title is just the name of the engine's current
    // template.
    if (plan.size() == 0)
        return templateName(engine.currentTemplate());
    const QDate first = plan.at(0).date;
    const QDate last = plan.at(plan.size() - 1).date;
    // Only the first page's template names the plan, even if later pages use others.
    const QString name = templateName(plan.at(0).templateNumber);
    if (first == last)
        return tr("%1, %2").arg(engine.formatDate(first, longDate), name);
    // Passing all three texts in one arg() call keeps a percent sign in a name from being taken
    // for a placeholder.
    return tr("%1, %2 to %3")
            .arg(name, engine.formatDate(first, longDate), engine.formatDate(last, longDate));
}

QString DocumentInfo::planSubject(const PageEngine &engine, const PagePlan &plan)
{
    if (plan.size() == 0)
        return QString();
    const QDate first = plan.at(0).date;
    const QDate last = plan.at(plan.size() - 1).date;
    if (first == last)
        return tr("Planner pages of %1").arg(engine.formatDate(first, longDate));
    return tr("Planner pages from %1 to %2")
            .arg(engine.formatDate(first, longDate), engine.formatDate(last, longDate));
}

QString DocumentInfo::creator()
{
    return tr("Quorvel Tessarays %1, a designer of printable planner pages")
            .arg(QCoreApplication::applicationVersion());
}

QByteArray DocumentInfo::xmpMetadata(const QString &title, const QString &subject,
                                     const QString &creator)
{
    const QString rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    QByteArray xmp;
    QXmlStreamWriter xml(&xmp);
    xml.setAutoFormatting(true);
    // The packet markers are written as processing instructions around the root element, and must
    // stay outside it.
    xml.writeProcessingInstruction(
            QStringLiteral("xpacket"),
            QStringLiteral("begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    // Namespaces declared before an element is started are attached to the next one, here xmpmeta,
    // so their prefixes hold for everything inside it.
    xml.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    xml.writeNamespace(rdf, QStringLiteral("rdf"));
    xml.writeNamespace(dc, QStringLiteral("dc"));
    xml.writeNamespace(QStringLiteral("http://ns.adobe.com/xap/1.0/"), QStringLiteral("xmp"));
    xml.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    xml.writeStartElement(rdf, QStringLiteral("RDF"));
    xml.writeStartElement(rdf, QStringLiteral("Description"));
    xml.writeAttribute(rdf, QStringLiteral("about"), QString());
    // Title and subject are language alternatives with one default entry.
    const auto alternative = [&](const QString &name, const QString &text) {
        xml.writeStartElement(dc, name);
        xml.writeStartElement(rdf, QStringLiteral("Alt"));
        xml.writeStartElement(rdf, QStringLiteral("li"));
        xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
        // writeCharacters() escapes markup, so a title with & or < stays well formed.
        xml.writeCharacters(text);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    };
    alternative(QStringLiteral("title"), title);
    alternative(QStringLiteral("description"), subject);
    xml.writeTextElement(QStringLiteral("http://ns.adobe.com/xap/1.0/"),
                         QStringLiteral("CreatorTool"), creator);
    // Closes Description, RDF and xmpmeta, in that order.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    // The "w" marks the packet as one that other programs may edit in place.
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    return xmp;
}
