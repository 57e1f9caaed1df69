#include "ShellNotify.h"

#include "AtomicFile.h"
#include "Error.h"
#include "FreedesktopFiles.h"
#include "HiveFileAccess.h"
#include "IniFile.h"
#include "RegistryStore.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace shellnotify {
namespace {

const QByteArray kDefaultApplications = QByteArrayLiteral("Default Applications");
constexpr int kToolTimeoutMs = 60000;

struct ProgramIdentity
{
    QString name;
    QString iconName;
};

QHash<QString, ProgramIdentity> &programIdentities()
{
    static QHash<QString, ProgramIdentity> identities;
    return identities;
}

QString programKey(const QString &program)
{
    const QString canonical = QFileInfo(program).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(program) : canonical;
}

[[noreturn]] void cannotCreate(const QString &path, const QString &reason)
{
    throw FileCreateError(QCoreApplication::translate("ShellNotify", "Cannot create file %1 (%2)").arg(path, reason));
}

// One registration with everything this layer writes for it.
struct Reflection
{
    FileTypeRegistration registration;
    bool iconIsThemed = false;
    freedesktop::ShellCommand command;
    QString mimeType;
    QString packagePath;
    QString desktopId; // empty when the type has no command
    QString desktopPath;
    // A link to the program at a path that needs no quotes, for a program
    // whose own path does (see launchedCommand); empty when none is needed
    // or none can be made.
    QString launcherPath;
};

// The folder of the launcher links, below the user's data folder.
QString launcherFolder() { return userfolders::dataHome() + QStringLiteral("/formwren/launchers"); }

// The command as the desktop entry runs it. xdg-open, on a desktop it handles
// generically, splits the Exec line at blanks and keeps quotes, so it cannot
// start a program whose path needs quotes; such a program is started through
// a link of its own whose path needs none.
freedesktop::ShellCommand launchedCommand(const Reflection &reflection)
{
    freedesktop::ShellCommand command = reflection.command;
    if (!reflection.launcherPath.isEmpty())
        command.program = reflection.launcherPath;
    return command;
}

// The icon a registered "FILE,N" stands for on this desktop.
void resolveIcon(Reflection &reflection, const QString &registered)
{
    QString file = registered.trimmed();
    const qsizetype comma = file.lastIndexOf(QLatin1Char(','));
    if (comma > 0) {
        bool isNumber = false;
        file.mid(comma + 1).trimmed().toInt(&isNumber);
        if (isNumber)
            file = file.left(comma).trimmed();
    }
    if (file.size() >= 2 && file.startsWith(QLatin1Char('"')) && file.endsWith(QLatin1Char('"')))
        file = file.mid(1, file.size() - 2);
    if (file.isEmpty())
        return;
    static const QStringList pictures = {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("svgz"),
                                         QStringLiteral("xpm")};
    const QFileInfo info(file);
    if (info.isFile() && pictures.contains(info.suffix().toLower())) {
        reflection.registration.icon = info.absoluteFilePath();
        return;
    }
    const auto known = programIdentities().constFind(programKey(file));
    reflection.registration.icon = known != programIdentities().cend() ? known->iconName : info.completeBaseName();
    reflection.iconIsThemed = true;
}

QString stringValue(const RegistryHive &hive, const QString &keyPath, const QString &name = {})
{
    const HiveKey *key = hive.findKey(keyPath);
    const HiveValue *value = key ? RegistryHive::findValue(*key, name) : nullptr;
    if (!value || (value->value.type != RegistryType::String && value->value.type != RegistryType::ExpandString))
        return {};
    return QString::fromUtf8(value->value.data);
}

// The command of the type's default verb: the verb its "shell" key names,
// else "open", else the first verb that has a command.
QString defaultCommand(const RegistryHive &hive, const QString &typeKey)
{
    const QString shell = registrypath::join(typeKey, QStringLiteral("shell"));
    QStringList verbs = hive.subkeyNames(shell);
    const QString named = stringValue(hive, shell);
    for (const QString &preferred : {named, QStringLiteral("open")}) {
        for (qsizetype i = 0; !preferred.isEmpty() && i < verbs.size(); ++i) {
            if (registrypath::same(verbs.at(i), preferred))
                verbs.move(i, 0);
        }
    }
    for (const QString &verb : verbs) {
        const QString command = stringValue(
            hive, registrypath::join(registrypath::join(shell, verb), QStringLiteral("command")));
        if (!command.isEmpty())
            return command;
    }
    return {};
}

std::vector<Reflection> readRegistrations()
{
    const HiveFile file(RegistryRoot::ClassesRoot, registryHivePath(RegistryRoot::ClassesRoot));
    // The commands found here run whenever this user opens a file: a hive
    // that someone else could have written is not used at all.
    if (const Result<void> own = hivefile::checkOwnControl(file.path()); !own)
        throw RegistryError(
            QCoreApplication::translate("ShellNotify", "The registry file %1 is not used for file types (%2)")
                .arg(file.path(), own.error().text()));
    const RegistryHive hive = file.load();
    const QString dataHome = userfolders::dataHome();
    std::vector<Reflection> reflections;
    for (const QString &extension : hive.subkeyNames(QString())) {
        if (!extension.startsWith(QLatin1Char('.')) || extension.size() < 2)
            continue;
        const std::optional<QString> typeKey = registrypath::normalize(stringValue(hive, extension));
        if (!typeKey || typeKey->isEmpty() || !hive.findKey(*typeKey))
            continue;
        Reflection reflection;
        reflection.registration.extension = extension;
        reflection.registration.description = stringValue(hive, *typeKey);
        resolveIcon(reflection, stringValue(hive, registrypath::join(*typeKey, QStringLiteral("DefaultIcon"))));
        reflection.registration.command = defaultCommand(hive, *typeKey);
        reflection.mimeType = freedesktop::mimeTypeFor(extension);
        const QString base = freedesktop::fileBaseName(extension);
        reflection.packagePath = dataHome + QStringLiteral("/mime/packages/") + base + QStringLiteral(".xml");
        if (!reflection.registration.command.isEmpty()) {
            reflection.command = freedesktop::parseShellCommand(reflection.registration.command,
                                                                [](const QString &p) { return QFileInfo(p).isFile(); });
            const auto known = programIdentities().constFind(programKey(reflection.command.program));
            if (known != programIdentities().cend())
                reflection.registration.name = known->name;
            reflection.desktopId = base + QStringLiteral(".desktop");
            reflection.desktopPath = dataHome + QStringLiteral("/applications/") + reflection.desktopId;
            const QString launcher = launcherFolder() + QLatin1Char('/') + base;
            if (!freedesktop::isPlainWord(reflection.command.program) && freedesktop::isPlainWord(launcher))
                reflection.launcherPath = launcher;
        }
        reflections.push_back(std::move(reflection));
    }
    return reflections;
}

// The file's content, or nothing when it does not exist. A file that exists
// but cannot be read stops the work: what it holds would be lost.
std::optional<QByteArray> existingContent(const QString &path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    Result<QByteArray> read = readWholeFile(path);
    if (!read)
        cannotCreate(path, read.error().reason);
    return std::move(read).value();
}

bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    if (existingContent(path) == bytes)
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        cannotCreate(path, QCoreApplication::translate("ShellNotify", "the folder %1 cannot be made").arg(folder));
    if (const Result<void> written = writeFileAtomically(path, bytes); !written)
        cannotCreate(path, written.error().reason);
    return true;
}

// Points the link at `path` to `target`, replacing whatever was there in one
// step; true when it changed.
bool linkIfChanged(const QString &path, const QString &target)
{
    if (QFileInfo(path).isSymLink() && QFile::symLinkTarget(path) == QFileInfo(target).absoluteFilePath())
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        cannotCreate(path, QCoreApplication::translate("ShellNotify", "the folder %1 cannot be made").arg(folder));
    const QString fresh = path + QStringLiteral(".new");
    QFile::remove(fresh);
    if (!QFile::link(target, fresh))
        cannotCreate(path, QCoreApplication::translate("ShellNotify", "the link cannot be made"));
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(fresh);
        cannotCreate(path, reason);
    }
    return true;
}

// Removes this layer's files in `folder` ending in `suffix` that no
// registration wants any longer; links are removed, never what they point to.
bool removeStale(const QString &folder, const QString &suffix, const QStringList &wanted)
{
    bool removed = false;
    const QStringList own = QDir(folder).entryList({freedesktop::kOwnPrefix + QLatin1Char('*') + suffix},
                                                   QDir::Files | QDir::System);
    for (const QString &name : own) {
        if (wanted.contains(name))
            continue;
        QFile file(QDir(folder).filePath(name));
        if (!file.remove())
            cannotCreate(file.fileName(), file.errorString());
        removed = true;
    }
    return removed;
}

QByteArrayList desktopIds(const QByteArray &value)
{
    QByteArrayList ids;
    for (const QByteArray &part : value.split(';')) {
        if (!part.trimmed().isEmpty())
            ids << part.trimmed();
    }
    return ids;
}

QByteArray joinedIds(const QByteArrayList &ids) { return ids.join(';') + ';'; }

// Makes each registration's desktop entry the default for its type, and
// takes this layer's entries out of every other line of the section.
void updateDefaults(const std::vector<Reflection> &reflections)
{
    const QString path = userfolders::configHome() + QStringLiteral("/mimeapps.list");
    const std::optional<QByteArray> old = existingContent(path);
    IniDocument document = IniDocument::parse(old.value_or(QByteArray()), LineBreak::Lf);
    QHash<QByteArray, QByteArray> wanted;
    for (const Reflection &reflection : reflections) {
        if (!reflection.desktopId.isEmpty())
            wanted.insert(reflection.mimeType.toUtf8().toLower(), reflection.desktopId.toUtf8());
    }
    const QByteArray prefix = freedesktop::kOwnPrefix.toUtf8();
    bool removedAny = false;
    for (const QByteArray &mimeType : document.keys(kDefaultApplications)) {
        const QByteArrayList ids = desktopIds(document.value(kDefaultApplications, mimeType).value_or(QByteArray()));
        const QByteArray keep = wanted.value(mimeType.toLower());
        QByteArrayList remaining;
        for (const QByteArray &id : ids) {
            if (!id.startsWith(prefix) || id == keep)
                remaining << id;
        }
        if (remaining.size() == ids.size())
            continue;
        if (remaining.isEmpty()) {
            document.removeKey(kDefaultApplications, mimeType);
            removedAny = true;
        } else if (document.setValue(kDefaultApplications, mimeType, joinedIds(remaining))
                   != IniDocument::EditResult::Done) {
            cannotCreate(path,
                         QCoreApplication::translate("ShellNotify", "the line of %1 cannot be changed")
                             .arg(QString::fromUtf8(mimeType)));
        }
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        QByteArrayList ids = desktopIds(document.value(kDefaultApplications, it.key()).value_or(QByteArray()));
        if (!ids.isEmpty() && ids.constFirst() == it.value())
            continue;
        ids.removeAll(it.value());
        ids.prepend(it.value());
        const IniDocument::EditResult edit = document.setValue(kDefaultApplications, it.key(), joinedIds(ids));
        if (edit != IniDocument::EditResult::Done)
            cannotCreate(path, IniDocument::describe(edit));
    }
    if (removedAny)
        document.removeSectionIfEmpty(kDefaultApplications);
    if (old || !document.toBytes().isEmpty())
        writeIfChanged(path, document.toBytes());
}

struct ToolRun
{
    bool ok = false; // ended normally with exit code 0
    QString output;  // standard output and error, trimmed
};

// Runs a desktop tool, untranslated, and waits for it within a bound.
ToolRun runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    const bool finished = process.waitForFinished(kToolTimeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    ToolRun run;
    run.output = QString::fromLocal8Bit(process.readAll()).trimmed();
    run.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!finished || process.exitStatus() != QProcess::NormalExit)
        run.output = (run.output + QLatin1Char(' ') + process.errorString()).trimmed();
    return run;
}

// Runs a database tool on `folder` where both are there; returns what it
// printed.
std::optional<QString> runDatabaseTool(const QString &name, const QString &folder)
{
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty() || !QFileInfo(folder).isDir())
        return std::nullopt;
    return runTool(tool, {folder}).output;
}

QStringList lines(const QString &path)
{
    return QString::fromUtf8(existingContent(path).value_or(QByteArray())).split(QLatin1Char('\n'));
}

// The tools exit with success even when they skip a file they cannot use,
// so what they built is checked instead.
bool mimeDatabaseKnows(const QString &mimeFolder, const Reflection &reflection)
{
    return lines(mimeFolder + QStringLiteral("/types")).contains(reflection.mimeType);
}

bool desktopDatabaseKnows(const QString &applications, const Reflection &reflection)
{
    const QString prefix = reflection.mimeType + QLatin1Char('=');
    for (const QString &line : lines(applications + QStringLiteral("/mimeinfo.cache"))) {
        if (line.startsWith(prefix) && line.mid(prefix.size()).split(QLatin1Char(';')).contains(reflection.desktopId))
            return true;
    }
    return false;
}

void refresh(const QString &tool, const QString &folder, bool changed, const std::vector<Reflection> &reflections,
             bool (*knows)(const QString &, const Reflection &), QString Reflection::*file)
{
    const auto allKnown = [&] {
        for (const Reflection &reflection : reflections) {
            if (!(reflection.*file).isEmpty() && !knows(folder, reflection))
                return false;
        }
        return true;
    };
    if (!changed && allKnown())
        return;
    const std::optional<QString> output = runDatabaseTool(tool, folder);
    if (!output)
        return;
    for (const Reflection &reflection : reflections) {
        if (!(reflection.*file).isEmpty() && !knows(folder, reflection))
            cannotCreate(reflection.*file,
                         QCoreApplication::translate("ShellNotify", "%1 did not take it: %2").arg(tool, *output));
    }
}

// What one of the desktop's tools says about a sample file's type and about
// the program that opens a type.
struct DesktopJudge
{
    QString name;
    std::function<QString(const QString &tool, const QString &file)> typeOf;
    std::function<QString(const QString &tool, const QString &mimeType)> defaultFor;
};

// The value after "<key>: " on the first line of `output` that has the key.
QString valueAfter(const QString &output, const QString &key)
{
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(key);
        if (at >= 0)
            return line.mid(at + key.size()).trimmed();
    }
    return {};
}

QString firstWord(const QString &text)
{
    return text.section(QLatin1Char(';'), 0, 0).trimmed().section(QLatin1Char(' '), 0, 0);
}

const std::vector<DesktopJudge> &desktopJudges()
{
    static const std::vector<DesktopJudge> judges = {
        {QStringLiteral("xdg-mime"),
         [](const QString &tool, const QString &file) {
             return firstWord(runTool(tool, {QStringLiteral("query"), QStringLiteral("filetype"), file}).output);
         },
         [](const QString &tool, const QString &mimeType) {
             return firstWord(runTool(tool, {QStringLiteral("query"), QStringLiteral("default"), mimeType}).output);
         }},
        {QStringLiteral("gio"),
         [](const QString &tool, const QString &file) {
             const ToolRun run = runTool(
                 tool, {QStringLiteral("info"), QStringLiteral("-a"), QStringLiteral("standard::content-type"), file});
             return valueAfter(run.output, QStringLiteral("standard::content-type: "));
         },
         [](const QString &tool, const QString &mimeType) {
             // "Default application for "type": id", untranslated.
             const QString first =
                 runTool(tool, {QStringLiteral("mime"), mimeType}).output.section(QLatin1Char('\n'), 0, 0);
             return first.startsWith(QLatin1String("Default application")) ? valueAfter(first, QStringLiteral(": "))
                                                                           : QString();
         }},
    };
    return judges;
}

[[noreturn]] void notTaken(const Reflection &reflection, const QString &finding)
{
    throw AssociationError(
        QCoreApplication::translate("ShellNotify", "The desktop did not take the association of %1 (%2)")
            .arg(reflection.registration.extension, finding));
}

// A sample that the system's own shared-mime-info types by its name, with
// content that says otherwise: a tool that sees it as kControlType tells
// types by name, as the desktop does. Where xdg-mime finds no tool of the
// desktop's, it asks file(1), which reads only the content; what such a tool
// says of a name is no verdict on the association.
const QString kControlName = QStringLiteral("control.png");
const QString kControlType = QStringLiteral("image/png");
constexpr QByteArrayView kSampleContent("a=1\n"); // GIO types an empty file as plain text

QString writeSample(const QTemporaryDir &samples, const QString &name)
{
    const QString sample = samples.filePath(name);
    if (const Result<void> written = writeFileAtomically(sample, kSampleContent); !written)
        cannotCreate(sample, written.error().reason);
    return sample;
}

QString orNothing(const QString &finding) { return finding.isEmpty() ? QStringLiteral("nothing") : finding; }

// Whether xdg-open, on a desktop it handles generically, starts `command` as
// written: it takes the Exec line's words as they are between blanks, quotes
// and all, and looks the first one up on disk.
bool startsGenerically(const freedesktop::ShellCommand &command)
{
    const QStringList words = freedesktop::execLine(command).split(QLatin1Char(' '));
    const bool plain = std::all_of(words.cbegin(), words.cend(), [](const QString &word) {
        return word == QLatin1String("%f") || freedesktop::isPlainWord(word);
    });
    const QString program = words.constFirst();
    const QString found = QDir::isAbsolutePath(program) ? program : QStandardPaths::findExecutable(program);
    return plain && QFileInfo(found).isExecutable();
}

// Asks each installed tool whether the desktop now sees each registration as
// the hive has it. Gives back what could not be judged.
QStringList verifyDesktop(const std::vector<Reflection> &reflections)
{
    QStringList doubts;
    QTemporaryDir samples(QDir::tempPath() + QStringLiteral("/formwren-samples-XXXXXX"));
    if (!samples.isValid())
        cannotCreate(samples.path(), samples.errorString());
    for (const DesktopJudge &judge : desktopJudges()) {
        const QString tool = QStandardPaths::findExecutable(judge.name);
        if (tool.isEmpty() || reflections.empty())
            continue;
        const QString control = judge.typeOf(tool, writeSample(samples, kControlName));
        const bool judgesByName = control == kControlType;
        if (!judgesByName)
            doubts << QCoreApplication::translate("ShellNotify",
                                                  "%1 does not tell file types by their names here (it sees %2 as %3)")
                          .arg(judge.name, kControlName, orNothing(control));
        for (const Reflection &reflection : reflections) {
            const QString bare = reflection.registration.extension.mid(1);
            const QStringList names = {QStringLiteral("x.") + bare.toLower(), QStringLiteral("X.") + bare.toUpper()};
            for (const QString &name : judgesByName ? names : QStringList()) {
                const QString seen = judge.typeOf(tool, writeSample(samples, name));
                if (seen != reflection.mimeType)
                    notTaken(reflection, QStringLiteral("%1 sees %2 as %3").arg(judge.name, name, orNothing(seen)));
            }
            if (reflection.desktopId.isEmpty())
                continue;
            const QString opener = judge.defaultFor(tool, reflection.mimeType);
            if (opener != reflection.desktopId)
                notTaken(reflection,
                         QStringLiteral("%1 opens %2 with %3").arg(judge.name, reflection.mimeType, orNothing(opener)));
        }
    }
    // Last, as what the desktop's own tools say is the more telling finding.
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        for (const Reflection &reflection : reflections) {
            if (!reflection.desktopId.isEmpty() && !startsGenerically(launchedCommand(reflection)))
                notTaken(reflection,
                         QCoreApplication::translate("ShellNotify",
                                                     "xdg-open, on a desktop it handles generically, cannot start %1")
                             .arg(reflection.command.program));
        }
    }
    return doubts;
}

} // namespace

void setProgramIdentity(const QString &program, const QString &name, const QString &iconName)
{
    programIdentities().insert(programKey(program), {name, iconName});
}

void associationsChanged()
{
    const std::vector<Reflection> reflections = readRegistrations();
    const QString dataHome = userfolders::dataHome();
    const QString mimeFolder = dataHome + QStringLiteral("/mime");
    const QString applications = dataHome + QStringLiteral("/applications");

    bool mimeChanged = false;
    bool desktopChanged = false;
    QStringList packages;
    QStringList entries;
    QStringList launchers;
    for (const Reflection &reflection : reflections) {
        mimeChanged |= writeIfChanged(reflection.packagePath,
                                      freedesktop::mimePackage(reflection.registration, reflection.iconIsThemed));
        packages << QFileInfo(reflection.packagePath).fileName();
        if (!reflection.desktopId.isEmpty()) {
            if (!reflection.launcherPath.isEmpty()) {
                desktopChanged |= linkIfChanged(reflection.launcherPath, reflection.command.program);
                launchers << QFileInfo(reflection.launcherPath).fileName();
            }
            // Named after the program, not after its link.
            FileTypeRegistration registration = reflection.registration;
            if (registration.name.isEmpty())
                registration.name = QFileInfo(reflection.command.program).fileName();
            desktopChanged |= writeIfChanged(reflection.desktopPath,
                                             freedesktop::desktopEntry(registration, launchedCommand(reflection)));
            entries << reflection.desktopId;
        }
    }
    desktopChanged |= removeStale(launcherFolder(), QString(), launchers);
    mimeChanged |= removeStale(mimeFolder + QStringLiteral("/packages"), QStringLiteral(".xml"), packages);
    desktopChanged |= removeStale(applications, QStringLiteral(".desktop"), entries);
    updateDefaults(reflections);

    refresh(QStringLiteral("update-mime-database"), mimeFolder, mimeChanged, reflections, mimeDatabaseKnows,
            &Reflection::packagePath);
    refresh(QStringLiteral("update-desktop-database"), applications, desktopChanged, reflections, desktopDatabaseKnows,
            &Reflection::desktopPath);
}

QStringList verifyAssociation(const QString &extension)
{
    std::vector<Reflection> reflections = readRegistrations();
    std::erase_if(reflections, [&extension](const Reflection &reflection) {
        return reflection.registration.extension.compare(extension, Qt::CaseInsensitive) != 0;
    });
    return verifyDesktop(reflections);
}

} // namespace shellnotify
