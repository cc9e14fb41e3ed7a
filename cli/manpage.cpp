#include "cli/manpage.h"

#include <QTextStream>

namespace {

// "-h, --help" or "--export FILE" in roff, the names bold and the value italic.
QString optionTag(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names()) {
        const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        names << QStringLiteral("\\fB") + ManPage::escaped(dashes + name) + QStringLiteral("\\fR");
    }
    QString tag = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        tag += QStringLiteral(" \\fI") + ManPage::escaped(option.valueName())
                + QStringLiteral("\\fR");
    return tag;
}

} // namespace

QString ManPage::escaped(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    result.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // A line starting with a dot or an apostrophe would be read as a request.
    QStringList lines = result.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\'')))
            line.prepend(QStringLiteral("\\&"));
    }
    return lines.join(QLatin1Char('\n'));
}

QString ManPage::write(const QString &program, const QString &version, const QString &description,
                       const QList<QCommandLineOption> &options)
{
    QString page;
    QTextStream out(&page);
    const QString quotedVersion
            = QLatin1Char('"') + escaped(program + QLatin1Char(' ') + version) + QLatin1Char('"');
    out << ".TH " << escaped(program.toUpper()) << " 1 \"\" " << quotedVersion << " \""
        << escaped(tr("User Commands")) << "\"\n";
    //: Headings of the manual page, written in capitals by convention.
    out << ".SH \"" << escaped(tr("NAME")) << "\"\n"
        << escaped(program) << " \\- " << escaped(tr("design printable planner pages")) << '\n';
    out << ".SH \"" << escaped(tr("SYNOPSIS")) << "\"\n"
        << ".B " << escaped(program) << '\n'
        << "[\\fB\\-\\-export\\fR \\fIFILE\\fR] [\\fIOPTION\\fR]...\n";
    out << ".SH \"" << escaped(tr("DESCRIPTION")) << "\"\n" << escaped(description) << '\n';
    out << ".SH \"" << escaped(tr("OPTIONS")) << "\"\n";
    for (const QCommandLineOption &option : options) {
        if (option.flags() & QCommandLineOption::HiddenFromHelp)
            continue;
        out << ".TP\n" << optionTag(option) << '\n' << escaped(option.description()) << '\n';
    }
    out << ".SH \"" << escaped(tr("EXIT STATUS")) << "\"\n";
    const QString statuses[] = {
        tr("The pages were written, or the list, help or version was printed."),
        tr("A file could not be written; files that existed before are left as they were."),
        tr("The options were not understood; nothing was written."),
    };
    for (int code = 0; code < 3; ++code)
        out << ".TP\n.B " << code << '\n' << escaped(statuses[code]) << '\n';
    out.flush();
    return page;
}
