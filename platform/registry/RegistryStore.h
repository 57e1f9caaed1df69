#pragma once

// The registry store: the root hives as REGEDIT4 text files, and the key and
// value operations the program's registry users need (open a key for reading
// or for changes, open-or-create a key path, query, set and delete values,
// delete a key that has no subkeys).
//
// Where the hives live: every hive in $FORMWREN_REGISTRY_DIR when that is set;
// otherwise HKEY_LOCAL_MACHINE in the installation's share/formwren/registry
// folder (found from the running program's folder, so it needs the
// application object) and the others in $XDG_CONFIG_HOME/formwren/registry.
//
// Every change reads the hive under a lock, changes it and replaces the file
// atomically, so two running programs never lose each other's changes and a
// crash never leaves half a hive behind. No handle keeps the file open: each
// operation reads the hive afresh. A hive that cannot be read or parsed is a
// RegistryError naming the file (and the line), and is never rewritten.
//
// Full access to a key means its hive file may be written; read access means
// it may be read.

#include "Error.h"
#include "RegistryHive.h"
#include "RegistryTypes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The folder that holds HKEY_LOCAL_MACHINE for this installation, or every
// hive when FORMWREN_REGISTRY_DIR is set.
QString machineRegistryFolder();

// The file that holds `root`'s hive.
QString registryHivePath(RegistryRoot root);

// The error a refused change raises: `message`, followed by the file and the
// reason in parentheses when the result has them.
RegistryError refusedChange(const QString &message, const RegistryResult &result);
// "Failed to set data for '<name>'" as above.
RegistryError setDataError(const QString &valueName, const RegistryResult &result);

// One hive file: its access rights, its parsed content, and locked changes.
class HiveFile
{
public:
    HiveFile(RegistryRoot root, QString path);

    RegistryRoot root() const { return m_root; }
    const QString &path() const { return m_path; }

    // A missing file is an empty hive, which anyone may read.
    bool mayRead() const;
    bool mayWrite() const;
    // Ok, or AccessDenied with the file or folder and the reason.
    RegistryResult writeAccess() const;

    // The hive as stored now. Throws RegistryError when the file exists but
    // cannot be read or parsed.
    RegistryHive load() const;

    // Takes the lock, loads the hive, lets `change` alter it and, when it
    // reports success, replaces the file. Throws like load().
    RegistryResult update(const std::function<RegistryResult(RegistryHive &)> &change) const;

private:
    RegistryRoot m_root;
    QString m_path;
};

class RegistryKey
{
public:
    const QString &path() const { return m_path; }
    RegistryAccess access() const { return m_access; }
    bool isOpen() const { return m_open; }

    // The value's kind and data; nothing when the value or the key is missing.
    std::optional<RegistryValue> queryValue(const QString &name) const;
    QStringList subkeyNames() const;
    QStringList valueNames() const;

    RegistryResult setValue(const QString &name, const RegistryValue &value) const;
    RegistryResult setString(const QString &name, const QString &text) const;
    RegistryResult setDWord(const QString &name, quint32 number) const;
    RegistryResult setBinary(const QString &name, const QByteArray &bytes) const;
    // Deleting a value that does not exist reports NotFound.
    RegistryResult deleteValue(const QString &name) const;

    // After closing, every operation reports NotFound.
    void close() { m_open = false; }

private:
    friend class Registry;
    RegistryKey(HiveFile hive, QString path, RegistryAccess access);
    RegistryResult change(const std::function<RegistryResult(HiveKey &)> &edit) const;

    HiveFile m_hive;
    QString m_path;
    RegistryAccess m_access;
    bool m_open = true;
};

class Registry
{
public:
    // The hive of `root` where it lives (see registryHivePath).
    explicit Registry(RegistryRoot root);
    // The hive of `root` in the given file.
    Registry(RegistryRoot root, QString hivePath);

    RegistryRoot root() const { return m_hive.root(); }
    const QString &hivePath() const { return m_hive.path(); }

    // Opens an existing key. Nothing when the key is missing, its path is not
    // valid, or the hive does not allow `access`.
    std::optional<RegistryKey> openKey(const QString &path, RegistryAccess access) const;
    // Creates the key and every missing key on its path; an existing key is
    // left as it is. Needs full access to the hive.
    RegistryResult createKey(const QString &path) const;
    // Deletes a key that has no subkeys, with its values. The root cannot be
    // deleted.
    RegistryResult deleteKey(const QString &path) const;
    // Whether the hive may be changed: Ok, or AccessDenied with the file and
    // the reason.
    RegistryResult writeAccess() const;

private:
    HiveFile m_hive;
};
