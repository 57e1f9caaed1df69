#include "SubmissionTable.h"

#include "CodePage.h"
#include "DecodeFormData.h"
#include "DecodeStream.h"

#include <algorithm>
#include <vector>

namespace table {
namespace {

// Decodes one name or value into `out` (which it replaces).
void decodePiece(std::string_view raw, std::string &out)
{
    out.resize(formdata::maxDecodedSize(raw.size()));
    out.resize(formdata::decodeInto(raw, out.data()));
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view withoutTrailingLineBreaks(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

} // namespace

charset::Encoding decideEncoding(std::string_view formData, std::string_view declaredCharset, charset::Encoding legacy)
{
    formData = withoutTrailingLineBreaks(formData);
    if (const auto declared = charset::declaredEncoding(charset::findCharsetField(formData), declaredCharset))
        return *declared;
    // The detector weighs the text the viewer shows: the form data decoded,
    // a piece at a time.
    charset::Detector detector(legacy);
    const std::size_t piece = std::min(formData.size(), formdata::kToolBlockSize);
    // One buffer a thread, grown to what a piece needs: most submissions
    // are small, and the tool and the window read many thousands.
    thread_local std::vector<char> decoded;
    if (decoded.size() < formdata::StreamDecoder::maxOutputSize(piece))
        decoded.resize(formdata::StreamDecoder::maxOutputSize(piece));
    formdata::StreamDecoder decoder;
    for (std::size_t at = 0; at < formData.size(); at += piece)
        detector.feed(std::string_view(decoded.data(), decoder.decodeInto(formData.substr(at, piece), decoded.data())));
    detector.feed(std::string_view(decoded.data(), decoder.finishInto(decoded.data())));
    return detector.result();
}

void forEachField(std::string_view formData, charset::Encoding encoding, const std::function<void(Field &&)> &visit)
{
    formData = withoutTrailingLineBreaks(formData);
    std::string scratch;
    const auto decode = [&](std::string_view raw, std::string &out) {
        if (encoding == charset::Encoding::Utf8 || encoding == charset::Encoding::Windows1252) {
            // The common cases, without the general converter's table walk
            // for a piece that is ASCII or valid UTF-8 already.
            decodePiece(raw, out);
            if (codepage::isValidUtf8(out) && (encoding == charset::Encoding::Utf8 || isAscii(out)))
                return;
            out = charset::toUtf8(out, encoding);
            return;
        }
        decodePiece(raw, scratch);
        out = isAscii(scratch) ? scratch : charset::toUtf8(scratch, encoding);
    };
    for (std::size_t start = 0; start <= formData.size();) {
        std::size_t end = formData.find('&', start);
        if (end == std::string_view::npos)
            end = formData.size();
        const std::string_view raw = formData.substr(start, end - start);
        start = end + 1;
        if (raw.empty())
            continue;
        const std::size_t equals = raw.find('=');
        Field field;
        decode(raw.substr(0, equals), field.name);
        decode(equals == std::string_view::npos ? std::string_view() : raw.substr(equals + 1), field.value);
        visit(std::move(field));
    }
}

std::vector<Field> splitFields(std::string_view formData)
{
    std::vector<Field> fields;
    forEachField(formData, decideEncoding(formData, {}),
                 [&fields](Field &&field) { fields.push_back(std::move(field)); });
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
