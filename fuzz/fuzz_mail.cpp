// Fuzz target for reading mails: any bytes, read as a single message and as
// an mbox file, must give either MailError or messages numbered 1, 2, 3...
// in order, each with a date that is empty exactly when it has no origin (and
// never from an envelope, nor with a split in doubt, for a single message),
// and the submissions made of them must split into fields that are valid
// UTF-8. Split as an mbox, the mails must lie in the input in order without
// overlapping. The bytes read as a Date field or an envelope line must give
// no date or one that can be written. Everything else (a crash, another
// exception, a read outside the input) is a fault.

#include "CodePage.h"
#include "MailDate.h"
#include "MailReader.h"
#include "MboxSplit.h"
#include "SubmissionTable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void fail(const char *what, std::size_t inputSize)
{
    std::fprintf(stderr, "mail reader %s on an input of %zu bytes\n", what, inputSize);
    std::abort();
}

void checkFields(std::string_view formData, std::size_t inputSize)
{
    for (const table::Field &field : table::splitFields(formData)) {
        if (!codepage::isValidUtf8(field.name) || !codepage::isValidUtf8(field.value))
            fail("gave a field that is not UTF-8", inputSize);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    for (const mail::Content content : {mail::Content::Message, mail::Content::Mbox}) {
        int expected = 1;
        try {
            mail::readMessages(bytes, content, [&](mail::Message &&message) {
                if (message.number != expected++)
                    fail("numbered the messages out of order", size);
                if (content == mail::Content::Message && message.number != 1)
                    fail("found a second message in a single mail", size);
                if (message.date.empty() != (message.dateOrigin == mail::DateOrigin::None)
                    || (!message.date.empty() && message.date.size() != 20))
                    fail("gave a date that disagrees with its origin", size);
                if (content == mail::Content::Message
                    && (message.dateOrigin == mail::DateOrigin::Envelope || !message.splitDoubt.empty()))
                    fail("gave a single message an envelope", size);
                for (const mail::FormAttachment &attachment : message.attachments)
                    checkFields(attachment.data, size);
            });
        } catch (const mail::MailError &) {}
    }
    const char *mailEnd = bytes.data();
    mail::splitMbox(bytes, [&](mail::MboxMail &&mail) {
        if (mail.bytes.data() < mailEnd || mail.bytes.data() + mail.bytes.size() > bytes.data() + size
            || mail.bodyStart > mail.bytes.size())
            fail("split an mbox into mails that overlap or lie outside it", size);
        mailEnd = mail.bytes.data() + mail.bytes.size();
    });
    // The years 1900 to 9999, and the hundred hours that a zone may move them.
    constexpr std::int64_t kFirst = -2208988800 - 100 * 3600;
    constexpr std::int64_t kLast = 253402300800 + 100 * 3600;
    for (const std::optional<std::int64_t> moment : {mail::parseDateField(bytes), mail::parseEnvelopeLine(bytes)}) {
        if (moment && (*moment < kFirst || *moment > kLast))
            fail("gave a date outside the years a date may have", size);
    }
    // Read in two pieces, an mbox gives what it gives read whole.
    int expected = 1;
    try {
        const std::string_view first = bytes.substr(0, bytes.size() / 2);
        const auto visit = [&](mail::Message &&message) {
            if (message.number != expected++)
                fail("numbered the pieces' messages out of order", size);
        };
        const std::size_t used = mail::readMboxPiece(first, false, 1, visit);
        mail::readMboxPiece(bytes.substr(used), true, expected, visit);
    } catch (const mail::MailError &) {}
    if (mail::recognise(bytes) == mail::Content::FormData)
        checkFields(bytes, size);
    return 0;
}
