#include "MailReader.h"

#include "AsciiCase.h"
#include "MailLimits.h"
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

void readWith(const std::string &path, std::string_view bytes, Content content,
              const std::function<void(Message &&)> &visit)
{
    std::string error;
    loaded(path)(bytes, content, visit, error);
    if (!error.empty())
        throw MailError(error);
}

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
    // Read as the viewer reads a file, so that both find the same: GMime
    // itself takes a lone CR for no line break at all.
    std::string normalized;
    if (!hasOnlyCrLf(bytes)) {
        normalized = withCrLf(bytes);
        bytes = normalized;
    }
    checkLimits(bytes, content);
    // The program does not move while it runs: its module is looked for once.
    static const std::string path = module::defaultPath();
    module::readWith(path, bytes, content, visit);
}

std::vector<Message> readMessages(std::string_view bytes, Content content)
{
    std::vector<Message> messages;
    readMessages(bytes, content, [&messages](Message &&message) { messages.push_back(std::move(message)); });
    return messages;
}

} // namespace mail
