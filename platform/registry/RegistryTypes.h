#pragma once

// The vocabulary shared by the registry store and its users: the root hives,
// a value's kind and data, the access a key is opened with, the outcome of an
// operation, and the rules for key paths and names.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

enum class RegistryRoot {
    ClassesRoot,
    CurrentUser,
    LocalMachine,
    Users,
    CurrentConfig,
    DynData,
};

// The hive's name as it heads every key in its file, e.g. "HKEY_CURRENT_USER".
QString registryRootName(RegistryRoot root);

// Value kinds by their registry numbers; any other number is kept as it is.
namespace RegistryType {
inline constexpr quint32 None = 0;
inline constexpr quint32 String = 1;
inline constexpr quint32 ExpandString = 2;
inline constexpr quint32 Binary = 3;
inline constexpr quint32 DWord = 4;
} // namespace RegistryType

// A value's kind and data. For the two string kinds the data is the text in
// UTF-8 without a terminating zero; a DWord holds four little-endian bytes.
struct RegistryValue
{
    quint32 type = RegistryType::None;
    QByteArray data;

    friend bool operator==(const RegistryValue &, const RegistryValue &) = default;
};

enum class RegistryAccess {
    Read, // values may be queried
    Full, // values and keys may also be changed
};

enum class RegistryStatus {
    Ok,
    NotFound,     // the key is missing, or was deleted since it was opened
    AccessDenied, // the hive may not be read, or not written
    HasSubkeys,   // a key with subkeys is not deleted
    InvalidName,  // a path or name the hive cannot hold
    InvalidData,  // text data that is not UTF-8, which the hive cannot hold
    WriteFailed,  // the hive file could not be replaced
};

struct [[nodiscard]] RegistryResult
{
    RegistryStatus status = RegistryStatus::Ok;
    QString detail; // for WriteFailed and AccessDenied: the file and the reason

    bool ok() const { return status == RegistryStatus::Ok; }
};

namespace registrypath {

// The path in its stored form: components joined by single backslashes, no
// backslash at either end ("" is the root). Nothing when a component is
// empty or holds a line break or a zero character.
std::optional<QString> normalize(const QString &path);

// Whether a value name can be stored (it may not hold a line break).
bool isValidValueName(const QString &name);

// Whether a value's data can be stored: the text of the two string kinds
// must be UTF-8, as the hive file keeps it.
bool isValidValueData(const RegistryValue &value);

// Names and paths compare without regard to case.
bool same(const QString &a, const QString &b);

// Whether `path` lies strictly below `ancestor`.
bool isBelow(const QString &path, const QString &ancestor);

// "a\b\c" -> "a\b"; "a" -> "".
QString parent(const QString &path);

// "a\b\c" -> "c".
QString lastComponent(const QString &path);

// "a\b" + "c" -> "a\b\c"; "" + "c" -> "c".
QString join(const QString &path, const QString &child);

} // namespace registrypath
