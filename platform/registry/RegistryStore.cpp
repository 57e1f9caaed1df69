/*
 * Locates the hive file of a root and carries out key and value operations on it. Registry and
 * RegistryKey hold paths and access, not parsed data: reads load the hive into a local and copy
 * the answer out, while changes run as callbacks inside HiveFile::update. That function checks
 * access, creates the folder, takes the lock, loads, applies the callback and writes, in this
 * order. Refusals come back as a RegistryResult or an empty optional, but a hive that cannot be
 * read or parsed throws, from reads and changes alike.
 */
#include "RegistryStore.h"

#include "AtomicFile.h"
#include "Error.h"
#include "HiveFileAccess.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace {

// Read from the environment on each call. An unset and an empty variable both give an empty
// string, which the callers take as no relocation.
QString relocatedFolder() { return qEnvironmentVariable("FORMWREN_REGISTRY_DIR"); }

QString userRegistryFolder() { return userfolders::configHome() + QStringLiteral("/formwren/registry"); }

// Keeps the file's bytes beside the parsed hive so that update can tell whether a change leaves
// anything to write.
struct LoadedHive
{
    RegistryHive hive;
    QByteArray bytes; // the file as read; empty for a missing file
};

LoadedHive loadHive(RegistryRoot root, const QString &path)
{
    // Only a missing file counts as an empty hive. One that exists but cannot be read throws,
    // which takes update out before it reaches its write.
    if (!QFileInfo::exists(path))
        return {RegistryHive(root), {}};
    Result<QByteArray> read = readWholeFile(path);
    if (!read)
        throw RegistryError(QCoreApplication::translate("RegistryStore", "Cannot read the registry file %1: %2")
                                .arg(path, read.error().reason));
    RegistryHive hive = RegistryHive::parse(root, *read, path);
    // parse works on a view of these bytes, so they are moved out only after it has finished.
    return {std::move(hive), std::move(read).value()};
}

RegistryResult failure(RegistryStatus status, QString detail = {}) { return {status, std::move(detail)}; }

} // namespace

RegistryError refusedChange(const QString &message, const RegistryResult &result)
{
    if (result.detail.isEmpty())
        return RegistryError(message);
    // Passing both texts in one arg() call keeps a %1 or %2 inside the message from being replaced
    // in turn.
    return RegistryError(QStringLiteral("%1 (%2)").arg(message, result.detail));
}

RegistryError setDataError(const QString &valueName, const RegistryResult &result)
{
    return refusedChange(QCoreApplication::translate("RegistryStore", "Failed to set data for '%1'").arg(valueName),
                         result);
}

QString machineRegistryFolder()
{
    const QString relocated = relocatedFolder();
    if (!relocated.isEmpty())
        return relocated;
    // applicationDirPath() needs the application object; without one the current folder serves as
    // the starting point.
    const QString programFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                               : QDir::currentPath();
    return QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(FORMWREN_MACHINE_REGISTRY_FROM_BINDIR));
}

// The relocation folder applies to every root and is tested first. With FORMWREN_REGISTRY_DIR set
// to /tmp/r, the machine hive is /tmp/r/HKEY_LOCAL_MACHINE.reg.
QString registryHivePath(RegistryRoot root)
{
    const QString relocated = relocatedFolder();
    QString folder;
    if (!relocated.isEmpty())
        folder = relocated;
    else if (root == RegistryRoot::LocalMachine)
        folder = machineRegistryFolder();
    else
        folder = userRegistryFolder();
    return folder + QLatin1Char('/') + registryRootName(root) + QStringLiteral(".reg");
}

HiveFile::HiveFile(RegistryRoot root, QString path)
    : m_root(root)
    , m_path(std::move(path))
{}

bool HiveFile::mayRead() const { return !QFileInfo::exists(m_path) || hivefile::mayRead(m_path); }

bool HiveFile::mayWrite() const { return hivefile::mayWrite(m_path); }

RegistryHive HiveFile::load() const { return loadHive(m_root, m_path).hive; }

RegistryResult HiveFile::writeAccess() const
{
    if (const Result<void> writable = hivefile::checkWritable(m_path); !writable)
        return failure(RegistryStatus::AccessDenied, writable.error().text());
    return {};
}

// `change` works on a copy in memory, so when it reports a failure the altered hive is dropped and
// the file stays as it was. The callback runs before this function returns, so it may capture the
// caller's locals by reference.
RegistryResult HiveFile::update(const std::function<RegistryResult(RegistryHive &)> &change) const
{
    if (RegistryResult access = writeAccess(); !access.ok())
        return access;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return failure(RegistryStatus::WriteFailed,
                       QCoreApplication::translate("RegistryStore", "%1: cannot create the folder").arg(folder));
    // The folder has to exist before its lock can be taken. The lock stays in this local for the
    // rest of the function and so spans the load, the change and the write.
    const Result<hivefile::FolderLock> lock = hivefile::FolderLock::take(folder);
    if (!lock)
        return failure(RegistryStatus::WriteFailed, lock.error().text());

    // Loading before the lock was taken could miss another program's change, which the write below
    // would then undo.
    LoadedHive loaded = loadHive(m_root, m_path);
    RegistryResult result = change(loaded.hive);
    if (!result.ok())
        return result;
    const QByteArray bytes = loaded.hive.serialize();
    // Setting a value to what it already holds often ends here without a write. For a missing file
    // `bytes` is empty while the serialized hive has at least its header, so the first successful
    // change creates the file.
    if (bytes == loaded.bytes)
        return result;
    if (const Result<void> written = writeFileAtomically(m_path, bytes); !written)
        return failure(RegistryStatus::WriteFailed, written.error().text());
    return result;
}

RegistryKey::RegistryKey(HiveFile hive, QString path, RegistryAccess access)
    : m_hive(std::move(hive))
    , m_path(std::move(path))
    , m_access(access)
{}

std::optional<RegistryValue> RegistryKey::queryValue(const QString &name) const
{
    if (!m_open)
        return std::nullopt;
    // The hive stays in a local because the key and value pointers below point into it; the result
    // is copied out before it goes away.
    const RegistryHive hive = m_hive.load();
    const HiveKey *key = hive.findKey(m_path);
    const HiveValue *value = key ? RegistryHive::findValue(*key, name) : nullptr;
    if (!value)
        return std::nullopt;
    return value->value;
}

QStringList RegistryKey::subkeyNames() const
{
    if (!m_open)
        return {};
    return m_hive.load().subkeyNames(m_path);
}

QStringList RegistryKey::valueNames() const
{
    if (!m_open)
        return {};
    const RegistryHive hive = m_hive.load();
    QStringList names;
    if (const HiveKey *key = hive.findKey(m_path)) {
        // The key's unnamed value appears in the list as an empty string.
        for (const HiveValue &value : key->values)
            names << value.name;
    }
    return names;
}

// A closed or read-only key is refused before the file or its lock is touched. The key is looked
// up again by path in the freshly loaded hive, so one that was deleted since it was opened gives
// NotFound and is not created again.
RegistryResult RegistryKey::change(const std::function<RegistryResult(HiveKey &)> &edit) const
{
    if (!m_open)
        return failure(RegistryStatus::NotFound);
    if (m_access != RegistryAccess::Full)
        return failure(RegistryStatus::AccessDenied,
                       m_hive.path() + QCoreApplication::translate("RegistryStore", ": opened for reading only"));
    return m_hive.update([this, &edit](RegistryHive &hive) {
        HiveKey *key = hive.findKey(m_path);
        return key ? edit(*key) : failure(RegistryStatus::NotFound);
    });
}

RegistryResult RegistryKey::setValue(const QString &name, const RegistryValue &value) const
{
    if (!registrypath::isValidValueName(name))
        return failure(RegistryStatus::InvalidName);
    // Text the parser would refuse is never written: the whole hive would
    // become unreadable.
    if (!registrypath::isValidValueData(value))
        return failure(RegistryStatus::InvalidData);
    return change([&name, &value](HiveKey &key) {
        RegistryHive::setValue(key, name, value);
        return RegistryResult{};
    });
}

// The text is stored as UTF-8 without a terminator, the form the parser also produces.
RegistryResult RegistryKey::setString(const QString &name, const QString &text) const
{
    return setValue(name, RegistryValue{RegistryType::String, text.toUtf8()});
}

RegistryResult RegistryKey::setDWord(const QString &name, quint32 number) const
{
    QByteArray data(4, '\0');
    // DWord data is four little-endian bytes on every platform: 31 becomes 1f 00 00 00.
    // formatValue reads it back in the same order.
    qToLittleEndian(number, data.data());
    return setValue(name, RegistryValue{RegistryType::DWord, data});
}

RegistryResult RegistryKey::setBinary(const QString &name, const QByteArray &bytes) const
{
    return setValue(name, RegistryValue{RegistryType::Binary, bytes});
}

RegistryResult RegistryKey::deleteValue(const QString &name) const
{
    return change([&name](HiveKey &key) {
        return RegistryHive::removeValue(key, name) ? RegistryResult{} : failure(RegistryStatus::NotFound);
    });
}

// The path is worked out once, here, so a later change of the environment does not move this
// object to another file.
Registry::Registry(RegistryRoot root)
    : m_hive(root, registryHivePath(root))
{}

Registry::Registry(RegistryRoot root, QString hivePath)
    : m_hive(root, std::move(hivePath))
{}

// Access is tested before the hive is loaded, so a refusal does not depend on the file's content.
// A damaged hive throws and is not reported as a missing key. The returned key has its own copy of
// the file's root and path and may outlive this object.
std::optional<RegistryKey> Registry::openKey(const QString &path, RegistryAccess access) const
{
    const std::optional<QString> normalized = registrypath::normalize(path);
    if (!normalized)
        return std::nullopt;
    const bool allowed = access == RegistryAccess::Full ? m_hive.mayWrite() : m_hive.mayRead();
    if (!allowed || !m_hive.load().findKey(*normalized))
        return std::nullopt;
    return RegistryKey(m_hive, *normalized, access);
}

RegistryResult Registry::createKey(const QString &path) const
{
    const std::optional<QString> normalized = registrypath::normalize(path);
    if (!normalized)
        return failure(RegistryStatus::InvalidName);
    return m_hive.update([&normalized](RegistryHive &hive) {
        hive.createKey(*normalized);
        return RegistryResult{};
    });
}

// An empty path means the root and is refused before the file is touched. The other checks run
// inside the update, under the lock, so another program that takes the same lock cannot add a
// subkey between the check and the removal.
RegistryResult Registry::deleteKey(const QString &path) const
{
    const std::optional<QString> normalized = registrypath::normalize(path);
    if (!normalized || normalized->isEmpty())
        return failure(RegistryStatus::InvalidName);
    return m_hive.update([&normalized](RegistryHive &hive) {
        if (!hive.findKey(*normalized))
            return failure(RegistryStatus::NotFound);
        if (!hive.subkeyNames(*normalized).isEmpty())
            return failure(RegistryStatus::HasSubkeys);
        hive.removeKey(*normalized);
        return RegistryResult{};
    });
}

RegistryResult Registry::writeAccess() const { return m_hive.writeAccess(); }
