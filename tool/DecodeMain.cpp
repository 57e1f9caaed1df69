// formwren-decode: decodes mailed web-form data from files or standard input
// to standard output, byte for byte as the Formwren viewer shows it: line
// breaks made CR LF as the viewer loads a file, then decoded.

#include "Charset.h"
#include "DecodeStream.h"
#include "Language.h"
#include "SourceReader.h"
#include "TableTool.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QTranslator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The tool's messages are in the catalogue's context of the tool.
constexpr const char *kTool = "formwren-decode";

// The user's language, by the window's rule; loaded on the first message,
// so that a decoding with nothing to say reads no catalogue.
const phrase::Translator &userLanguage()
{
    static const language::Catalogue catalogue = [] {
        char program[PATH_MAX];
        const char *found = ::realpath("/proc/self/exe", program);
        const std::string_view path = found ? std::string_view(found) : std::string_view();
        const QString folder = QString::fromLocal8Bit(path.substr(0, path.rfind('/')));
        return language::load(language::folder(folder), language::wanted());
    }();
    static const language::PhraseTranslator translator(catalogue.translator.get(), catalogue.locale);
    return translator;
}

std::string said(const phrase::Phrase &text) { return text.in(userLanguage()); }

// Says "formwren-decode: text" on standard error.
void say(const phrase::Phrase &text) { std::fprintf(stderr, "formwren-decode: %s\n", said(text).c_str()); }

// A usage error: said, with where to look; exit status 2.
int usageError(const phrase::Phrase &text)
{
    say(text);
    std::fprintf(stderr, "%s\n",
                 said({kTool, QT_TRANSLATE_NOOP("formwren-decode", "Try 'formwren-decode --help'.")}).c_str());
    return 2;
}

// clang-format off
constexpr const char *kUsage = QT_TRANSLATE_NOOP("formwren-decode",
    "Usage: formwren-decode [--to-utf8] [--encoding NAME] [FILE...]\n"
    "  or:  formwren-decode --csv|--csv-raw|--json FILE...\n"
    "  or:  formwren-decode --xlsx WORKBOOK FILE...\n"
    "Decode mailed web-form data (such as Postdata.att) to readable text,\n"
    "one field per line, and write it to standard output.\n"
    "\n"
    "With no FILE, or when FILE is -, read standard input.\n"
    "\n"
    "  Line breaks of the input become CR LF, as the viewer loads a file; then\n"
    "  \"&\" becomes a line break (CR LF), \"+\" a blank, and \"%\" with two\n"
    "  hexadecimal digits the byte they name; everything else is copied.\n"
    "  A FILE that is a mail or an mbox gives its form attachments decoded.\n"
    "\n"
    "With --csv, --json or --xlsx, turn every submission in the FILEs (form\n"
    "attachments, mails, mbox files, maildirs and folders at any depth) into\n"
    "one table with the columns file, message, date, from, subject,\n"
    "attachment, encoding, date_origin, then field:NAME for each form field\n"
    "(field[2]:NAME for a second field of the same name, and so on), written\n"
    "in UTF-8. Each submission is read in its own encoding, decided as with\n"
    "--to-utf8 (the mail part's charset after the _charset_ field), unless\n"
    "--encoding names one for all. Each FILE's counts (mails,\n"
    "submissions, mails without a form, what was refused) go to standard\n"
    "error, and so does the progress of a long reading on a terminal.\n"
    "\n"
    "A CSV cell that starts with =, +, -, @, a tab or a CR gets a leading '\n"
    "so that a spreadsheet shows it as text instead of running it as a formula\n"
    "(anyone can type a formula into a public web form).\n"
    "\n"
    "  --csv          write the submissions as one CSV table, formulas defused\n"
    "  --csv-raw      the same, every cell exactly as submitted\n"
    "  --json         write the submissions as JSON Lines, one object per\n"
    "                 submission with its fields as [name, value] pairs\n"
    "  --xlsx WORKBOOK  write the submissions as an Excel workbook, fields as\n"
    "                 text cells (never formulas), date as a date;\n"
    "                 WORKBOOK is replaced whole or not at all\n"
    "  --to-utf8      convert the decoded text to UTF-8, from the encoding the\n"
    "                 viewer decides: the form's _charset_ field, the mail\n"
    "                 part's charset, UTF-8, or a guess weighed with the\n"
    "                 locale's code page\n"
    "  --encoding NAME  convert from the encoding NAME (windows-1251, koi8-r,\n"
    "                 shift_jis, gbk, ...); implies --to-utf8; with a table,\n"
    "                 read every submission in it\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "A mail or form over 256 MiB, or a mail with more than 100,000 header\n"
    "lines or 25,000 parts, is refused; an mbox, maildir or folder may be of\n"
    "any size.\n"
    "\n"
    "Exit status: 0 when every input was decoded, 1 when an input could not\n"
    "be read, such as a directory, or was refused (the others are still\n"
    "decoded), or a table found no submission at all, 2 for a usage error,\n"
    "3 when every input was read but a form\n"
    "attachment's base64 or quoted-printable was damaged and was decoded as\n"
    "far as it goes (a warning names the file, the mail and the attachment).\n");
// clang-format on

// Input is read and written in blocks of this size, so memory stays the same
// whatever the input's size.
constexpr std::size_t kBlockSize = formdata::kToolBlockSize;

enum class Outcome { Decoded, InputFailed, OutputFailed };

using submissionset::shownFile;
using submissionset::standardOutput;

void reportInputError(const std::string &name, int error)
{
    say({kTool,
         "%1: %2",
         {shownFile(name),
          error ? phrase::Phrase(std::strerror(error))
                : phrase::Phrase(kTool, QT_TRANSLATE_NOOP("formwren-decode", "read error"))}});
}

// Writes to standard output; a failure is reported at once, while errno
// still holds its reason.
bool writeAll(const char *bytes, std::size_t size)
{
    if (std::fwrite(bytes, 1, size, stdout) == size)
        return true;
    say({kTool, "%1: %2", {standardOutput(), std::strerror(errno)}});
    return false;
}

// The file `name`, or standard input for "-"; null, reported, when it
// cannot be opened.
std::FILE *openInput(const std::string &name)
{
    if (name == "-")
        return stdin;
    // Opened without waiting, so that a FIFO nobody writes to reads as
    // empty instead of blocking for ever; a pipe with a writer is read
    // as it comes.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status
    {
    };
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        reportInputError(name, EISDIR);
        return nullptr;
    }
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE *in = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    if (!in) {
        reportInputError(name, errno);
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    return in;
}

// Decodes one input, the file `name` or standard input for "-", to standard
// output as it is read. A file that cannot be opened or read (a directory,
// say) is reported on standard error with its name and the reason.
Outcome decodeFile(const std::string &name)
{
    std::FILE *in = openInput(name);
    if (!in)
        return Outcome::InputFailed;
    // Left uninitialised: zeroing them cost more than a tenth of a plain
    // decode's start, and only bytes read or decoded are ever used.
    static const std::unique_ptr<char[]> block(new char[kBlockSize]);
    static const std::unique_ptr<char[]> decoded(new char[formdata::StreamDecoder::maxOutputSize(kBlockSize)]);
    formdata::StreamDecoder decoder;
    Outcome outcome = Outcome::Decoded;
    for (;;) {
        errno = 0;
        const std::size_t got = std::fread(block.get(), 1, kBlockSize, in);
        if (got > 0) {
            const std::size_t size = decoder.decodeInto(std::string_view(block.get(), got), decoded.get());
            if (!writeAll(decoded.get(), size)) {
                outcome = Outcome::OutputFailed;
                break;
            }
        }
        if (got < kBlockSize) {
            if (std::ferror(in)) {
                reportInputError(name, errno);
                outcome = Outcome::InputFailed;
            }
            break;
        }
    }
    // What was decoded before a read error is written all the same.
    if (outcome != Outcome::OutputFailed && !writeAll(decoded.get(), decoder.finishInto(decoded.get())))
        outcome = Outcome::OutputFailed;
    if (in == stdin)
        std::clearerr(in);
    else
        std::fclose(in);
    return outcome;
}

// Decodes one input whole and writes it as UTF-8: its encoding is decided
// from all of it, as the viewer decides it, unless `forced` names one.
Outcome convertFile(const std::string &name, std::optional<charset::Encoding> forced)
{
    std::FILE *in = openInput(name);
    if (!in)
        return Outcome::InputFailed;
    std::string raw;
    std::string decoded;
    const std::unique_ptr<char[]> block(new char[kBlockSize]);
    const std::unique_ptr<char[]> piece(new char[formdata::StreamDecoder::maxOutputSize(kBlockSize)]);
    formdata::StreamDecoder decoder;
    Outcome outcome = Outcome::Decoded;
    for (;;) {
        errno = 0;
        const std::size_t got = std::fread(block.get(), 1, kBlockSize, in);
        raw.append(block.get(), got);
        decoded.append(piece.get(), decoder.decodeInto(std::string_view(block.get(), got), piece.get()));
        if (got < kBlockSize) {
            if (std::ferror(in)) {
                reportInputError(name, errno);
                outcome = Outcome::InputFailed;
            }
            break;
        }
    }
    decoded.append(piece.get(), decoder.finishInto(piece.get()));
    if (in == stdin)
        std::clearerr(in);
    else
        std::fclose(in);
    const charset::Encoding encoding = forced ? *forced : charset::decide(decoded, charset::findCharsetField(raw));
    const std::string utf8 = charset::toUtf8(decoded, encoding);
    if (!writeAll(utf8.data(), utf8.size()))
        return Outcome::OutputFailed;
    return outcome;
}

// The form attachments of the mail or mbox `name`, each decoded as the
// window shows it, one after another.
class MailDecoding : public submissions::ReadListener
{
public:
    // `toUtf8`: convert each attachment to UTF-8, from `forced` or the
    // encoding decided for it as tables decide it.
    MailDecoding(bool toUtf8, std::optional<charset::Encoding> forced)
        : m_toUtf8(toUtf8)
        , m_forced(forced)
    {}

    void submission(table::Submission &&submission) override
    {
        if (m_outcome == Outcome::OutputFailed)
            return;
        static const std::unique_ptr<char[]> decoded(new char[formdata::StreamDecoder::maxOutputSize(kBlockSize)]);
        formdata::StreamDecoder decoder;
        const std::string_view data = submission.formData;
        std::string whole;
        const auto write = [&](std::size_t size) {
            if (m_toUtf8)
                whole.append(decoded.get(), size);
            else if (!writeAll(decoded.get(), size))
                m_outcome = Outcome::OutputFailed;
            return m_outcome != Outcome::OutputFailed;
        };
        for (std::size_t at = 0; at < data.size(); at += kBlockSize) {
            if (!write(decoder.decodeInto(data.substr(at, kBlockSize), decoded.get())))
                return;
        }
        if (!write(decoder.finishInto(decoded.get())))
            return;
        if (m_toUtf8) {
            const std::string utf8 = charset::toUtf8(
                whole, m_forced ? *m_forced : table::decideEncoding(data, submission.charset));
            if (!writeAll(utf8.data(), utf8.size()))
                m_outcome = Outcome::OutputFailed;
        }
        ++m_forms;
    }
    void problem(submissions::Problem &&problem) override
    {
        const bool warning = problem.kind == submissions::Problem::Kind::Warning;
        // "warning: " stays as it is in every language, for scripts.
        say({kTool, warning ? "%1: warning: %2" : "%1: %2", {shownFile(problem.file), problem.text}});
        if (problem.kind == submissions::Problem::Kind::Error && m_outcome == Outcome::Decoded)
            m_outcome = Outcome::InputFailed;
        m_warned = m_warned || warning;
    }
    bool cancelled() override { return m_outcome == Outcome::OutputFailed; }

    Outcome outcome(const std::string &name)
    {
        if (m_forms == 0 && m_outcome == Outcome::Decoded) {
            say({kTool, QT_TRANSLATE_NOOP("formwren-decode", "%1: no form attachment was found"), {shownFile(name)}});
            m_outcome = Outcome::InputFailed;
        }
        return m_outcome;
    }
    bool warned() const { return m_warned; }

private:
    bool m_toUtf8;
    std::optional<charset::Encoding> m_forced;
    Outcome m_outcome = Outcome::Decoded;
    std::uint64_t m_forms = 0;
    bool m_warned = false;
};

} // namespace

int main(int argc, char **argv)
{
    // The system's reasons (strerror) in the user's language too, where the
    // system has them; nothing else of the locale changes.
    std::setlocale(LC_MESSAGES, "");
    std::vector<std::string> files;
    std::optional<submissionset::ExportFormat> table;
    std::optional<std::string> workbook;
    bool toUtf8 = false;
    std::optional<charset::Encoding> forced;
    bool endOfOptions = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!endOfOptions && (arg == "-h" || arg == "--help")) {
            std::fputs(said({kTool, kUsage}).c_str(), stdout);
            return 0;
        }
        if (!endOfOptions && (arg == "-V" || arg == "--version")) {
            std::printf("formwren-decode %s\n", FORMWREN_VERSION);
            return 0;
        }
        if (!endOfOptions && (arg == "--csv" || arg == "--csv-raw" || arg == "--json")) {
            const auto format = arg == "--csv" ? submissionset::ExportFormat::Csv
                : arg == "--csv-raw"           ? submissionset::ExportFormat::CsvRaw
                                               : submissionset::ExportFormat::JsonLines;
            if (table && *table != format)
                return usageError(
                    {kTool, QT_TRANSLATE_NOOP("formwren-decode", "--csv, --csv-raw and --json cannot be combined")});
            table = format;
            continue;
        }
        if (!endOfOptions && arg == "--xlsx") {
            if (i + 1 >= argc)
                return usageError(
                    {kTool, QT_TRANSLATE_NOOP("formwren-decode", "--xlsx needs the workbook's file name")});
            workbook = argv[++i];
            continue;
        }
        if (!endOfOptions && arg == "--to-utf8") {
            toUtf8 = true;
            continue;
        }
        if (!endOfOptions && arg == "--encoding") {
            if (i + 1 >= argc)
                return usageError({kTool,
                                   QT_TRANSLATE_NOOP("formwren-decode",
                                                     "--encoding needs the name of an "
                                                     "encoding it reads, such as windows-1251")});
            if (!(forced = charset::fromName(argv[i + 1]))) {
                std::string known;
                for (const charset::Info &info : charset::encodings())
                    known += (known.empty() ? "" : ", ") + std::string(info.name);
                say({kTool,
                     QT_TRANSLATE_NOOP("formwren-decode", "--encoding: unknown encoding '%1'; known: %2"),
                     {argv[i + 1], known}});
                return 2;
            }
            ++i;
            toUtf8 = true;
            continue;
        }
        if (!endOfOptions && arg == "--") {
            endOfOptions = true;
            continue;
        }
        if (!endOfOptions && arg.size() > 1 && arg[0] == '-')
            return usageError({kTool, QT_TRANSLATE_NOOP("formwren-decode", "unknown option '%1'"), {argv[i]}});
        files.emplace_back(arg);
    }
    if (workbook && table)
        return usageError(
            {kTool, QT_TRANSLATE_NOOP("formwren-decode", "--xlsx cannot be combined with --csv, --csv-raw or --json")});
    if (workbook) {
        if (files.empty())
            files.emplace_back("-");
        return submissionset::writeTable(files, submissionset::ExportFormat::Xlsx, *workbook, stdout, stderr,
                                         "formwren-decode", forced, userLanguage());
    }
    if (files.empty())
        files.emplace_back("-");
    if (table)
        return submissionset::writeTable(files, *table, {}, stdout, stderr, "formwren-decode", forced, userLanguage());

    // Each decoded block goes out in one write of its own: a buffer would
    // only copy it once more and split it in two writes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    int status = 0;
    bool warned = false;
    for (const std::string &name : files) {
        Outcome outcome;
        if (name != "-" && submissions::holdsMail(name)) {
            MailDecoding mail(toUtf8, forced);
            submissions::readSources({name}, mail);
            outcome = mail.outcome(name);
            warned = warned || mail.warned();
        } else {
            outcome = toUtf8 ? convertFile(name, forced) : decodeFile(name);
        }
        if (outcome == Outcome::OutputFailed)
            return 1;
        if (outcome == Outcome::InputFailed)
            status = 1;
    }
    if (std::fflush(stdout) != 0) {
        say({kTool, "%1: %2", {standardOutput(), std::strerror(errno)}});
        return 1;
    }
    return status == 0 && warned ? submissions::kStatusWarnings : status;
}
