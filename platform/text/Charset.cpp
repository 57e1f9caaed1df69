/*
 * Turns encoding labels, form data and locale settings into one of a fixed set of encodings, and
 * provides the strict ICU conversions that accept a mapping only when it goes both ways. It all
 * rests on the constant table kEntries: the list for callers is copied from it, and entryOf()
 * finds its rows through an index built once. declaredEncoding() tries two labels through
 * fromName(), which goes from the program's own spellings to ICU's. userLegacyEncoding() picks a
 * locale string and leaves its reading to legacyEncodingForLocale().
 */
#include "Charset.h"

#include "CharsetTable.h"
#include "DecodeFormData.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace charset {

using table::Converter;
using table::Entry;
using table::entryOf;
using table::openStrict;

namespace {

// Menu order: UTF-8, then by group.
constexpr std::array kEntries = {
    Entry{{Encoding::Utf8, "utf-8", "UTF-8", Group::Unicode}, nullptr, true},
    Entry{{Encoding::Windows1252, "windows-1252", "Windows-1252", Group::Western}, nullptr, false},
    Entry{{Encoding::Iso8859_15, "iso-8859-15", "ISO-8859-15", Group::Western}, "ISO-8859-15", false},
    Entry{{Encoding::Iso8859_14, "iso-8859-14", "ISO-8859-14", Group::Western}, "ISO-8859-14", false},
    Entry{{Encoding::Windows1250, "windows-1250", "Windows-1250", Group::CentralEuropean}, "windows-1250", false},
    Entry{{Encoding::Iso8859_2, "iso-8859-2", "ISO-8859-2", Group::CentralEuropean}, "ISO-8859-2", false},
    Entry{{Encoding::Iso8859_3, "iso-8859-3", "ISO-8859-3", Group::SouthEuropean}, "ISO-8859-3", false},
    Entry{{Encoding::Iso8859_10, "iso-8859-10", "ISO-8859-10", Group::Nordic}, "ISO-8859-10", false},
    Entry{{Encoding::Windows1257, "windows-1257", "Windows-1257", Group::Baltic}, "windows-1257", false},
    Entry{{Encoding::Iso8859_13, "iso-8859-13", "ISO-8859-13", Group::Baltic}, "ISO-8859-13", false},
    Entry{{Encoding::Iso8859_4, "iso-8859-4", "ISO-8859-4", Group::Baltic}, "ISO-8859-4", false},
    Entry{{Encoding::Windows1251, "windows-1251", "Windows-1251", Group::Cyrillic}, "windows-1251", false},
    Entry{{Encoding::Koi8R, "koi8-r", "KOI8-R", Group::Cyrillic}, "KOI8-R", false},
    Entry{{Encoding::Koi8U, "koi8-u", "KOI8-U", Group::Cyrillic}, "KOI8-U", false},
    Entry{{Encoding::Iso8859_5, "iso-8859-5", "ISO-8859-5", Group::Cyrillic}, "ISO-8859-5", false},
    Entry{{Encoding::Ibm866, "ibm866", "IBM866", Group::Cyrillic}, "IBM866", false},
    Entry{{Encoding::Windows1253, "windows-1253", "Windows-1253", Group::Greek}, "windows-1253", false},
    Entry{{Encoding::Iso8859_7, "iso-8859-7", "ISO-8859-7", Group::Greek}, "ISO-8859-7", false},
    Entry{{Encoding::Windows1254, "windows-1254", "Windows-1254", Group::Turkish}, "windows-1254", false},
    Entry{{Encoding::Windows1255, "windows-1255", "Windows-1255", Group::Hebrew}, "windows-1255", false},
    Entry{{Encoding::Iso8859_8, "iso-8859-8", "ISO-8859-8", Group::Hebrew}, "ISO-8859-8", false},
    Entry{{Encoding::Windows1256, "windows-1256", "Windows-1256", Group::Arabic}, "windows-1256", false},
    Entry{{Encoding::Iso8859_6, "iso-8859-6", "ISO-8859-6", Group::Arabic}, "ISO-8859-6", false},
    Entry{{Encoding::Windows1258, "windows-1258", "Windows-1258", Group::Vietnamese}, "windows-1258", false},
    Entry{{Encoding::Windows874, "windows-874", "Windows-874", Group::Thai}, "windows-874-2000", false},
    Entry{{Encoding::ShiftJis, "shift_jis", "Shift_JIS", Group::Japanese}, "windows-31j", true},
    Entry{{Encoding::EucJp, "euc-jp", "EUC-JP", Group::Japanese}, "EUC-JP", true},
    Entry{{Encoding::Gbk, "gbk", "GBK", Group::ChineseSimplified}, "windows-936-2000", true},
    Entry{{Encoding::Gb18030, "gb18030", "GB18030", Group::ChineseSimplified}, "GB18030", true},
    Entry{{Encoding::Big5, "big5", "Big5", Group::ChineseTraditional}, "windows-950-2000", true},
    Entry{{Encoding::EucKr, "euc-kr", "EUC-KR", Group::Korean}, "windows-949-2000", true},
};

using table::kEncodingCount;
// Each encoding needs exactly one row, but this checks the count alone. With one encoding listed
// twice and another left out it would still hold, and entryOf() would give row 0, UTF-8, for the
// one left out.
static_assert(kEntries.size() == kEncodingCount);

// encodings() returns a span of Info, which needs the values side by side. In kEntries each sits
// inside a larger row, so they are copied out, in the same order.
const std::array<Info, kEncodingCount> kInfos = [] {
    std::array<Info, kEncodingCount> infos{};
    for (std::size_t i = 0; i < kEncodingCount; ++i)
        infos[i] = kEntries[i].info;
    return infos;
}();

// A label without case, blanks and punctuation: "ISO_8859-2:1987" is
// "iso885921987".
std::string normalizedLabel(std::string_view label)
{
    // Letters are lowered by hand, so the C locale has no say in it. Bytes outside ASCII are
    // dropped too, and a label without an ASCII letter or digit comes out empty.
    std::string out;
    for (const char c : label) {
        if (c >= 'A' && c <= 'Z')
            out.push_back(char(c - 'A' + 'a'));
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out.push_back(c);
    }
    return out;
}

// The labels browsers know for each encoding (normalised), where they go
// beyond ICU's aliases or read a label differently.
struct Alias
{
    // Must be written as normalizedLabel() would return it, since fromName() compares it as it
    // stands: "x-cp1252" has to be "xcp1252" here.
    std::string_view label;
    Encoding encoding;
};

// fromName() searches this list first, so a row here wins over ICU's reading: "iso-8859-9" becomes
// Windows-1254. Labels are compared whole, which keeps "iso885911" (ISO-8859-11) apart from
// "iso885911987" (ISO_8859-1:1987).
constexpr std::array kAliases = {
    Alias{"utf8", Encoding::Utf8},
    Alias{"unicode11utf8", Encoding::Utf8},
    Alias{"unicode20utf8", Encoding::Utf8},
    Alias{"xunicode20utf8", Encoding::Utf8},
    Alias{"windows1252", Encoding::Windows1252},
    Alias{"cp1252", Encoding::Windows1252},
    Alias{"xcp1252", Encoding::Windows1252},
    Alias{"iso88591", Encoding::Windows1252},
    Alias{"iso885911987", Encoding::Windows1252},
    Alias{"latin1", Encoding::Windows1252},
    Alias{"l1", Encoding::Windows1252},
    Alias{"ascii", Encoding::Windows1252},
    Alias{"usascii", Encoding::Windows1252},
    Alias{"ansix341968", Encoding::Windows1252},
    Alias{"cp819", Encoding::Windows1252},
    Alias{"ibm819", Encoding::Windows1252},
    Alias{"isoir100", Encoding::Windows1252},
    Alias{"csisolatin1", Encoding::Windows1252},
    Alias{"iso88599", Encoding::Windows1254},
    Alias{"latin5", Encoding::Windows1254},
    Alias{"l5", Encoding::Windows1254},
    Alias{"isoir148", Encoding::Windows1254},
    Alias{"csisolatin5", Encoding::Windows1254},
    Alias{"tis620", Encoding::Windows874},
    Alias{"iso885911", Encoding::Windows874},
    Alias{"dos874", Encoding::Windows874},
    Alias{"iso88598i", Encoding::Iso8859_8},
    Alias{"koi8", Encoding::Koi8R},
    Alias{"koi8ru", Encoding::Koi8U},
    Alias{"shiftjis", Encoding::ShiftJis},
    Alias{"sjis", Encoding::ShiftJis},
    Alias{"mskanji", Encoding::ShiftJis},
    Alias{"windows31j", Encoding::ShiftJis},
    Alias{"cp932", Encoding::ShiftJis},
    Alias{"ms932", Encoding::ShiftJis},
    Alias{"xsjis", Encoding::ShiftJis},
    Alias{"csshiftjis", Encoding::ShiftJis},
    Alias{"gb2312", Encoding::Gbk},
    Alias{"gb231280", Encoding::Gbk},
    Alias{"csgb2312", Encoding::Gbk},
    Alias{"chinese", Encoding::Gbk},
    Alias{"cp936", Encoding::Gbk},
    Alias{"ms936", Encoding::Gbk},
    Alias{"windows936", Encoding::Gbk},
    Alias{"xgbk", Encoding::Gbk},
    Alias{"euccn", Encoding::Gbk},
    Alias{"isoir58", Encoding::Gbk},
    Alias{"csiso58gb231280", Encoding::Gbk},
    Alias{"euckr", Encoding::EucKr},
    Alias{"cseuckr", Encoding::EucKr},
    Alias{"cp949", Encoding::EucKr},
    Alias{"windows949", Encoding::EucKr},
    Alias{"uhc", Encoding::EucKr},
    Alias{"korean", Encoding::EucKr},
    Alias{"ksc5601", Encoding::EucKr},
    Alias{"ksc56011987", Encoding::EucKr},
    Alias{"ksc56011989", Encoding::EucKr},
    Alias{"kscs56011987", Encoding::EucKr},
    Alias{"csksc56011987", Encoding::EucKr},
    Alias{"isoir149", Encoding::EucKr},
    Alias{"big5", Encoding::Big5},
    Alias{"big5hkscs", Encoding::Big5},
    Alias{"cnbig5", Encoding::Big5},
    Alias{"csbig5", Encoding::Big5},
    Alias{"xxbig5", Encoding::Big5},
    Alias{"cp950", Encoding::Big5},
    Alias{"windows950", Encoding::Big5},
};

} // namespace

namespace table {

const Entry &entryOf(Encoding encoding)
{
    // Rows stand in menu order, not enum order, so an enum value cannot index kEntries directly.
    // This maps one to the other: Windows1250 has the value 2 but stands in row 4, so at[2] is 4.
    // The argument has to be a real enumerator, as it is used as an array index unchanged.
    static const auto index = [] {
        std::array<std::uint8_t, kEncodingCount> at{};
        for (std::size_t i = 0; i < kEncodingCount; ++i)
            at[std::size_t(kEntries[i].info.encoding)] = std::uint8_t(i);
        return at;
    }();
    return kEntries[index[std::size_t(encoding)]];
}

std::span<const Entry> entries() { return kEntries; }

// A converter that stops at anything it cannot convert, both ways, rather
// than putting in a substitute.
Converter openStrict(const char *name)
{
    // ICU calls do nothing once the error code holds a failure, so the two callback calls share
    // one check at the end. Warnings, such as the one for an ambiguous alias, do not count as
    // failures.
    UErrorCode error = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &error));
    if (U_FAILURE(error))
        return nullptr;
    // ICU's default callbacks put in a substitute and report success. With these the conversion
    // ends in an error code, which decodeExactly() tests for.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    return U_SUCCESS(error) ? std::move(converter) : nullptr;
}

// The one character that the `size` bytes at `bytes` are under `converter`,
// when ICU writes that character back as the same bytes; kNoCharacter
// otherwise.
char32_t decodeExactly(UConverter *converter, const char *bytes, int size)
{
    UChar units[8];
    UErrorCode error = U_ZERO_ERROR;
    // ucnv_toUChars() resets the converter and takes the input as complete: nothing carries over
    // from an earlier call, and bytes that break off inside a character are an error.
    const int32_t count = ucnv_toUChars(converter, units, 8, bytes, size, &error);
    if (U_FAILURE(error) || count < 1 || count > 2)
        return Codec::kNoCharacter;
    char32_t character = units[0];
    // Two units must form one surrogate pair: 0xD83D 0xDE00 gives 0x1F600. Two separate
    // characters, as from the bytes "ab" in an ASCII-based encoding, are refused.
    if (count == 2) {
        if (!U16_IS_LEAD(units[0]) || !U16_IS_TRAIL(units[1]))
            return Codec::kNoCharacter;
        character = U16_GET_SUPPLEMENTARY(units[0], units[1]);
    } else if (U16_IS_SURROGATE(units[0])) {
        return Codec::kNoCharacter;
    }
    char back[8];
    error = U_ZERO_ERROR;
    // Where several byte sequences decode to one character, ICU writes back one of them and the
    // others are refused here. The length is compared before the bytes: a result too long for the
    // buffer is an ICU error, so memcmp() stays within what was written.
    const int32_t written = ucnv_fromUChars(converter, back, sizeof back, units, count, &error);
    if (U_FAILURE(error) || written != size || std::memcmp(back, bytes, std::size_t(size)) != 0)
        return Codec::kNoCharacter;
    return character;
}

} // namespace table
std::span<const Info> encodings() { return kInfos; }

const Info &info(Encoding encoding) { return entryOf(encoding).info; }

std::optional<Encoding> fromName(std::string_view label)
{
    const std::string normal = normalizedLabel(label);
    if (normal.empty())
        return std::nullopt;
    for (const Alias &alias : kAliases) {
        if (alias.label == normal)
            return alias.encoding;
    }
    for (const Entry &entry : kEntries) {
        if (normalizedLabel(entry.info.name) == normal)
            return entry.info.encoding;
    }
    // Windows' own names for its code pages, whatever the prefix.
    for (const std::string_view prefix : {"cp", "xcp", "win", "windows", "ms", "ibm"}) {
        // The rest of the label is tried under the table's "windows" names: "cp1251" becomes
        // "windows1251" and is found. "cp866" becomes "windows866", matches no row and goes on to
        // ICU below.
        if (normal.size() > prefix.size() && normal.compare(0, prefix.size(), prefix) == 0) {
            const std::string windows = "windows" + normal.substr(prefix.size());
            for (const Entry &entry : kEntries) {
                if (normalizedLabel(entry.info.name) == windows)
                    return entry.info.encoding;
            }
        }
    }
    // ICU knows many more spellings ("csISOLatin2", "ISO_8859-5:1988"):
    // a label naming the converter of one of ours is that one.
    static const std::array<std::string, kEncodingCount> ours = [] {
        // ICU's own name for each row's converter, at the row's position, filled when a label
        // first gets this far. It stays empty for rows without an ICU name (UTF-8 and
        // Windows-1252) and for converters ICU cannot open; the comparison below skips those.
        std::array<std::string, kEncodingCount> names;
        for (std::size_t i = 0; i < kEncodingCount; ++i) {
            if (const Converter converter = kEntries[i].icu ? openStrict(kEntries[i].icu) : nullptr) {
                UErrorCode error = U_ZERO_ERROR;
                names[i] = ucnv_getName(converter.get(), &error);
            }
        }
        return names;
    }();
    // ucnv_open() needs a terminated string, which a string_view does not promise. The label goes
    // in as given, since ICU has its own rules for comparing names.
    const std::string terminated(label);
    const Converter converter = openStrict(terminated.c_str());
    if (!converter)
        return std::nullopt;
    UErrorCode error = U_ZERO_ERROR;
    // ICU reports the same name whichever alias opened the converter, so comparing names compares
    // converters.
    const std::string name = ucnv_getName(converter.get(), &error);
    for (std::size_t i = 0; i < kEncodingCount; ++i) {
        if (!ours[i].empty() && ours[i] == name)
            return kEntries[i].info.encoding;
    }
    return std::nullopt;
}

Encoding legacyEncodingForLocale(std::string_view locale)
{
    // "ll_TT.codeset@modifier": the language, the territory and the modifier
    // decide.
    const std::size_t languageEnd = locale.find_first_of("_.@");
    const std::string_view language = locale.substr(0, languageEnd);
    std::string_view territory;
    // Only an underscore starts a territory: "ja.eucJP" has none, and "sr_RS@latin" has "RS".
    if (languageEnd != std::string_view::npos && locale[languageEnd] == '_') {
        const std::string_view rest = locale.substr(languageEnd + 1);
        territory = rest.substr(0, rest.find_first_of(".@"));
    }
    const std::size_t at = locale.find('@');
    const std::string_view modifier = at == std::string_view::npos ? std::string_view() : locale.substr(at + 1);
    auto in = [&](std::initializer_list<std::string_view> languages) {
        return std::find(languages.begin(), languages.end(), language) != languages.end();
    };
    // This must come before the lists below: "sr" is also in the Cyrillic one, so "sr_RS@latin"
    // would get Windows-1251 instead of Windows-1250.
    if (in({"sr", "uz"}) && modifier == "latin")
        return language == "sr" ? Encoding::Windows1250 : Encoding::Windows1254;
    if (in({"pl", "cs", "sk", "hu", "sl", "hr", "ro", "sq", "bs", "hsb", "dsb"}))
        return Encoding::Windows1250;
    if (in({"ru", "uk", "be", "bg", "sr", "mk", "kk", "ky", "tt", "mn", "tg", "ba", "sah", "cv", "os"}))
        return Encoding::Windows1251;
    if (in({"el"}))
        return Encoding::Windows1253;
    if (in({"tr", "az", "uz"}))
        return Encoding::Windows1254;
    if (in({"he", "iw", "yi"}))
        return Encoding::Windows1255;
    if (in({"ar", "fa", "ur", "ps", "ug", "sd", "ckb"}))
        return Encoding::Windows1256;
    if (in({"lt", "lv", "et", "ltg"}))
        return Encoding::Windows1257;
    if (in({"vi"}))
        return Encoding::Windows1258;
    if (in({"th"}))
        return Encoding::Windows874;
    if (in({"ja"}))
        return Encoding::ShiftJis;
    if (in({"ko"}))
        return Encoding::EucKr;
    // The territory matters for Chinese alone: "zh_TW.UTF-8" gives Big5, "zh_CN" and a bare "zh"
    // give GBK.
    if (in({"zh"}))
        return territory == "TW" || territory == "HK" || territory == "MO" ? Encoding::Big5 : Encoding::Gbk;
    return Encoding::Windows1252;
}

Encoding userLegacyEncoding()
{
    // The locale of text as the C library has it: the first of these that
    // is set and not empty.
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char *value = std::getenv(variable);
        // The first variable with a value decides alone: LC_ALL=C gives Windows-1252 even when
        // LANG is "ru_RU.UTF-8".
        if (value && *value)
            return legacyEncodingForLocale(value);
    }
    return Encoding::Windows1252;
}

std::string findCharsetField(std::string_view formData)
{
    std::size_t at = 0;
    // After the last field `at` is size + 1, which ends the loop before substr() could throw. An
    // `at` equal to the size is still valid and gives an empty field, which has no "=" and is
    // passed over.
    while (at <= formData.size()) {
        std::size_t end = formData.find_first_of("&\r\n", at);
        if (end == std::string_view::npos)
            end = formData.size();
        // Fields are split before decoding, so an escaped "&" or "=" stays inside its name or
        // value. In "a=1&_charset_=koi8-r" the first field ends at 3, the second starts at 4 and
        // yields "koi8-r".
        const std::string_view field = formData.substr(at, end - at);
        const std::size_t equals = field.find('=');
        // The first field of this name is the answer, even when its value is empty.
        if (equals != std::string_view::npos && DecodeFormData(field.substr(0, equals)) == "_charset_")
            return DecodeFormData(field.substr(equals + 1));
        at = end + 1;
    }
    return {};
}

std::optional<Encoding> declaredEncoding(std::string_view charsetField, std::string_view declaredCharset)
{
    // An empty or unknown label in the field does not settle the matter; the declared charset is
    // tried next.
    if (const std::optional<Encoding> field = fromName(charsetField))
        return field;
    const std::string normal = normalizedLabel(declaredCharset);
    // fromName() would read these as Windows-1252, so they are caught before it is called. The
    // test covers the declared charset alone: "us-ascii" in the field has already given
    // Windows-1252 above.
    if (normal == "usascii" || normal == "ascii" || normal == "ansix341968")
        return std::nullopt;
    return fromName(declaredCharset);
}

} // namespace charset
