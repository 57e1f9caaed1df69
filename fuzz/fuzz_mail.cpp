// Fuzz target for reading mails: any bytes, read as a single message and as
// an mbox file, must give either MailError or messages numbered 1, 2, 3...
// in order, and the submissions made of them must split into fields that are
// valid UTF-8. Everything else (a crash, another exception, a read outside
// the input) is a fault.

#include "CodePage.h"
#include "MailReader.h"
#include "Submissions.h"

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
                for (const mail::FormAttachment &attachment : message.attachments)
                    checkFields(attachment.data, size);
            });
        } catch (const mail::MailError &) {}
    }
    std::vector<submissions::Problem> problems;
    submissions::collect(
        "input", bytes, [size](table::Submission &&submission) { checkFields(submission.formData, size); }, problems);
    return 0;
}
