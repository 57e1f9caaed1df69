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
#include <string>
#include <string_view>

namespace mail::module {

// Raised whenever the table or any type handed across (Message,
// FormAttachment) changes.
inline constexpr int kVersion = 5;

// Reads `bytes`, one mail message with its line breaks as the caller left
// them (see LineBreaks.h), into `read`: all of it but its number, its date
// and its split doubt, which are the caller's. Returns false, with `read` untouched, when no message can be
// made of the bytes. Nothing is thrown across but std::bad_alloc.
using ReadFunction = bool (*)(std::string_view bytes, Message &read);

struct Table
{
    int version;
    std::size_t messageSize;
    ReadFunction read;
};

// The one symbol the loader looks up.
inline constexpr const char *kEntryPoint = "formwren_mail_module";
using EntryPoint = const Table *(*)();

// Reads one mail with the module at `path`, loading it if this process
// has not yet done so; false when no message can be made of `bytes`. Throws
// MailError naming `path` when the module cannot be loaded, lacks the entry
// point or is of another version, and, before anything of it runs, when it
// is owned by someone other than root or this user or when others (its
// group, everyone) may write to it: whoever can change the file could run
// their code in this program. readMessages calls it with defaultPath();
// tests call it with other paths.
bool readWith(const std::string &path, std::string_view bytes, Message &read);

// Where this program's module is: beside the installed program (the
// installation's library folder, found from the program's own folder), or,
// for a program inside the build tree that is not installed, the one the
// build made.
std::string defaultPath();

} // namespace mail::module
