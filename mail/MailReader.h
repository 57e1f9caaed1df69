#pragma once

// Reads the form attachments out of mail files: a single mail message
// (RFC 5322, as mail programs save it, usually ".eml") or an mbox file of
// many. The MIME work (multiparts, transfer encodings, RFC 2047 and RFC 2231
// names, dates and addresses) is GMime's; this reader only walks the parts,
// picks the form attachments and reports damage.
//
// A form attachment is every MIME part, at any depth (forwarded mails
// included), whose file name ends in ".att" in any case or whose type is
// application/x-www-form-urlencoded. Its bytes are the part's content after
// the transfer decoding, otherwise untouched.
//
// Which kind a file is comes from its content, never its name (see
// recognise). Decoding the form data, choosing a code page and showing or
// tabulating the result are left to the callers. GMime lives in a module of
// its own that the first read loads (see MailModule.h), so a program that
// reads no mail never loads it; it is set up once per process on first use
// and shut down when the process ends, and its types never appear here.

#include "Phrase.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mail {

enum class Content {
    FormData, // anything that is not a mail: taken as the form data itself
    Message,  // one mail message
    Mbox,     // mail messages, each after a "From " line
};

// What `bytes`, the start of a file or all of it, hold. An mbox starts with
// "From " followed by a header block; a message starts with a header block
// (field lines and folded continuations up to an empty line) that has at
// least one of the fields every mail program writes (From, Date, Subject,
// To, Message-ID, MIME-Version, Content-Type, Received, Return-Path, ...).
// Form data never looks like that: its blanks are written as "+".
Content recognise(std::string_view bytes);

struct FormAttachment
{
    // The part's file name, decoded to UTF-8; empty when the part has none.
    std::string fileName;
    // The part's content after the transfer decoding, and after converting
    // it to UTF-8 when the part declares a character set that is not
    // ASCII-compatible (UTF-16 or UTF-32), whose form data could not be
    // split or decoded otherwise.
    std::string data;
    // The charset the part's Content-Type declares, as written ("UTF-8" for
    // a part turned into UTF-8 as above); empty when it declares none.
    std::string charset;
    // What was wrong with the part's transfer encoding or character set;
    // empty for a sound part. The data is then what a lenient decoder made
    // of it (see TransferDecoding.h), which may differ from what was sent.
    phrase::Phrase fault;
};

// Where a message's date comes from.
enum class DateOrigin {
    None,      // the message has no date that can be read
    DateField, // its Date field (see parseDateField in MailDate.h)
    Envelope,  // the "From " line before it in its mbox, as it has no Date field that can be read
};

struct Message
{
    // The message's 1-based position in its file.
    int number = 0;
    // When the message was sent, in UTC as YYYY-MM-DDTHH:MM:SSZ: its Date
    // field, else the date of its mbox envelope line, else empty (never a
    // file's time); `dateOrigin` says which.
    std::string date;
    DateOrigin dateOrigin = DateOrigin::None;
    // The first address of From as local@domain; empty when missing.
    std::string from;
    // That mailbox's display name, decoded to UTF-8 (RFC 2047 encoded words
    // too); empty when it has none.
    std::string fromName;
    // The Subject field, decoded to UTF-8; empty when missing.
    std::string subject;
    // The form attachments, in the order of the parts in the message.
    std::vector<FormAttachment> attachments;
    // Why the message is damaged, for a message that could be read only in
    // part (its attachments may then be incomplete); empty for a sound one.
    phrase::Phrase damage;
    // Why where the message starts or ends in its mbox is in doubt, in words
    // ("it starts at a "From " line whose date cannot be read"); empty when
    // it is not, and always for a single mail. The message is read as split
    // all the same: a caller counts and shows these.
    phrase::Phrase splitDoubt;
};

// A mail file that cannot be read at all. The message is the reason only;
// the caller adds the file's name.
class MailError : public phrase::Error
{
public:
    using phrase::Error::Error;
};

// Reads every message of `bytes` (a file recognised as Content::Message or
// Content::Mbox) in file order and hands each to `visit`. An mbox is split
// as MboxSplit.h says, and the quoting of its "From " lines undone. The
// bytes are read as the viewer reads a file, with every line break made CR
// LF. Throws
// MailError when the file is over one of the limits of MailLimits.h (before
// anything is read), or when no message can be read where one is expected; a damaged message
// later in an mbox comes with its `damage` set instead, so the sound ones
// around it are still read.
void readMessages(std::string_view bytes, Content content, const std::function<void(Message &&)> &visit);

// The same, gathered into a list.
std::vector<Message> readMessages(std::string_view bytes, Content content);

// Reads an mbox that arrives in pieces, so that a mailbox of any size is read
// in bounded memory. `bytes` holds the mbox from the "From " line of a mail
// on; `atEnd` says whether the file ends with it. Every mail that lies whole
// in `bytes` is read as readMessages reads it and handed to `visit`, numbered
// from `firstNumber`; the mail that the end of `bytes` may have cut is left
// for the next piece, unless `atEnd`. Returns how many bytes the mails
// handed on took: the next piece starts there. The limits of MailLimits.h
// apply to each mail (one over them comes with its `damage` set); the
// mailbox itself has no size limit. Throws MailError only when the first
// mail of the file (`firstNumber` 1) cannot be read at all.
std::size_t readMboxPiece(std::string_view bytes, bool atEnd, int firstNumber,
                          const std::function<void(Message &&)> &visit);

} // namespace mail
