#include "MailReader.h"

#include "HeaderBlock.h"
#include "LineBreaks.h"
#include "MailDate.h"
#include "MailLimits.h"
#include "MailModule.h"
#include "MboxSplit.h"

#include <dlfcn.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace mail {
namespace {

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

[[noreturn]] void refuse(const std::string &path, const phrase::Phrase &reason)
{
    throw MailError(
        {"Mail", QT_TRANSLATE_NOOP("Mail", "the mail reader module %1 cannot be loaded (%2)"), {path, reason}});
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
            refuse(path, {"Mail", QT_TRANSLATE_NOOP("Mail", "it belongs to another user")});
        if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            refuse(path, {"Mail", QT_TRANSLATE_NOOP("Mail", "users other than its owner may change it")});
    }
    // RTLD_NOW finds a missing library here rather than half-way through a
    // read; RTLD_LOCAL keeps GMime's symbols from the rest of the program.
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        refuse(path, dlReason(path));
    phrase::Phrase reason;
    if (const auto entry = reinterpret_cast<module::EntryPoint>(dlsym(handle, module::kEntryPoint))) {
        const module::Table *table = entry();
        if (table && table->version == module::kVersion && table->messageSize == sizeof(Message) && table->read)
            return table->read;
        reason = {"Mail", QT_TRANSLATE_NOOP("Mail", "it was built for another version of this program")};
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

// The message's date: its Date field, else its envelope line's.
void setDate(Message &message, std::string_view dateField, std::optional<std::int64_t> envelopeDate)
{
    // A zone can move a date of the year 9999 into one that cannot be
    // written: that is no date either.
    if (const std::optional<std::int64_t> sent = parseDateField(dateField))
        message.date = utcText(*sent);
    if (!message.date.empty()) {
        message.dateOrigin = DateOrigin::DateField;
    } else if (envelopeDate) {
        message.date = utcText(*envelopeDate);
        message.dateOrigin = message.date.empty() ? DateOrigin::None : DateOrigin::Envelope;
    }
}

// Where the line that ends right before `at` (the "From " line in front of
// a mail) begins.
std::size_t lineStartBefore(std::string_view bytes, std::size_t at)
{
    std::size_t end = at;
    if (end > 0 && bytes[end - 1] == '\n')
        --end;
    if (end > 0 && bytes[end - 1] == '\r')
        --end;
    const std::size_t lineBreak = bytes.find_last_of("\r\n", end == 0 ? 0 : end - 1);
    return lineBreak == std::string_view::npos || end == 0 ? 0 : lineBreak + 1;
}

} // namespace

Content recognise(std::string_view bytes)
{
    constexpr std::string_view kMboxMarker = "From ";
    if (bytes.starts_with(kMboxMarker)) {
        const std::size_t eol = lineEnd(bytes, 0);
        if (eol < bytes.size() && startsWithHeaderBlock(bytes.substr(afterLineBreak(bytes, eol))))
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
        throw MailError({"Mail",
                         QT_TRANSLATE_NOOP("Mail", "the mail reader module cannot be found (%1: %2)"),
                         {"/proc/self/exe", std::string(std::strerror(errno))}});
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
    if (phrase::Phrase over = sizeOverLimit(bytes.size()); !over.empty())
        throw MailError(std::move(over));
    // The program does not move while it runs: its module is looked for once.
    static const std::string path = module::defaultPath();
    // GMime takes a lone CR for no line break at all, where the viewer sees
    // one: only a mail that has one is copied with its line breaks made CR LF.
    // The copies (this one and the unquoted text of a mail) reuse their room
    // from mail to mail.
    std::string withBreaks;
    const auto readable = [&withBreaks](std::string_view mail) {
        if (!hasLoneCr(mail))
            return mail;
        withBreaks.clear();
        appendWithCrLf(mail, withBreaks);
        return std::string_view(withBreaks);
    };
    if (content == Content::Message) {
        bytes = readable(bytes);
        if (phrase::Phrase over = overLimits(bytes); !over.empty())
            throw MailError({"Mail", QT_TRANSLATE_NOOP("Mail", "the mail has %1"), {std::move(over)}});
        Message message;
        if (!module::readWith(path, bytes, message))
            throw MailError({"Mail", QT_TRANSLATE_NOOP("Mail", "it cannot be read as a mail message")});
        message.number = 1;
        setDate(message, readHeaderFacts(bytes).date, std::nullopt);
        visit(std::move(message));
        return;
    }
    // An mbox is read a mail at a time, so that the first is handed on before
    // the rest of the file is even looked at, and a mail over a limit or
    // beyond reading is reported on its own while the others are read.
    readMboxPiece(bytes, true, 1, visit);
}

std::size_t readMboxPiece(std::string_view bytes, bool atEnd, int firstNumber,
                          const std::function<void(Message &&)> &visit)
{
    static const std::string path = module::defaultPath();
    // The copies (the unquoted text of a mail, and one with its line breaks
    // made CR LF) reuse their room from mail to mail.
    std::string unquoted;
    std::string withBreaks;
    int number = firstNumber - 1;
    const auto read = [&](MboxMail &mail) {
        std::string_view bytesOfMail = mail.bytes;
        Message message;
        message.number = ++number;
        if (phrase::Phrase over = sizeOverLimit(bytesOfMail.size()); !over.empty()) {
            message.damage = {"Mail", QT_TRANSLATE_NOOP("Mail", "%1, and is not read"), {std::move(over)}};
            message.splitDoubt = std::move(mail.doubt);
            visit(std::move(message));
            return;
        }
        if (const std::string_view body = bytesOfMail.substr(mail.bodyStart);
            mail.quotedFromLines && hasQuotedFromLine(body)) {
            unquoted.assign(bytesOfMail.substr(0, mail.bodyStart));
            appendUnquoted(body, unquoted);
            bytesOfMail = unquoted;
        }
        if (hasLoneCr(bytesOfMail)) {
            withBreaks.clear();
            appendWithCrLf(bytesOfMail, withBreaks);
            bytesOfMail = withBreaks;
        }
        if (phrase::Phrase over = overLimits(bytesOfMail); !over.empty()) {
            message.damage = {"Mail", QT_TRANSLATE_NOOP("Mail", "it has %1, and is not read"), {std::move(over)}};
        } else if (!module::readWith(path, bytesOfMail, message)) {
            if (number == 1)
                throw MailError(
                    {"Mail", QT_TRANSLATE_NOOP("Mail", "no mail message can be read after the first line")});
            message.damage = {"Mail", QT_TRANSLATE_NOOP("Mail", "it cannot be read as a mail message")};
        }
        message.number = number;
        setDate(message, mail.dateField, mail.envelopeDate);
        message.splitDoubt = std::move(mail.doubt);
        visit(std::move(message));
    };
    // A mail is known to be whole once the next one has begun, so each is
    // read when the next is found; the last only at the end of the file.
    std::optional<MboxMail> pending;
    std::size_t consumed = 0;
    splitMbox(bytes, [&](MboxMail &&mail) {
        if (pending) {
            read(*pending);
            consumed = lineStartBefore(bytes, std::size_t(mail.bytes.data() - bytes.data()));
        }
        pending = std::move(mail);
    });
    if (atEnd && pending) {
        read(*pending);
        consumed = bytes.size();
    }
    return consumed;
}

std::vector<Message> readMessages(std::string_view bytes, Content content)
{
    std::vector<Message> messages;
    readMessages(bytes, content, [&messages](Message &&message) { messages.push_back(std::move(message)); });
    return messages;
}

} // namespace mail
