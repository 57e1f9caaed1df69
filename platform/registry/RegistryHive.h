#pragma once

// One registry hive held in memory, read from and written to the REGEDIT4
// text form: a "REGEDIT4" header, then one "[ROOT\path]" section per key
// with its values as "name"="text", @=... for the key's unnamed value,
// dword:, hex: and hex(n): data, long hex lists continued over lines ending
// in a backslash, and ";" comment lines.
//
// Key and value names compare without regard to case and keep the case they
// were created with. A value or comment that is not changed is written back
// exactly as it was read, so value kinds this program never uses survive a
// rewrite untouched. Text that cannot be parsed is reported with the file
// name and line number and never replaced by an empty hive.
//
// The hive knows nothing of files, locks or access rights: RegistryStore
// reads and writes it.

#include "RegistryTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <vector>

struct HiveValue
{
    QString name; // empty for the key's unnamed value
    RegistryValue value;
    // The comment lines above the value.
    QList<QByteArray> notes;
    // The value's lines as read, written back while the value is unchanged.
    QByteArray verbatim;
};

struct HiveKey
{
    QString path; // below the root, components joined by backslashes; empty for the root
    std::vector<HiveValue> values;
    QList<QByteArray> notes;
};

class RegistryHive
{
public:
    explicit RegistryHive(RegistryRoot root);

    // Parses REGEDIT4 text. `fileName` only names the file in the error:
    // a RegistryError naming the file and the line at fault.
    static RegistryHive parse(RegistryRoot root, QByteArrayView text, const QString &fileName);
    QByteArray serialize() const;

    RegistryRoot root() const { return m_root; }

    // A key exists when it is the root or has a section of its own; a section
    // also makes every key on its path exist.
    const HiveKey *findKey(const QString &path) const;
    HiveKey *findKey(const QString &path);
    // The key's immediate subkeys, each name in its stored case.
    QStringList subkeyNames(const QString &path) const;
    // Returns the key, creating it and every missing key on its path.
    HiveKey &createKey(const QString &path);
    // Removes a key that has no subkeys. The caller checks the conditions.
    void removeKey(const QString &path);

    static const HiveValue *findValue(const HiveKey &key, const QString &name);
    static void setValue(HiveKey &key, const QString &name, RegistryValue value);
    static bool removeValue(HiveKey &key, const QString &name);

private:
    RegistryRoot m_root;
    std::vector<HiveKey> m_keys; // in file order, parents before children
    QList<QByteArray> m_trailingNotes;

    friend class HiveParser;
};
