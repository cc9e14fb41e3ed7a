// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/manpage.h"

#include <QTextStream>

#include <utility>

namespace {

// "-h, --help" or "--export FILE" in roff, the names bold and the value italic.
QString optionTag(const QCommandLineOption &option)
{
    // A flag with the names h and help gives \fB\-h\fR, \fB\-\-help\fR, and nothing follows the
    // names when the option takes no value.
    QStringList names;
    for (const QString &name : option.names()) {
        const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        // The dashes are escaped together with the name, but the font changes are added
        // afterwards: escaped() would turn their backslashes into \e and print them as text.
        names << QStringLiteral("\\fB") + ManPage::escaped(dashes + name) + QStringLiteral("\\fR");
    }
    QString tag = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        tag += QStringLiteral(" \\fI") + ManPage::escaped(option.valueName())
                + QStringLiteral("\\fR");
    return tag;
}

} // namespace

// Escape a text once only. A second pass would turn the \- of the first into \e\- and print a
// backslash.
QString ManPage::escaped(const QString &text)
{
    QString result = text;
    // Backslashes must go first, since the next replacement adds some of its own: in the other
    // order a dash would end up as \e- instead of \-.
    result.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    // roff may set a bare dash as a typographic hyphen; \- stays a minus sign that can be copied
    // into a shell.
    result.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // A line starting with a dot or an apostrophe would be read as a request.
    QStringList lines = result.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // \& prints nothing and has no width, so ".ics" at the start of a line becomes "\&.ics"
        // and still reads the same. It is added after the backslashes were replaced, which keeps
        // it intact.
        if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\'')))
            line.prepend(QStringLiteral("\\&"));
    }
    return lines.join(QLatin1Char('\n'));
}

// Requests and font changes are written raw, while names, descriptions and translated texts pass
// through escaped(). Each piece ends with a newline because a request is only seen at the start of
// a line.
QString ManPage::write(const QString &program, const QString &version, const QString &date,
                       const QString &description, const QList<QCommandLineOption> &options)
{
    QString page;
    QTextStream out(&page);
    // The quotes make program and version one argument of .TH despite the space between them.
    const QString quotedVersion
            = QLatin1Char('"') + escaped(program + QLatin1Char(' ') + version) + QLatin1Char('"');
    out << ".TH " << escaped(program.toUpper()) << " 1 \"" << escaped(date) << "\" "
        << quotedVersion << " \""
        << escaped(tr("User Commands")) << "\"\n";
    //: Headings of the manual page, written in capitals by convention.
    out << ".SH \"" << escaped(tr("NAME")) << "\"\n"
        << escaped(program) << " \\- " << escaped(tr("design printable planner pages")) << '\n';
    // The synopsis line is roff already, with its dashes escaped by hand, so it must not go
    // through escaped().
    out << ".SH \"" << escaped(tr("SYNOPSIS")) << "\"\n"
        << ".B " << escaped(program) << '\n'
        << "[\\fB\\-\\-export\\fR \\fIFILE\\fR] [\\fIOPTION\\fR]...\n";
    out << ".SH \"" << escaped(tr("DESCRIPTION")) << "\"\n" << escaped(description) << '\n';
    out << ".SH \"" << escaped(tr("OPTIONS")) << "\"\n";
    for (const QCommandLineOption &option : options) {
        if (option.flags() & QCommandLineOption::HiddenFromHelp)
            continue;
        // .TP takes the next line as the tag and what follows as its indented text, so optionTag()
        // has to stay on one line.
        out << ".TP\n" << optionTag(option) << '\n' << escaped(option.description()) << '\n';
    }
    out << ".SH \"" << escaped(tr("EXIT STATUS")) << "\"\n";
    // The index is the exit code, so the order must follow BatchExport::ExitCode: 0 Success, 1
    // WriteFailed, 2 BadInput. A further code needs a text here and a higher bound in the loop.
    const QString statuses[] = {
        tr("The pages were written, or the list, help or version was printed."),
        tr("A file could not be written; files that existed before are left as they were."),
        tr("The options were not understood; nothing was written."),
    };
    for (int code = 0; code < 3; ++code)
        out << ".TP\n.B " << code << '\n' << escaped(statuses[code]) << '\n';

    out << ".SH \"" << escaped(tr("EXAMPLES")) << "\"\n";
    // Only the explanations are translated. The commands are plain literals without the program
    // name, which the loop puts in front.
    const std::pair<QString, const char *> examples[] = {
        { tr("A day page for each day of a week, as one PDF file:"),
          "--export week.pdf --from 2027-03-01 --to 2027-03-07" },
        { tr("A week page for every week of 2027 on A5, as a booklet to fold:"),
          "--export weeks.pdf --template 10 --paper a5 --from 2027-01-01 --to 2027-12-31 "
          "--layout booklet" },
        { tr("The year 2027 as a linked planner for a reMarkable 2:"),
          "--export planner.pdf --planner 30,20,10,0 --paper remarkable2 --from 2027-01-01 "
          "--to 2027-12-31" },
        { tr("The month pages of 2027 as PNG templates for a tablet, month.000.png and on:"),
          "--export month --format png --template 20 --paper remarkable2 --from 2027-01-01 "
          "--to 2027-12-31" },
        { tr("A month page with the public holidays of Bavaria and the dates of a calendar "
             "file:"),
          "--export march.pdf --template 20 --from 2027-03-01 --holidays DE-BY --events "
          "/usr/share/doc/tessarays/examples/personal.ics" },
    };
    // .nf to .fi keeps a long command from being refilled with its neighbours, and .RS to .RE
    // indents it.
    for (const auto &[text, command] : examples)
        out << escaped(text) << "\n.PP\n.RS\n.nf\n"
            << escaped(program + QLatin1Char(' ') + QLatin1String(command)) << "\n.fi\n.RE\n.PP\n";

    out << ".SH \"" << escaped(tr("FILES")) << "\"\n";
    const std::pair<const char *, QString> files[] = {
        { "~/.config/Quorvel/Tessarays.conf",
          tr("The designer's settings, kept between sessions; delete it to start again from "
             "the start-up values (or use File > Reset Settings).") },
        { "/usr/share/doc/tessarays/examples/",
          tr("Example calendar files, holidays.ics and personal.ics.") },
    };
    for (const auto &[path, text] : files)
        out << ".TP\n.I " << escaped(QLatin1String(path)) << '\n' << escaped(text) << '\n';

    out << ".SH \"" << escaped(tr("SEE ALSO")) << "\"\n"
        << escaped(tr("The designer's user guide (Help > User Guide, F1); qpdf(1) and pdfinfo(1) "
                      "to look into the PDF files written."))
        << '\n';
    out.flush();
    return page;
}
