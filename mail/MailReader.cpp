#include "MailReader.h"

#include "AsciiCase.h"
#include "MailLimits.h"
#include "LineBreaks.h"
#include "MailModule.h"

#include <dlfcn.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace mail {
namespace {

// ---- Recognising a mail by its content ----------------------------------

constexpr std::size_t kHeadLookedAt = 64 * 1024;

// The fields that every mail program writes at least one of.
constexpr std::array<std::string_view, 14> kMailFields = {
    "from",         "date",     "subject",     "to",           "cc",     "message-id", "mime-version",
    "content-type", "received", "return-path", "delivered-to", "sender", "reply-to",   "x-mailer",
};

bool isFieldNameByte(unsigned char c) { return c >= 33 && c <= 126 && c != ':'; }

bool isMailField(std::string_view name)
{
    for (const std::string_view field : kMailFields) {
        if (equalsIgnoringCase(name, field))
            return true;
    }
    return false;
}

// True when `text` starts with a header block: field lines ("Name: value")
// and folded continuations, up to an empty line, the end of the text or the
// end of what is looked at, with at least one field that mails have.
bool startsWithHeaderBlock(std::string_view text)
{
    text = text.substr(0, kHeadLookedAt);
    bool first = true;
    bool mailField = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t eol = text.find('\n', pos);
        const bool complete = eol != std::string_view::npos;
        std::string_view line = text.substr(pos, (complete ? eol : text.size()) - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            break; // the empty line that ends the header block
        if (line[0] == ' ' || line[0] == '\t') {
            if (first)
                return false;
        } else {
            std::size_t nameEnd = 0;
            while (nameEnd < line.size() && isFieldNameByte(static_cast<unsigned char>(line[nameEnd])))
                ++nameEnd;
            std::size_t colon = nameEnd;
            while (colon < line.size() && (line[colon] == ' ' || line[colon] == '\t'))
                ++colon;
            const bool isField = nameEnd > 0 && colon < line.size() && line[colon] == ':';
            // Only the line cut off by the end of what is looked at may be
            // incomplete.
            if (!isField && (complete || first))
                return false;
            if (isField)
                mailField = mailField || isMailField(line.substr(0, nameEnd));
        }
        first = false;
        if (!complete)
            break;
        pos = eol + 1;
    }
    return !first && mailField;
}

// ---- Loading the GMime module -------------------------------------------

// The reason of the last dl* failure, without the path that dlerror puts in
// front when the caller names the path anyway.
std::string dlReason(const std::string &path)
{
    const char *text = dlerror();
    std::string reason = text ? text : "unknown error";
    if (reason.starts_with(path + ": "))
        reason.erase(0, path.size() + 2);
    return reason;
}

[[noreturn]] void refuse(const std::string &path, const std::string &reason)
{
    throw MailError("the mail reader module " + path + " cannot be loaded (" + reason + ")");
}

// Loads the module at `path` and returns its read function. The module
// stays loaded until the process ends: GMime's tables are released by the
// module's own clean-up at exit.
module::ReadFunction load(const std::string &path)
{
    // dlopen runs the module's constructors, so who may change the file is
    // checked first. A file that is not there is left to dlopen to report.
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) == 0) {
        if (status.st_uid != 0 && status.st_uid != ::geteuid())
            refuse(path, "it belongs to another user");
        if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            refuse(path, "users other than its owner may change it");
    }
    // RTLD_NOW finds a missing library here rather than half-way through a
    // read; RTLD_LOCAL keeps GMime's symbols from the rest of the program.
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        refuse(path, dlReason(path));
    std::string reason;
    if (const auto entry = reinterpret_cast<module::EntryPoint>(dlsym(handle, module::kEntryPoint))) {
        const module::Table *table = entry();
        if (table && table->version == module::kVersion && table->messageSize == sizeof(Message) && table->read)
            return table->read;
        reason = "it was built for another version of this program";
    } else {
        reason = dlReason(path);
    }
    dlclose(handle);
    refuse(path, reason);
}

// Each module is loaded once per process, whichever thread reads first; a
// module that cannot be loaded is tried again on the next read, so the
// error says what is wrong now.
module::ReadFunction loaded(const std::string &path)
{
    static std::mutex mutex;
    static std::unordered_map<std::string, module::ReadFunction> modules;
    const std::scoped_lock lock(mutex);
    const auto known = modules.find(path);
    if (known != modules.end())
        return known->second;
    const module::ReadFunction read = load(path);
    modules.emplace(path, read);
    return read;
}

std::string realPath(const char *path)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path, nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

// ---- The mails of an mbox -------------------------------------------------

// Hands each mail of the mbox `bytes` to `visit`: what follows a "From "
// line, up to the next "From " line that comes after an empty line. That
// empty line is the one every mbox writer puts after each mail, and is left
// out. A "From " line inside a mail's text (after a line that is not empty)
// is the mail's own. Lines may end in CR LF, LF or a lone CR, as anywhere
// the viewer reads.
template <class Visit>
void forEachMboxMail(std::string_view bytes, Visit visit)
{
    // The length of the line break that ends right before `at`; 0 for none.
    const auto breakBefore = [&bytes](std::size_t at) -> std::size_t {
        if (at >= 2 && bytes[at - 2] == '\r' && bytes[at - 1] == '\n')
            return 2;
        return at >= 1 && (bytes[at - 1] == '\n' || bytes[at - 1] == '\r') ? 1 : 0;
    };
    const auto afterLine = [&bytes](std::size_t at) {
        const std::size_t end = bytes.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            return bytes.size();
        return end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    };
    // Where the mail that starts at `start` ends, when a "From " line at
    // `at` follows an empty line of it; npos otherwise.
    const auto endBefore = [&](std::size_t at, std::size_t start) -> std::size_t {
        const std::size_t lineBreak = breakBefore(at);
        if (lineBreak == 0 || at - lineBreak < start)
            return std::string_view::npos;
        const std::size_t empty = at - lineBreak;
        return empty == start || breakBefore(empty) > 0 ? empty : std::string_view::npos;
    };
    // A "From " line with nothing after it gives an empty mail, which is
    // reported as one that cannot be read.
    for (std::size_t start = afterLine(0);;) {
        std::size_t end = bytes.size();
        std::size_t next = std::string_view::npos;
        for (std::size_t at = bytes.find("From ", start); at != std::string_view::npos;
             at = bytes.find("From ", at + 1)) {
            if (const std::size_t before = endBefore(at, start); before != std::string_view::npos) {
                end = before;
                next = afterLine(at);
                break;
            }
        }
        if (next == std::string_view::npos) {
            // The last mail, less its closing empty line when it has one.
            if (const std::size_t last = breakBefore(end);
                last > 0 && end - last > start && breakBefore(end - last) > 0)
                end -= last;
        }
        visit(bytes.substr(start, end - start));
        if (next == std::string_view::npos)
            return;
        start = next;
    }
}

} // namespace

Content recognise(std::string_view bytes)
{
    constexpr std::string_view kMboxMarker = "From ";
    if (bytes.starts_with(kMboxMarker)) {
        const std::size_t eol = bytes.find('\n');
        if (eol != std::string_view::npos && startsWithHeaderBlock(bytes.substr(eol + 1)))
            return Content::Mbox;
        return Content::FormData;
    }
    return startsWithHeaderBlock(bytes) ? Content::Message : Content::FormData;
}

namespace module {

bool readWith(const std::string &path, std::string_view bytes, Message &read) { return loaded(path)(bytes, read); }

std::string defaultPath()
{
    const std::string program = realPath("/proc/self/exe");
    if (program.empty())
        throw MailError(std::string("the mail reader module cannot be found (/proc/self/exe: ") + std::strerror(errno)
                        + ")");
    const std::string folder = program.substr(0, program.rfind('/') + 1);
    const std::string installed = folder + FORMWREN_MAIL_MODULE_FROM_BINDIR;
    if (access(installed.c_str(), F_OK) == 0)
        return realPath(installed.c_str());
    // A program of the build tree that has not been installed uses the
    // module the build made. An installed program never looks there.
    const std::string buildRoot = realPath(FORMWREN_BUILD_ROOT);
    if (!buildRoot.empty() && program.starts_with(buildRoot + '/'))
        return FORMWREN_MAIL_MODULE_BUILD_PATH;
    return installed;
}

} // namespace module

void readMessages(std::string_view bytes, Content content, const std::function<void(Message &&)> &visit)
{
    if (const std::string over = sizeOverLimit(bytes.size()); !over.empty())
        throw MailError(over);
    // The program does not move while it runs: its module is looked for once.
    static const std::string path = module::defaultPath();
    // GMime takes a lone CR for no line break at all, where the viewer sees
    // one: only a mail that has one is copied with its line breaks made CR LF.
    std::string normalized;
    const auto readable = [&normalized](std::string_view mail) {
        if (!hasLoneCr(mail))
            return mail;
        normalized = withCrLf(mail);
        return std::string_view(normalized);
    };
    if (content == Content::Message) {
        bytes = readable(bytes);
        if (const std::string over = overLimits(bytes); !over.empty())
            throw MailError("the mail has " + over);
        Message message;
        if (!module::readWith(path, bytes, message))
            throw MailError("it cannot be read as a mail message");
        message.number = 1;
        visit(std::move(message));
        return;
    }
    // An mbox is read a mail at a time, so that the first is handed on before
    // the rest of the file is even looked at, and a mail over a limit or
    // beyond reading is reported on its own while the others are read.
    int number = 0;
    forEachMboxMail(bytes, [&](std::string_view bytesOfMail) {
        bytesOfMail = readable(bytesOfMail);
        Message message;
        message.number = ++number;
        if (const std::string over = overLimits(bytesOfMail); !over.empty()) {
            message.damage = "it has " + over + ", and is not read";
        } else if (!module::readWith(path, bytesOfMail, message)) {
            if (number == 1)
                throw MailError("no mail message can be read after the first line");
            message.damage = "it cannot be read as a mail message";
        }
        message.number = number;
        visit(std::move(message));
    });
}

std::vector<Message> readMessages(std::string_view bytes, Content content)
{
    std::vector<Message> messages;
    readMessages(bytes, content, [&messages](Message &&message) { messages.push_back(std::move(message)); });
    return messages;
}

} // namespace mail
