// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "settings/settingsfile.h"
#include "output/pageplan.h"
#include "output/pdfsink.h"
#include "output/plannersink.h"
#include "files/safefile.h"
#include "output/svgseriesfiles.h"
#include "output/svgseriessink.h"
#include "canvasfixture.h"
#include "clirun.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Kind { Pdf, Svg, SvgOnThreads, Planner, Settings };

const QDate firstDay(2025, 3, 3);

// Saves kind to path: the pages of days days from firstDay, or a settings file whose title
// is the number of days, so that saves of other lengths differ. progress is asked before each
// page.
ExportResult save(Kind kind, const QString &path, int days, const ExportProgress &progress = {})
{
    if (kind == Kind::Settings) {
        ExportResult result;
        QString error;
        const PresetValues values { { QStringLiteral("template"), { QStringLiteral("20") } },
                                    { QStringLiteral("title"), { QString::number(days) } } };
        if (!PresetFile::write(path, values, error)) {
            result.status = ExportResult::Failed;
            result.reason = error;
        }
        return result;
    }
    PageEngine canvas;
    setUpCanvas(canvas, firstDay, 0);
    changeSettings(canvas, [&](PageSettings &s) { s.to = firstDay.addDays(days - 1); });
    if (kind == Kind::Planner) {
        PlannerSink sink(path, 1);
        return runPlan(canvas, PagePlan::forSections(canvas, { 20, 0 }), sink, progress);
    }
    const PagePlan plan = PagePlan::forRange(canvas);
    if (kind == Kind::Pdf) {
        PdfSink sink(path);
        return runPlan(canvas, plan, sink, progress);
    }
    SvgSeriesSink sink(path, kind == Kind::Svg ? 1 : 4);
    return runPlan(canvas, plan, sink, progress);
}

// A PDF's creation date, to the second, and the identifier made from it are all that differs
// between saves of the same pages.
QByteArray withoutDates(QByteArray bytes)
{
    static const QRegularExpression date(QStringLiteral("\\(D:[0-9]{14}Z\\)"));
    static const QRegularExpression identifier(QStringLiteral("/ID \\[<[0-9a-f]+><[0-9a-f]+>\\]"));
    if (!bytes.startsWith("%PDF"))
        return bytes;
    QString text = QString::fromLatin1(bytes);
    text.replace(date, QStringLiteral("(D:date)"));
    text.replace(identifier, QStringLiteral("/ID"));
    return text.toLatin1();
}

// Every entry of a folder by its name as the file system has it: a file's bytes, a link's
// target after "->", "folder" for a folder and "special" for anything else.
// The files by name with their sizes: two saves of the same pages differ in the PDFs' save
// time and in the tags Qt gives its font subsets (also inside the compressed fonts), never
// in their lengths.
QMap<QByteArray, qsizetype> sizes(const QMap<QByteArray, QByteArray> &files)
{
    QMap<QByteArray, qsizetype> result;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        result.insert(it.key(), it.value().size());
    return result;
}

QMap<QByteArray, QByteArray> contents(const QString &folder)
{
    QMap<QByteArray, QByteArray> entries;
    const QByteArray path = encodeFileName(folder);
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return entries;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray full = path + '/' + name;
        struct stat info {};
        ::lstat(full.constData(), &info);
        if (S_ISLNK(info.st_mode)) {
            QByteArray target(4096, '\0');
            target.truncate(::readlink(full.constData(), target.data(), size_t(target.size())));
            entries.insert(name, "->" + target);
        } else if (S_ISDIR(info.st_mode)) {
            entries.insert(name, "folder");
        } else if (!S_ISREG(info.st_mode)) {
            entries.insert(name, "special");
        } else {
            QFile file(QFile::decodeName(full));
            entries.insert(name, file.open(QIODevice::ReadOnly) ? withoutDates(file.readAll())
                                                                 : "unreadable");
        }
    }
    ::closedir(dir);
    return entries;
}

qint64 totalSize(const QString &folder)
{
    qint64 size = 0;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        size += file.size();
    return size;
}

QString targetName(Kind kind)
{
    switch (kind) {
    case Kind::Pdf:
    case Kind::Planner:
        return QStringLiteral("plan.pdf");
    case Kind::Svg:
    case Kind::SvgOnThreads:
        return QStringLiteral("plan");
    case Kind::Settings:
        return QStringLiteral("plan.json");
    }
    return QString();
}

// A file system that takes no more than a limit and a file that fails to close, for the rest
// of a scope.
struct SimulatedFaults
{
    SimulatedFaults(qint64 bytes, int closeError, int syncError = 0, int folderSyncError = 0)
    {
        StagedFile::simulateFaults(bytes, closeError, syncError, folderSyncError);
    }
    ~SimulatedFaults() { StagedFile::simulateFaults(-1, 0); }
};

// The rename that puts the file of a page in place fails after renamesBefore good ones.
struct SimulatedRenameFault
{
    SimulatedRenameFault(int renamesBefore, int error)
    {
        StagedFile::simulateRenameFault(renamesBefore, error);
    }
    ~SimulatedRenameFault() { StagedFile::simulateRenameFault(-1, 0); }
};

// Another user's numbers, for files a test running as root gives away.
constexpr uid_t otherUser = 4242;
constexpr uid_t thirdUser = 4343;

struct InstalledInterruption
{
    InstalledInterruption() { SaveInterruption::install(); }
    ~InstalledInterruption() { SaveInterruption::reset(); }
};

bool isCharacterDevice(const char *path)
{
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

} // namespace

class TestSafeSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void fullDiskAtEachPoint_data();
    void fullDiskAtEachPoint();
    void failedCloseKeepsOldFile_data();
    void failedCloseKeepsOldFile();
    void interruptedSave_data();
    void interruptedSave();
    void interruptedCommandLine();
    void staleTemporariesRemoved_data();
    void staleTemporariesRemoved();
    void shorterSeriesRemovesOldPages();
    void settingsThroughPipesAndDevices();
    void settingsOnFullDevice();
    void symbolicLinksFollowed_data();
    void symbolicLinksFollowed();
    void permissionsKept();
    void newFilesFollowTheUmask_data();
    void newFilesFollowTheUmask();
    void namesRoundTrip_data();
    void namesRoundTrip();
    void namesFromTheCommandLine_data();
    void namesFromTheCommandLine();
    void failedFlush_data();
    void failedFlush();
    void seriesPutBackAfterFailedRename_data();
    void seriesPutBackAfterFailedRename();
    void signalsWaitForTheCommit();
    void signalOutsideSaveEndsAtOnce_data();
    void signalOutsideSaveEndsAtOnce();
    void linksInSharedFolders_data();
    void linksInSharedFolders();
    void linkLoopRefused_data();
    void linkLoopRefused();
    void ownerAndGroupKept();
    void hardLinkedFileReplacedAsNew();
    void tooLargeForTheDisk_data();
    void tooLargeForTheDisk();
};

void TestSafeSave::fullDiskAtEachPoint_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("pdf") << Kind::Pdf;
    QTest::newRow("svg series") << Kind::Svg;
    QTest::newRow("linked planner") << Kind::Planner;
    QTest::newRow("settings") << Kind::Settings;
}

// The file system fills at points spread over the whole save, up to its last byte: the save
// fails with the system's reason and the old output stays as it was, with nothing beside it.
// The old output is longer, so that a shorter SVG series does not remove its pages either.
void TestSafeSave::fullDiskAtEachPoint()
{
    QFETCH(Kind, kind);
    QTemporaryDir measure;
    QCOMPARE(save(kind, measure.filePath(targetName(kind)), 3).status, ExportResult::Complete);
    const qint64 needed = totalSize(measure.path());
    QVERIFY(needed > 0);

    QTemporaryDir dir;
    const QString target = dir.filePath(targetName(kind));
    QCOMPARE(save(kind, target, 5).status, ExportResult::Complete);
    const QMap<QByteArray, QByteArray> before = contents(dir.path());

    QList<qint64> limits { 0, 1, needed - 1 };
    const int steps = 24;
    for (int i = 1; i < steps; ++i)
        limits << needed * i / steps;
    for (const qint64 limit : std::as_const(limits)) {
        ExportResult result;
        {
            const SimulatedFaults faults(limit, 0);
            result = save(kind, target, 3);
        }
        QVERIFY2(result.status == ExportResult::Failed, qPrintable(QString::number(limit)));
        QVERIFY2(result.reason.contains(qt_error_string(ENOSPC)), qPrintable(result.reason));
        QVERIFY2(contents(dir.path()) == before, qPrintable(QString::number(limit)));
    }

    const SimulatedFaults faults(needed, 0);
    QCOMPARE(save(kind, target, 3).status, ExportResult::Complete);
    QCOMPARE(sizes(contents(dir.path())), sizes(contents(measure.path())));
}

void TestSafeSave::failedCloseKeepsOldFile_data()
{
    fullDiskAtEachPoint_data();
}

// A network file system reports a full disk or a lost connection only when the file is
// flushed to it and closed.
void TestSafeSave::failedCloseKeepsOldFile()
{
    QFETCH(Kind, kind);
    QTemporaryDir dir;
    const QString target = dir.filePath(targetName(kind));
    QCOMPARE(save(kind, target, 2).status, ExportResult::Complete);
    const QMap<QByteArray, QByteArray> before = contents(dir.path());

    const SimulatedFaults faults(-1, EIO);
    const ExportResult result = save(kind, target, 3);
    QCOMPARE(result.status, ExportResult::Failed);
    QVERIFY2(result.reason.contains(qt_error_string(EIO)), qPrintable(result.reason));
    QCOMPARE(contents(dir.path()), before);
}

void TestSafeSave::interruptedSave_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("atPage");

    QTest::newRow("pdf, INT") << Kind::Pdf << SIGINT << 2;
    QTest::newRow("pdf, TERM before the first page") << Kind::Pdf << SIGTERM << 0;
    QTest::newRow("svg series, INT") << Kind::Svg << SIGINT << 2;
    QTest::newRow("svg series, HUP") << Kind::Svg << SIGHUP << 4;
    QTest::newRow("svg series on threads, TERM") << Kind::SvgOnThreads << SIGTERM << 3;
    QTest::newRow("linked planner, HUP") << Kind::Planner << SIGHUP << 2;
}

// The signal comes while pages are drawn: the save stops with the reason, keeps the old output
// and leaves no temporary file.
void TestSafeSave::interruptedSave()
{
    QFETCH(Kind, kind);
    QFETCH(int, signalNumber);
    QFETCH(int, atPage);

    QTemporaryDir dir;
    const QString target = dir.filePath(targetName(kind));
    QCOMPARE(save(kind, target, 2).status, ExportResult::Complete);
    const QMap<QByteArray, QByteArray> before = contents(dir.path());

    const InstalledInterruption interruption;
    const ExportResult result = save(kind, target, 7, [&](int done, int) {
        if (done == atPage)
            ::raise(signalNumber);
        return true;
    });
    QCOMPARE(SaveInterruption::signal(), signalNumber);
    QCOMPARE(result.status, ExportResult::Failed);
    QCOMPARE(result.reason, SaveInterruption::reason());
    QCOMPARE(contents(dir.path()), before);
}

// The program itself: stopped by TERM while it waits to write into a full pipe nobody reads,
// it says why and ends as the signal asks.
void TestSafeSave::interruptedCommandLine()
{
    QTemporaryDir dir;
    const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("pipe.pdf")));
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    // Open for reading, never read: the program's writes stop once the pipe is full.
    const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer { reader };
    const QByteArray program = QFile::encodeName(qEnvironmentVariable("TESSARAYS_BIN_DIR"))
            + "/tessarays";
    const QByteArray errors = QFile::encodeName(dir.filePath(QStringLiteral("errors.txt")));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.constData(), O_WRONLY | O_CREAT, 0600);
    QByteArray arguments[] = { program, "--export", pipe, "--from", "2025-03-03", "--to",
                               "2025-12-31" };
    char *argv[] = { arguments[0].data(), arguments[1].data(), arguments[2].data(),
                     arguments[3].data(), arguments[4].data(), arguments[5].data(),
                     arguments[6].data(), nullptr };
    pid_t pid = 0;
    QCOMPARE(posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // A program that did not stop would wait for a reader for ever.
    struct Reaper
    {
        pid_t pid;
        ~Reaper()
        {
            if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    } reaper { pid };

    // A full pipe, but for less than one of its pages: the program waits in the middle of
    // its save.
    const int capacity = ::fcntl(reader, F_GETPIPE_SZ);
    QVERIFY(capacity > 0);
    const auto full = [reader, capacity] {
        int unread = 0;
        return ::ioctl(reader, FIONREAD, &unread) == 0 && unread > capacity - 4096;
    };
    QTRY_VERIFY_WITH_TIMEOUT(full(), 30000);
    QCOMPARE(::kill(pid, SIGTERM), 0);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    reaper.pid = 0;

    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGTERM);
    QFile messages(QFile::decodeName(errors));
    QVERIFY(messages.open(QIODevice::ReadOnly));
    QVERIFY2(messages.readAll().contains("interrupted by SIGTERM"), "no message");
}

void TestSafeSave::staleTemporariesRemoved_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArrayList>("stale");
    QTest::addColumn<QByteArrayList>("kept");

    // No process has the number 99999999; the first process always runs.
    const QByteArrayList others { ".plan.pdf.tessarays-1-abcdef",
                                  ".other.pdf.tessarays-99999999-abcdef",
                                  ".plan.pdf.tessarays-x-abcdef",
                                  ".plan.pdf.tessarays-99999999-abcdefg",
                                  ".plan.000.svg.tessarays-1-abcdef",
                                  ".plan.00.svg.tessarays-99999999-abcdef",
                                  ".planner.000.svg.tessarays-99999999-abcdef",
                                  "plan.pdf.abcdef" };
    QTest::newRow("pdf") << Kind::Pdf
                         << QByteArrayList { ".plan.pdf.tessarays-99999999-abcdef" } << others;
    QTest::newRow("svg series") << Kind::Svg
                                << QByteArrayList { ".plan.000.svg.tessarays-99999999-abcdef",
                                                    ".plan.1234.svg.tessarays-99999999-Z9z9Z9" }
                                << others;
    QTest::newRow("settings") << Kind::Settings
                              << QByteArrayList { ".plan.json.tessarays-99999999-abcdef" }
                              << others;
}

// A save removes the temporary files that a killed save of the same output left, and no
// other file.
void TestSafeSave::staleTemporariesRemoved()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArrayList, stale);
    QFETCH(QByteArrayList, kept);

    QTemporaryDir dir;
    QTemporaryDir expected;
    QCOMPARE(save(kind, expected.filePath(targetName(kind)), 2).status, ExportResult::Complete);
    QMap<QByteArray, QByteArray> after = contents(expected.path());
    for (const QByteArray &name : stale + kept) {
        QFile file(dir.filePath(QFile::decodeName(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("left over");
    }
    for (const QByteArray &name : kept)
        after.insert(name, "left over");

    QCOMPARE(save(kind, dir.filePath(targetName(kind)), 2).status, ExportResult::Complete);
    QCOMPARE(contents(dir.path()), after);
}

// A shorter series removes the pages of the longer one beyond its own, and those numbered with
// more digits; names that are not pages of the series stay.
void TestSafeSave::shorterSeriesRemovesOldPages()
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("plan"));
    QCOMPARE(save(Kind::Svg, base, 10).status, ExportResult::Complete);
    const QByteArrayList others { "plan.01.svg",      "plan.000.svg.bak", "plan.abc.svg",
                                  "planner.005.svg",  "plan.svg",         "plan.0001.png",
                                  "other.0004.svg" };
    for (const QByteArray &name : others + QByteArrayList { "plan.0005.svg", "plan.12345.svg" }) {
        QFile file(dir.filePath(QFile::decodeName(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("other");
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("plan.050.svg")));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("plan.009.svg"))));
    QVERIFY(QFile::link(QStringLiteral("plan.01.svg"),
                        dir.filePath(QStringLiteral("plan.009.svg"))));

    QTemporaryDir expected;
    QCOMPARE(save(Kind::Svg, expected.filePath(QStringLiteral("plan")), 3).status,
             ExportResult::Complete);
    QMap<QByteArray, QByteArray> after = contents(expected.path());
    for (const QByteArray &name : others)
        after.insert(name, "other");
    after.insert("plan.050.svg", "folder");

    QCOMPARE(save(Kind::Svg, base, 3).status, ExportResult::Complete);
    QCOMPARE(contents(dir.path()), after);
}

// A settings file onto a pipe goes through the pipe, which stays a pipe.
void TestSafeSave::settingsThroughPipesAndDevices()
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("settings.json"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Opened for reading first, so that the save can open it for writing without waiting.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);

    const ExportResult result = save(Kind::Settings, pipe, 4);
    QByteArray received(4096, '\0');
    const ssize_t size = ::read(reader, received.data(), size_t(received.size()));
    ::close(reader);

    QVERIFY2(result.status == ExportResult::Complete, qPrintable(result.reason));
    QVERIFY(size > 0);
    received.truncate(size);
    QVERIFY(received.contains("\"title\": \"4\""));
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    QCOMPARE(contents(dir.path()).keys(), QByteArrayList { "settings.json" });
}

// A device that refuses every write, like a full disk: the save says so, and the device stays.
void TestSafeSave::settingsOnFullDevice()
{
    if (!isCharacterDevice("/dev/full"))
        QSKIP("no /dev/full on this system");
    const ExportResult result = save(Kind::Settings, QStringLiteral("/dev/full"), 1);
    QCOMPARE(result.status, ExportResult::Failed);
    QVERIFY2(result.reason.contains(qt_error_string(ENOSPC)), qPrintable(result.reason));
    QVERIFY(isCharacterDevice("/dev/full"));
}

void TestSafeSave::symbolicLinksFollowed_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("relativeTarget");

    QTest::newRow("pdf") << Kind::Pdf << "plan.pdf" << "real/kept.pdf";
    QTest::newRow("svg page") << Kind::Svg << "plan.001.svg" << "real/page.svg";
    QTest::newRow("svg page, link to a link") << Kind::Svg << "plan.000.svg" << "plan.link";
    QTest::newRow("settings") << Kind::Settings << "plan.json" << "real/settings.json";
}

// The file a link leads to is replaced and the link stays: a series can collect its pages
// from elsewhere, as a single file can.
void TestSafeSave::symbolicLinksFollowed()
{
    QFETCH(Kind, kind);
    QFETCH(QString, link);
    QFETCH(QString, relativeTarget);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString target = dir.filePath(targetName(kind));
    QCOMPARE(save(kind, target, 2).status, ExportResult::Complete);
    QVERIFY(QFile::rename(dir.filePath(link), dir.filePath(QStringLiteral("real/moved"))));
    if (relativeTarget == QLatin1String("plan.link")) {
        QCOMPARE(::symlink("real/moved",
                           QFile::encodeName(dir.filePath(relativeTarget)).constData()),
                 0);
    } else {
        QVERIFY(QFile::rename(dir.filePath(QStringLiteral("real/moved")),
                              dir.filePath(relativeTarget)));
    }
    QCOMPARE(::symlink(QFile::encodeName(relativeTarget).constData(),
                       QFile::encodeName(dir.filePath(link)).constData()),
             0);
    const QString finalFile = relativeTarget == QLatin1String("plan.link")
            ? dir.filePath(QStringLiteral("real/moved"))
            : dir.filePath(relativeTarget);
    QFile written(finalFile);
    QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    written.write("old");
    written.close();
    const QMap<QByteArray, QByteArray> linksBefore = contents(dir.path());

    QTemporaryDir expected;
    QCOMPARE(save(kind, expected.filePath(targetName(kind)), 2).status, ExportResult::Complete);
    QCOMPARE(save(kind, target, 2).status, ExportResult::Complete);

    const QMap<QByteArray, QByteArray> after = contents(dir.path());
    const QByteArray linkName = QFile::encodeName(link);
    QCOMPARE(after.value(linkName), linksBefore.value(linkName));
    QVERIFY(after.value(linkName).startsWith("->"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(withoutDates(written.readAll()), contents(expected.path()).value(linkName));
    QCOMPARE(after.keys(), linksBefore.keys());
    QCOMPARE(contents(dir.filePath(QStringLiteral("real"))).size(), 1);
}

// A replaced file keeps its permissions; a new one gets those the umask leaves.
void TestSafeSave::permissionsKept()
{
    QTemporaryDir dir;
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const auto mode = [&dir](const char *name) {
        struct stat info {};
        ::stat(QFile::encodeName(dir.filePath(QString::fromLatin1(name))).constData(), &info);
        return info.st_mode & 07777;
    };
    QCOMPARE(save(Kind::Pdf, dir.filePath(QStringLiteral("plan.pdf")), 1).status,
             ExportResult::Complete);
    QCOMPARE(save(Kind::Svg, dir.filePath(QStringLiteral("plan")), 2).status,
             ExportResult::Complete);
    QCOMPARE(mode("plan.pdf"), 0666 & ~mask);
    QCOMPARE(mode("plan.001.svg"), 0666 & ~mask);

    for (const char *name : { "plan.pdf", "plan.001.svg" })
        QCOMPARE(::chmod(QFile::encodeName(dir.filePath(QString::fromLatin1(name))), 0640), 0);
    QCOMPARE(save(Kind::Pdf, dir.filePath(QStringLiteral("plan.pdf")), 2).status,
             ExportResult::Complete);
    QCOMPARE(save(Kind::Svg, dir.filePath(QStringLiteral("plan")), 3).status,
             ExportResult::Complete);
    QCOMPARE(mode("plan.pdf"), mode_t(0640));
    QCOMPARE(mode("plan.001.svg"), mode_t(0640));
    QCOMPARE(mode("plan.002.svg"), 0666 & ~mask);
}

void TestSafeSave::newFilesFollowTheUmask_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("umask");
    const std::pair<const char *, Kind> kinds[] = {
        { "pdf", Kind::Pdf },           { "svg series", Kind::Svg },
        { "svg on threads", Kind::SvgOnThreads }, { "linked planner", Kind::Planner },
        { "settings", Kind::Settings },
    };
    for (const auto &[name, kind] : kinds) {
        for (const int mask : { 022, 077 })
            QTest::addRow("%s, umask %03o", name, mask) << kind << mask;
    }
}

// Every new file gets the mode an ordinary new file gets under the umask, not the owner-only
// mode of a temporary file.
void TestSafeSave::newFilesFollowTheUmask()
{
    QFETCH(Kind, kind);
    QFETCH(int, umask);

    QTemporaryDir dir;
    const mode_t previous = ::umask(mode_t(umask));
    const ExportResult result = save(kind, dir.filePath(targetName(kind)), 3);
    ::umask(previous);
    QCOMPARE(result.status, ExportResult::Complete);

    const QMap<QByteArray, QByteArray> files = contents(dir.path());
    QVERIFY(!files.isEmpty());
    for (const QByteArray &name : files.keys()) {
        struct stat info {};
        QCOMPARE(::lstat((QFile::encodeName(dir.path()) + '/' + name).constData(), &info), 0);
        QVERIFY2(S_ISREG(info.st_mode), name.constData());
        QCOMPARE(info.st_mode & 07777, mode_t(0666 & ~umask));
    }
}

void TestSafeSave::namesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");

    QTest::newRow("ascii") << QByteArray("plan.pdf") << true;
    QTest::newRow("accented") << QByteArray("pl\xc3\xa4n.pdf") << true;
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x93\x85.pdf") << true;
    QTest::newRow("four bytes, then a stray byte") << QByteArray("\xf0\x9f\x93\x85\xff") << false;
    QTest::newRow("latin-1") << QByteArray("caf\xe9.pdf") << false;
    QTest::newRow("lone continuation") << QByteArray("\x80plan") << false;
    QTest::newRow("cut short") << QByteArray("plan\xe2\x82") << false;
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf" "b") << false;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80.pdf") << false;
    QTest::newRow("beyond unicode") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("all high bytes") << QByteArray("\xff\xfe\xc3") << false;
}

// Names that are valid UTF-8 read as Qt reads them; any other name comes back byte for byte.
void TestSafeSave::namesRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString name = decodeFileName(bytes);
    QCOMPARE(encodeFileName(name), bytes);
    if (utf8) {
        QCOMPARE(name, QFile::decodeName(bytes));
        QCOMPARE(encodeFileName(name), QFile::encodeName(name));
    } else {
        QVERIFY(name != QFile::decodeName(bytes));
    }
}

void TestSafeSave::namesFromTheCommandLine_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<QByteArrayList>("written");

    QTest::newRow("pdf") << "--export" << QByteArray("caf\xe9.pdf") << QStringList()
                         << QByteArrayList { "caf\xe9.pdf" };
    QTest::newRow("svg series") << "--export" << QByteArray("\xff.svg")
                                << QStringList { "--to", "2025-03-04" }
                                << QByteArrayList { "\xff.svg.000.svg", "\xff.svg.001.svg" };
    QTest::newRow("settings") << "--save-preset" << QByteArray("r\xe9glages.json")
                              << QStringList() << QByteArrayList { "r\xe9glages.json" };
}

// A file name that is not valid UTF-8 names the file written, byte for byte.
void TestSafeSave::namesFromTheCommandLine()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, name);
    QFETCH(QStringList, more);
    QFETCH(QByteArrayList, written);
    QTemporaryDir dir;
    const QStringList arguments { QStringLiteral("--from"), QStringLiteral("2025-03-03"), option,
                                  QStringLiteral("{dir}/") + decodeFileName(name) };
    const CliRun run = runCli(arguments + more, dir.path());
    const QMap<QByteArray, QByteArray> files = contents(dir.path());
    // QTemporaryDir cannot remove names that are not UTF-8.
    for (const QByteArray &file : files.keys())
        ::unlink((QFile::encodeName(dir.path()) + '/' + file).constData());
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(files.keys(), written);
}

void TestSafeSave::failedFlush_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("folder");
    const std::pair<const char *, Kind> kinds[] = {
        { "pdf", Kind::Pdf },
        { "svg series", Kind::Svg },
        { "svg series on threads", Kind::SvgOnThreads },
        { "linked planner", Kind::Planner },
        { "settings", Kind::Settings },
    };
    for (const auto &[name, kind] : kinds) {
        QTest::addRow("%s, file", name) << kind << false;
        QTest::addRow("%s, folder", name) << kind << true;
    }
}

// Each file is flushed to the disk before it replaces its target, and the folder after: a
// flush that fails fails the save. A file that fails keeps the old output; a folder can only
// fail once the new output is in place, which the save then cannot promise to keep.
void TestSafeSave::failedFlush()
{
    QFETCH(Kind, kind);
    QFETCH(bool, folder);

    QTemporaryDir dir;
    const QString target = dir.filePath(targetName(kind));
    QCOMPARE(save(kind, target, 2).status, ExportResult::Complete);
    const QMap<QByteArray, QByteArray> before = contents(dir.path());
    QTemporaryDir expected;
    QCOMPARE(save(kind, expected.filePath(targetName(kind)), 3).status, ExportResult::Complete);

    ExportResult result;
    {
        const SimulatedFaults faults(-1, 0, folder ? 0 : EIO, folder ? EIO : 0);
        result = save(kind, target, 3);
    }
    QCOMPARE(result.status, ExportResult::Failed);
    QVERIFY2(result.reason.contains(qt_error_string(EIO)), qPrintable(result.reason));
    if (folder)
        QCOMPARE(sizes(contents(dir.path())), sizes(contents(expected.path())));
    else
        QCOMPARE(contents(dir.path()), before);
}

void TestSafeSave::seriesPutBackAfterFailedRename_data()
{
    QTest::addColumn<int>("oldPages");
    QTest::addColumn<int>("renamesBefore");

    QTest::newRow("first page") << 7 << 0;
    QTest::newRow("third page") << 7 << 2;
    QTest::newRow("last page") << 7 << 6;
    QTest::newRow("a page the old series lacks") << 4 << 5;
    QTest::newRow("a longer old series") << 10 << 3;
    QTest::newRow("no old series") << 0 << 3;
}

// A rename that fails while the new series goes in place puts back the pages already
// replaced, and removes those that are new: the folder holds the old series whole, and the
// message says so.
void TestSafeSave::seriesPutBackAfterFailedRename()
{
    QFETCH(int, oldPages);
    QFETCH(int, renamesBefore);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("plan"));
    if (oldPages > 0)
        QCOMPARE(save(Kind::Svg, target, oldPages).status, ExportResult::Complete);
    const QMap<QByteArray, QByteArray> before = contents(dir.path());

    ExportResult result;
    {
        const SimulatedRenameFault fault(renamesBefore, EIO);
        result = save(Kind::Svg, target, 7);
    }
    QCOMPARE(result.status, ExportResult::Failed);
    QCOMPARE(result.failedFile,
             SvgSeriesFiles::fileName(target, renamesBefore, 7, SvgSeriesFiles::svgSuffix()));
    QVERIFY2(result.reason.startsWith(qt_error_string(EIO)), qPrintable(result.reason));
    QVERIFY2(result.reason.endsWith(QStringLiteral("the folder holds the earlier series as it "
                                                   "was")),
             qPrintable(result.reason));
    QCOMPARE(contents(dir.path()), before);
}

// A signal while a series goes in place waits until it is whole; it is then noted as ever.
void TestSafeSave::signalsWaitForTheCommit()
{
    QTemporaryDir dir;
    const InstalledInterruption interruption;
    StagedFile open;
    QVERIFY(open.create(QFile::encodeName(dir.filePath(QStringLiteral("open"))), false));
    {
        const SaveInterruption::Held held;
        ::raise(SIGTERM);
        QCOMPARE(SaveInterruption::signal(), 0);
    }
    QCOMPARE(SaveInterruption::signal(), SIGTERM);
}

void TestSafeSave::signalOutsideSaveEndsAtOnce_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("INT") << SIGINT;
    QTest::newRow("TERM") << SIGTERM;
    QTest::newRow("HUP") << SIGHUP;
}

// Outside a save, such as while a calendar is read, one signal ends the program as it asks.
void TestSafeSave::signalOutsideSaveEndsAtOnce()
{
    QFETCH(int, signalNumber);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        SaveInterruption::install();
        ::raise(signalNumber);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), signalNumber);
}

void TestSafeSave::linksInSharedFolders_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("linkOwner");
    QTest::addColumn<bool>("sticky");
    QTest::addColumn<bool>("followed");

    const int self = int(::geteuid());
    QTest::newRow("pdf, another user's link") << Kind::Pdf << "plan.pdf" << int(thirdUser)
                                              << true << false;
    QTest::newRow("svg page, another user's link")
            << Kind::Svg << "plan.001.svg" << int(thirdUser) << true << false;
    QTest::newRow("settings, another user's link")
            << Kind::Settings << "plan.json" << int(thirdUser) << true << false;
    QTest::newRow("pdf, the folder owner's link")
            << Kind::Pdf << "plan.pdf" << int(otherUser) << true << true;
    QTest::newRow("pdf, one's own link") << Kind::Pdf << "plan.pdf" << self << true << true;
    QTest::newRow("pdf, another user's link without the sticky bit")
            << Kind::Pdf << "plan.pdf" << int(thirdUser) << false << true;
}

// In a folder everyone may write to with the sticky bit, such as /tmp, a link is followed as
// the kernel follows it: only when it belongs to this user or to the folder's owner. Any
// other is refused, with nothing written anywhere.
void TestSafeSave::linksInSharedFolders()
{
    QFETCH(Kind, kind);
    QFETCH(QString, link);
    QFETCH(int, linkOwner);
    QFETCH(bool, sticky);
    QFETCH(bool, followed);
    if (::geteuid() != 0)
        QSKIP("giving files to other users takes root");

    QTemporaryDir dir;
    const QString shared = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("shared")));
    const QByteArray sharedBytes = QFile::encodeName(shared);
    QCOMPARE(::chown(sharedBytes.constData(), otherUser, otherUser), 0);
    QCOMPARE(::chmod(sharedBytes.constData(), sticky ? 01777 : 0777), 0);
    const QString victim = dir.filePath(QStringLiteral("victim"));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    const QByteArray linkBytes = QFile::encodeName(shared + QLatin1Char('/') + link);
    QCOMPARE(::symlink(QFile::encodeName(victim).constData(), linkBytes.constData()), 0);
    QCOMPARE(::lchown(linkBytes.constData(), uid_t(linkOwner), uid_t(linkOwner)), 0);
    const QMap<QByteArray, QByteArray> sharedBefore = contents(shared);

    const ExportResult result = save(kind, shared + QLatin1Char('/') + targetName(kind), 2);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray victimAfter = file.readAll();
    if (followed) {
        QVERIFY2(result.status == ExportResult::Complete, qPrintable(result.reason));
        QVERIFY(victimAfter != "kept");
        QCOMPARE(contents(shared).keys(), sharedBefore.keys());
        return;
    }
    QCOMPARE(result.status, ExportResult::Failed);
    QVERIFY2(result.reason.contains(QStringLiteral("another user")), qPrintable(result.reason));
    QCOMPARE(victimAfter, QByteArray("kept"));
    QCOMPARE(contents(shared), sharedBefore);
    QCOMPARE(contents(dir.path()).keys(), QByteArrayList({ "shared", "victim" }));
}

void TestSafeSave::linkLoopRefused_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("link");
    QTest::newRow("pdf") << Kind::Pdf << "plan.pdf";
    QTest::newRow("svg page") << Kind::Svg << "plan.000.svg";
    QTest::newRow("settings") << Kind::Settings << "plan.json";
}

// A name that is a loop of links is refused: it is not replaced by a plain file.
void TestSafeSave::linkLoopRefused()
{
    QFETCH(Kind, kind);
    QFETCH(QString, link);

    QTemporaryDir dir;
    QCOMPARE(::symlink("other", QFile::encodeName(dir.filePath(link)).constData()), 0);
    QCOMPARE(::symlink(QFile::encodeName(link).constData(),
                       QFile::encodeName(dir.filePath(QStringLiteral("other"))).constData()),
             0);
    const QMap<QByteArray, QByteArray> before = contents(dir.path());
    const ExportResult result = save(kind, dir.filePath(targetName(kind)), 1);
    QCOMPARE(result.status, ExportResult::Failed);
    QVERIFY2(result.reason.contains(QStringLiteral("loop")), qPrintable(result.reason));
    QCOMPARE(contents(dir.path()), before);
}

// A file replaced keeps its owner and group where the process may give them, as root may.
void TestSafeSave::ownerAndGroupKept()
{
    if (::geteuid() != 0)
        QSKIP("giving files to other users takes root");
    QTemporaryDir dir;
    const auto owner = [&dir](const char *name) {
        struct stat info {};
        ::stat(QFile::encodeName(dir.filePath(QString::fromLatin1(name))).constData(), &info);
        return std::make_pair(info.st_uid, info.st_gid);
    };
    QCOMPARE(save(Kind::Pdf, dir.filePath(QStringLiteral("plan.pdf")), 1).status,
             ExportResult::Complete);
    QCOMPARE(save(Kind::Svg, dir.filePath(QStringLiteral("plan")), 2).status,
             ExportResult::Complete);
    for (const char *name : { "plan.pdf", "plan.001.svg" })
        QCOMPARE(::chown(QFile::encodeName(dir.filePath(QString::fromLatin1(name))).constData(),
                         otherUser, thirdUser),
                 0);
    QCOMPARE(save(Kind::Pdf, dir.filePath(QStringLiteral("plan.pdf")), 2).status,
             ExportResult::Complete);
    QCOMPARE(save(Kind::Svg, dir.filePath(QStringLiteral("plan")), 3).status,
             ExportResult::Complete);
    const auto given = std::make_pair(otherUser, gid_t(thirdUser));
    QCOMPARE(owner("plan.pdf"), given);
    QCOMPARE(owner("plan.001.svg"), given);
    QCOMPARE(owner("plan.002.svg"), std::make_pair(::geteuid(), ::getegid()));
}

// A file with a second name is replaced by a new file: the other name keeps the old pages.
void TestSafeSave::hardLinkedFileReplacedAsNew()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("plan.pdf"));
    const QString second = dir.filePath(QStringLiteral("second.pdf"));
    QCOMPARE(save(Kind::Pdf, target, 1).status, ExportResult::Complete);
    QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(second).constData()),
             0);
    const QByteArray old = contents(dir.path()).value("plan.pdf");
    QCOMPARE(save(Kind::Pdf, target, 3).status, ExportResult::Complete);
    const QMap<QByteArray, QByteArray> after = contents(dir.path());
    QCOMPARE(after.value("second.pdf"), old);
    QVERIFY(after.value("plan.pdf") != old);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
    QCOMPARE(info.st_nlink, nlink_t(1));
}

void TestSafeSave::tooLargeForTheDisk_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("pdf") << Kind::Pdf;
    QTest::newRow("svg series") << Kind::Svg;
}

// A long job whose first pages show that it would need more than twice the free space is
// stopped there, naming its estimate; the old output stays. One that may fit goes on.
void TestSafeSave::tooLargeForTheDisk()
{
    QFETCH(Kind, kind);
    QTemporaryDir measure;
    QCOMPARE(save(kind, measure.filePath(targetName(kind)), 20).status, ExportResult::Complete);
    const qint64 firstPages = totalSize(measure.path());

    QTemporaryDir dir;
    const QString target = dir.filePath(targetName(kind));
    QCOMPARE(save(kind, target, 2).status, ExportResult::Complete);
    const QMap<QByteArray, QByteArray> before = contents(dir.path());
    // 400 pages would take about 20 times the first 20; the room is twice those.
    ExportResult result;
    {
        const SimulatedFaults faults(2 * firstPages, 0);
        result = save(kind, target, 400);
    }
    QCOMPARE(result.status, ExportResult::Failed);
    QVERIFY2(result.reason.contains(QStringLiteral("the 400 pages would take about")),
             qPrintable(result.reason));
    QVERIFY2(result.reason.contains(QStringLiteral("estimated from the first 20")),
             qPrintable(result.reason));
    QCOMPARE(contents(dir.path()), before);

    // 60 pages take at most three times the first 20, which the room holds.
    const SimulatedFaults faults(4 * firstPages, 0);
    const ExportResult fits = save(kind, target, 60);
    QVERIFY2(fits.status == ExportResult::Complete, qPrintable(fits.reason));
}

QTEST_MAIN(TestSafeSave)
#include "tst_safesave.moc"
