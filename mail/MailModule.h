#pragma once

// What the two halves of the mail reader agree on. The GMime work lives in a
// module of its own (formwren-mail.so) that formwren_mail loads with dlopen
// the first time a mail is read, so that a program which never reads a mail
// never loads GMime and the libraries below it. The module exports one C
// function, formwren_mail_module, giving the table below; the loader checks
// the version and the size of Message before it calls anything else, so a
// module left over from another build is refused instead of misread. The
// module's own constructors run at load, before that check: it has none
// that do anything (GMime is set up on the first read).
//
// Not for the callers of MailReader.h: they see none of this.

#include "MailReader.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace mail::module {

// Raised whenever the table or any type handed across (Content, Message,
// FormAttachment) changes.
inline constexpr int kVersion = 2;

// Reads as mail::readMessages does. Where that throws MailError, this sets
// `error` to the reason and returns: a C++ type thrown inside a module
// loaded with RTLD_LOCAL need not be the caller's type. Whatever `visit`
// throws passes through unchanged.
using ReadFunction = void (*)(std::string_view bytes, Content content, const std::function<void(Message &&)> &visit,
                              std::string &error);

struct Table
{
    int version;
    std::size_t messageSize;
    ReadFunction read;
};

// The one symbol the loader looks up.
inline constexpr const char *kEntryPoint = "formwren_mail_module";
using EntryPoint = const Table *(*)();

// Reads with the module at `path`, loading it if this process has not yet
// done so. Throws MailError naming `path` when the module cannot be loaded,
// lacks the entry point or is of another version, and, before anything of
// it runs, when it is owned by someone other than root or this user or when
// others (its group, everyone) may write to it: whoever can change the file
// could run their code in this program. readMessages calls it
// with defaultPath(); tests call it with other paths.
void readWith(const std::string &path, std::string_view bytes, Content content,
              const std::function<void(Message &&)> &visit);

// Where this program's module is: beside the installed program (the
// installation's library folder, found from the program's own folder), or,
// for a program inside the build tree that is not installed, the one the
// build made.
std::string defaultPath();

} // namespace mail::module
