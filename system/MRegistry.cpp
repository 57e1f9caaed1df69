/*
 * Runs one read, write or delete against the registry store, steered by public properties that
 * serve as both input and output. Execute opens the key first, and the outcome decides the path:
 * an opened key gets the requested operation and ends in OnOld, while a key that does not open is
 * created and written in the two writing modes and ends in OnNew. readByType and writeByType
 * convert between stored bytes and the property that Type selects. Their errors leave as
 * exceptions, before an event fires.
 */
#include "MRegistry.h"

#include "Error.h"
#include "RegistryStore.h"

#include <QCoreApplication>
#include <QtEndian>

#include <limits>

namespace {

// The float conversions copy a double's raw bytes to and from the store, so the host's own format
// has to be the stored one.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "floats are stored as IEEE 754 doubles");

RegistryRoot storeRoot(MRegistryRoot root)
{
    // Without a default case, a compiler can warn when an enumerator is added but not mapped. The
    // return after the switch only serves values outside the enumeration.
    switch (root) {
    case MRegistryRoot::HKEYCURRENTUSER:
        return RegistryRoot::CurrentUser;
    case MRegistryRoot::HKEYCLASSESROOT:
        return RegistryRoot::ClassesRoot;
    case MRegistryRoot::HKEYLOCALMACHINE:
        return RegistryRoot::LocalMachine;
    case MRegistryRoot::HKEYUSERS:
        return RegistryRoot::Users;
    case MRegistryRoot::HKEYCURRENTCONFIG:
        return RegistryRoot::CurrentConfig;
    case MRegistryRoot::HKEYDYNDATA:
        return RegistryRoot::DynData;
    }
    return RegistryRoot::CurrentUser;
}

RegistryError failedToGet(const QString &name)
{
    return RegistryError(QCoreApplication::translate("TMRegistry", "Failed to get data for '%1'").arg(name));
}

RegistryError invalidType(const QString &name)
{
    return RegistryError(QCoreApplication::translate("TMRegistry", "Invalid data type for '%1'").arg(name));
}

// The stored 32-bit integer for tInt and tBool.
qint32 storedInteger(const std::optional<RegistryValue> &value, const QString &name)
{
    if (!value)
        throw failedToGet(name);
    if (value->type != RegistryType::DWord)
        throw invalidType(name);
    // qFromLittleEndian reads four bytes whatever the array holds, so the length has to be checked
    // first.
    if (value->data.size() != 4)
        throw failedToGet(name);
    return qFromLittleEndian<qint32>(value->data.constData());
}

float storedFloat(const std::optional<RegistryValue> &value, const QString &name)
{
    if (!value)
        throw failedToGet(name);
    // Short data counts as a wrong type, long data as a failed read: 4 bytes throw here, 10 bytes
    // pass and throw at the next check.
    if (value->type != RegistryType::Binary || value->data.size() < 8)
        throw invalidType(name);
    if (value->data.size() != 8)
        throw failedToGet(name);
    // Rounds to the nearest single, as IEEE 754 conversion does.
    return static_cast<float>(qFromLittleEndian<double>(value->data.constData()));
}

} // namespace

TMRegistry::TMRegistry(QObject *Owner)
    : QObject(Owner)
{}

void TMRegistry::Execute()
{
    const Registry registry(storeRoot(Root));
    // Reading needs only read access, so a key the user may read but not
    // change is still read. Every other operation may change the key and
    // needs full access.
    const RegistryAccess access = Fonction == MRegistryFonction::Read ? RegistryAccess::Read : RegistryAccess::Full;
    // When the key does not open, Read and both deletions do nothing but raise OnNew, and the v
    // properties keep their old contents.
    if (std::optional<RegistryKey> key = registry.openKey(Key, access)) {
        switch (Fonction) {
        case MRegistryFonction::DeleteKey:
            // A key with subkeys is refused; the outcome is not reported.
            static_cast<void>(registry.deleteKey(Key));
            break;
        case MRegistryFonction::DeleteValue:
            static_cast<void>(key->deleteValue(ValueName));
            break;
        case MRegistryFonction::ReadOrWrite:
        case MRegistryFonction::Read:
            readByType(*key);
            break;
        case MRegistryFonction::Write:
            writeByType(*key);
            break;
        }
        // Closed before the handler runs, so a handler that calls Execute again does not meet this
        // handle still open.
        key->close();
        fire(OnOld);
        return;
    }
    if (Fonction == MRegistryFonction::ReadOrWrite || Fonction == MRegistryFonction::Write) {
        // Whether the creation worked shows in the write that follows.
        const RegistryResult creation = registry.createKey(Key);
        const std::optional<RegistryKey> created = registry.openKey(Key, RegistryAccess::Full);
        // The creation result is used only here, to give the error its cause.
        if (!created)
            throw setDataError(ValueName, creation);
        writeByType(*created);
    }
    fire(OnNew);
}

void TMRegistry::readByType(const RegistryKey &key)
{
    const std::optional<RegistryValue> value = key.queryValue(ValueName);
    switch (Type) {
    case MRegistryType::tString:
        // This test precedes the type check, so an absent value, or empty data of any type, reads
        // as an empty string. The other types throw when the value is absent.
        if (!value || value->data.isEmpty()) {
            vString.clear();
            return;
        }
        if (value->type != RegistryType::String && value->type != RegistryType::ExpandString)
            throw invalidType(ValueName);
        vString = QString::fromUtf8(value->data);
        return;
    case MRegistryType::tInt:
        vInt = storedInteger(value, ValueName);
        return;
    case MRegistryType::tFloat:
        vFloat = storedFloat(value, ValueName);
        return;
    case MRegistryType::tBool:
        vBool = storedInteger(value, ValueName) != 0;
        return;
    }
}

void TMRegistry::writeByType(const RegistryKey &key) const
{
    RegistryResult result;
    switch (Type) {
    case MRegistryType::tString:
        result = key.setString(ValueName, vString);
        break;
    case MRegistryType::tInt:
        // The cast keeps the bit pattern: -1 is stored as 0xFFFFFFFF, and storedInteger reads it
        // back as -1.
        result = key.setDWord(ValueName, static_cast<quint32>(vInt));
        break;
    case MRegistryType::tFloat: {
        // A double holds every float exactly, so storedFloat gets the same number back. The array
        // needs its 8 bytes beforehand, as qToLittleEndian writes into it without growing it.
        QByteArray bytes(8, '\0');
        qToLittleEndian(static_cast<double>(vFloat), bytes.data());
        result = key.setBinary(ValueName, bytes);
        break;
    }
    case MRegistryType::tBool:
        result = key.setDWord(ValueName, vBool ? 1 : 0);
        break;
    }
    if (!result.ok())
        throw setDataError(ValueName, result);
}

void TMRegistry::fire(const TNotifyEvent &event)
{
    // Calling an empty std::function would throw, and handlers are optional.
    if (event)
        event(this);
}
