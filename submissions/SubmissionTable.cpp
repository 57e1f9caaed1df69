#include "SubmissionTable.h"

#include "CodePage.h"
#include "DecodeFormData.h"

#include <algorithm>

namespace table {
namespace {

// Decodes one name or value into `out` (which it replaces).
void decodePiece(std::string_view raw, std::string &out)
{
    out.resize(formdata::maxDecodedSize(raw.size()));
    out.resize(formdata::decodeInto(raw, out.data()));
}

std::string_view withoutTrailingLineBreaks(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

} // namespace

void forEachField(std::string_view formData, const std::function<void(Field &&)> &visit)
{
    formData = withoutTrailingLineBreaks(formData);
    // Each raw field: its name, and its value when it has an "=".
    const auto forEachRaw = [formData](auto &&take) {
        for (std::size_t start = 0; start <= formData.size();) {
            std::size_t end = formData.find('&', start);
            if (end == std::string_view::npos)
                end = formData.size();
            const std::string_view raw = formData.substr(start, end - start);
            start = end + 1;
            if (raw.empty())
                continue;
            const std::size_t equals = raw.find('=');
            take(raw.substr(0, equals), equals == std::string_view::npos ? std::string_view() : raw.substr(equals + 1));
        }
    };
    // The separators are ASCII, so the whole submission is valid UTF-8
    // exactly when every decoded piece is. That is known only once all are
    // decoded, so a first pass decodes each into one scratch buffer, rather
    // than keeping every field of a large submission until the end.
    bool utf8 = true;
    {
        std::string scratch;
        forEachRaw([&](std::string_view name, std::string_view value) {
            for (const std::string_view piece : {name, value}) {
                if (!utf8)
                    return;
                decodePiece(piece, scratch);
                utf8 = codepage::isValidUtf8(scratch);
            }
        });
    }
    forEachRaw([&](std::string_view name, std::string_view value) {
        Field field;
        decodePiece(name, field.name);
        decodePiece(value, field.value);
        if (!utf8) {
            field.name = codepage::windows1252ToUtf8(field.name);
            field.value = codepage::windows1252ToUtf8(field.value);
        }
        visit(std::move(field));
    });
}

std::vector<Field> splitFields(std::string_view formData)
{
    std::vector<Field> fields;
    forEachField(formData, [&fields](Field &&field) { fields.push_back(std::move(field)); });
    return fields;
}

bool looksLikeFormula(std::string_view cell)
{
    return !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos;
}

namespace {

// The CSV text of `cell` (see appendCsvField), appended to `out` a piece at
// a time; `passOn` is called after each piece, so that a large cell can go
// on to its sink before the rest is made.
template <class PassOn>
void appendCsvFieldInPieces(std::string &out, std::string_view cell, CsvCells cells, PassOn passOn)
{
    constexpr std::size_t kPiece = 256 * 1024;
    const bool mark = cells == CsvCells::Protected && looksLikeFormula(cell);
    const bool quoted = cell.find_first_of(",\"\r\n") != std::string_view::npos;
    if (quoted)
        out.push_back('"');
    if (mark)
        out.push_back('\'');
    for (std::size_t at = 0; at < cell.size(); at += kPiece) {
        const std::string_view piece = cell.substr(at, kPiece);
        if (!quoted) {
            out.append(piece);
        } else {
            for (const char c : piece) {
                if (c == '"')
                    out.push_back('"');
                out.push_back(c);
            }
        }
        passOn();
    }
    if (quoted)
        out.push_back('"');
}

} // namespace

void appendCsvField(std::string &out, std::string_view cell, CsvCells cells)
{
    appendCsvFieldInPieces(out, cell, cells, [] {});
}

void appendJsonString(std::string &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out.append("\\u00");
                out.push_back(kHex[(c >> 4) & 0xF]);
                out.push_back(kHex[c & 0xF]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

} // namespace table
