// Fuzz target for the REGEDIT4 hive parser and writer. Any byte string either
// parses or is refused with a RegistryError that names the file and a line
// of it; nothing else may happen. A hive that parsed is written and parsed
// again: the second parse must succeed and hold the same keys and values, and
// writing it once more gives the same text. The same holds after the edits
// the registry store makes (set a value of each kind the store accepts,
// remove a value, add a key).

#include "Error.h"
#include "RegistryHive.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

const QString kFileName = QStringLiteral("/fuzz/HKEY_CURRENT_USER.reg");

[[noreturn]] void fail(const char *what, std::size_t inputSize, const QString &detail = {})
{
    std::fprintf(stderr, "registry hive %s on an input of %zu bytes %s\n", what, inputSize,
                 detail.toLocal8Bit().constData());
    std::abort();
}

struct ValueState
{
    QString name;
    quint32 type;
    QByteArray data;
    friend bool operator==(const ValueState &, const ValueState &) = default;
};

struct KeyState
{
    QString path;
    std::vector<ValueState> values;
    friend bool operator==(const KeyState &, const KeyState &) = default;
};

void collect(const RegistryHive &hive, const QString &path, std::vector<KeyState> &out)
{
    const HiveKey *key = hive.findKey(path);
    if (!key)
        return;
    KeyState state{key->path, {}};
    for (const HiveValue &value : key->values)
        state.values.push_back(ValueState{value.name, value.value.type, value.value.data});
    out.push_back(std::move(state));
    for (const QString &name : hive.subkeyNames(path))
        collect(hive, registrypath::join(path, name), out);
}

// Every key reachable from the root, in order, with its values.
std::vector<KeyState> contentOf(const RegistryHive &hive)
{
    std::vector<KeyState> keys;
    collect(hive, QString(), keys);
    return keys;
}

// Writes `hive`, parses the text again and checks that nothing was lost.
void checkRoundTrip(const RegistryHive &hive, const char *after, std::size_t size)
{
    const QByteArray text = hive.serialize();
    try {
        const RegistryHive again = RegistryHive::parse(hive.root(), text, kFileName);
        if (contentOf(again) != contentOf(hive))
            fail("lost or changed content when written and read again", size, QString::fromLatin1(after));
        if (again.serialize() != text)
            fail("was written differently the second time", size, QString::fromLatin1(after));
    } catch (const RegistryError &error) {
        fail("wrote text it then refused", size, QString::fromLatin1(after) + QLatin1Char(' ') + error.message());
    }
}

// The value kinds the store writes, with data taken from the input.
std::vector<std::pair<const char *, RegistryValue>> valuesToSet(const QByteArray &bytes)
{
    QByteArray number(4, '\0');
    for (qsizetype i = 0; i < 4 && i < bytes.size(); ++i)
        number[i] = bytes[i];
    return {
        {"a string", {RegistryType::String, bytes}},
        {"a string made UTF-8", {RegistryType::String, QString::fromUtf8(bytes).toUtf8()}},
        {"a string with line breaks", {RegistryType::String, QByteArrayLiteral("one\r\ntwo\nthree")}},
        {"an expandable string", {RegistryType::ExpandString, bytes}},
        {"a number", {RegistryType::DWord, number}},
        {"a short number", {RegistryType::DWord, bytes.left(3)}},
        {"binary data", {RegistryType::Binary, bytes}},
        {"a kind of its own", {0xABCDEF01u, bytes}},
    };
}

void checkEdits(const QByteArray &input, std::size_t size)
{
    const RegistryHive original = RegistryHive::parse(RegistryRoot::CurrentUser, input, kFileName);
    const std::vector<KeyState> keys = contentOf(original);
    const QString target = keys.at(size % keys.size()).path;
    const QByteArray bytes = input.left(200);

    for (const auto &[what, value] : valuesToSet(bytes)) {
        // The store refuses what the hive file cannot hold.
        if (!registrypath::isValidValueData(value))
            continue;
        RegistryHive hive = original;
        RegistryHive::setValue(*hive.findKey(target), QStringLiteral("fuzz \"value\" \\ name"), value);
        checkRoundTrip(hive, what, size);
        // A value of an existing name is replaced in place.
        HiveKey &key = *hive.findKey(target);
        if (!key.values.empty()) {
            RegistryHive::setValue(key, key.values.front().name, value);
            checkRoundTrip(hive, what, size);
        }
    }
    for (const KeyState &state : keys) {
        if (state.values.empty())
            continue;
        RegistryHive hive = original;
        RegistryHive::removeValue(*hive.findKey(state.path), state.values.back().name);
        checkRoundTrip(hive, "a value was removed", size);
        break;
    }
    RegistryHive hive = original;
    hive.createKey(registrypath::join(target, QStringLiteral("Fuzz\\Added")));
    checkRoundTrip(hive, "a key was added", size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const RegistryHive hive = RegistryHive::parse(RegistryRoot::CurrentUser, input, kFileName);
        checkRoundTrip(hive, "the hive as read", size);
    } catch (const RegistryError &error) {
        static const QRegularExpression shape(QStringLiteral("^The registry file %1 is damaged at line (\\d+): .+")
                                                  .arg(QRegularExpression::escape(kFileName)),
                                              QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = shape.match(error.message());
        if (!match.hasMatch())
            fail("was refused without naming the file and line", size, error.message());
        const qsizetype lines = input.count('\n') + 1;
        if (match.captured(1).toLongLong() < 1 || match.captured(1).toLongLong() > lines)
            fail("was refused naming a line the file does not have", size, error.message());
        return 0;
    }
    checkEdits(input, size);
    return 0;
}
