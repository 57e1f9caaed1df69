// The GMime half of the mail reader, built as the module formwren-mail.so
// and loaded by formwren_mail the first time a mail is read (see
// MailModule.h). Only this file sees GMime.

#include "AsciiCase.h"
#include "LineBreaks.h"
#include "MailModule.h"
#include "MailReader.h"
#include "TransferDecoding.h"

#include <gmime/gmime.h>

#include <memory>

namespace mail {
namespace {

// GMime keeps tables (charsets, the default parser options) for the whole
// process: they are set up on the first read and released when the process
// ends. A function-local static makes the first use thread-safe.
class GMimeLibrary
{
public:
    GMimeLibrary() { g_mime_init(); }
    ~GMimeLibrary() { g_mime_shutdown(); }
    GMimeLibrary(const GMimeLibrary &) = delete;
    GMimeLibrary &operator=(const GMimeLibrary &) = delete;
};

void ensureGMime() { static const GMimeLibrary library; }

struct ObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using Owned = std::unique_ptr<T, ObjectUnref>;

struct OptionsFree
{
    void operator()(GMimeParserOptions *options) const { g_mime_parser_options_free(options); }
};

// Frees a GByteArray that wraps bytes it does not own, leaving the bytes.
struct ArrayShellFree
{
    void operator()(GByteArray *array) const { g_byte_array_free(array, FALSE); }
};

struct GFree
{
    void operator()(gpointer memory) const { g_free(memory); }
};

// ---- Walking a parsed message --------------------------------------------

struct Issues
{
    phrase::Phrase reason;
};

// The parser's reports that mean a message was read only in part. The others
// (repeated fields, odd parameters, unencoded 8-bit headers and the like) are
// everyday sloppiness that loses nothing.
void noteIssue(gint64 /*offset*/, GMimeParserWarning code, const gchar * /*item*/, gpointer data)
{
    auto *issues = static_cast<Issues *>(data);
    if (!issues->reason.empty())
        return;
    switch (code) {
    case GMIME_WARN_TRUNCATED_MESSAGE:
        issues->reason = {"Mail", QT_TRANSLATE_NOOP("Mail", "it ends before its last part does")};
        break;
    case GMIME_WARN_MALFORMED_MESSAGE:
        issues->reason = {"Mail", QT_TRANSLATE_NOOP("Mail", "its structure is broken")};
        break;
    case GMIME_CRIT_MULTIPART_WITHOUT_BOUNDARY:
        issues->reason = {"Mail", QT_TRANSLATE_NOOP("Mail", "a multipart has no boundary")};
        break;
    case GMIME_CRIT_NESTING_OVERFLOW:
        issues->reason = {"Mail", QT_TRANSLATE_NOOP("Mail", "its parts are nested too deeply")};
        break;
    case GMIME_CRIT_PART_WITHOUT_HEADERS_OR_CONTENT:
        issues->reason = {"Mail", QT_TRANSLATE_NOOP("Mail", "a part has neither headers nor content")};
        break;
    default:
        break;
    }
}

bool endsWithAtt(std::string_view name)
{
    return name.size() >= 4 && equalsIgnoringCase(name.substr(name.size() - 4), ".att");
}

bool isFormPart(GMimePart *part, std::string_view fileName)
{
    if (endsWithAtt(fileName))
        return true;
    GMimeContentType *type = g_mime_object_get_content_type(GMIME_OBJECT(part));
    return type && g_mime_content_type_is_type(type, "application", "x-www-form-urlencoded");
}

// The bytes of `stream` from its start, read into the string.
std::string bytesOf(GMimeStream *stream)
{
    std::string bytes;
    if (g_mime_stream_reset(stream) < 0)
        return bytes;
    const gint64 length = g_mime_stream_length(stream);
    if (length > 0)
        bytes.reserve(std::size_t(length));
    char buffer[64 * 1024];
    for (;;) {
        const gssize got = g_mime_stream_read(stream, buffer, sizeof buffer);
        if (got <= 0)
            return bytes;
        bytes.append(buffer, std::size_t(got));
    }
}

// A part's content as it lies in the message the parser reads: a stream
// over the caller's bytes gives its parts as bounded streams over the same
// bytes, so a large attachment is decoded where it lies instead of copied
// first. Any other stream is read into `copy`.
std::string_view contentOf(GMimeStream *stream, std::string &copy)
{
    if (GMIME_IS_STREAM_MEM(stream)) {
        const GByteArray *array = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream));
        const gint64 size = array ? gint64(array->len) : 0;
        const gint64 start = stream->bound_start;
        const gint64 end = stream->bound_end < 0 || stream->bound_end > size ? size : stream->bound_end;
        if (array && start >= 0 && start <= end)
            return {reinterpret_cast<const char *>(array->data) + start, std::size_t(end - start)};
    }
    copy = bytesOf(stream);
    return copy;
}

bool isAsciiIncompatible(std::string_view charset)
{
    for (const std::string_view wide : {"utf-16", "utf-32", "ucs-2", "ucs-4", "utf16", "utf32"}) {
        if (charset.size() >= wide.size() && equalsIgnoringCase(charset.substr(0, wide.size()), wide))
            return true;
    }
    return false;
}

void addFault(phrase::Phrase &faults, phrase::Phrase fault)
{
    if (fault.empty())
        return;
    faults = faults.empty() ? std::move(fault)
                            : phrase::Phrase("Mail", QT_TRANSLATE_NOOP("Mail", "%1; %2"), {faults, std::move(fault)});
}

// The part's content after the transfer decoding. Base64 and
// quoted-printable are decoded here rather than by GMime, whose decoders
// stop short at a sender's mistake without a word; uuencode, which no mail
// program still writes, is left to GMime.
FormAttachment formOf(GMimePart *part, std::string_view fileName)
{
    FormAttachment form;
    form.fileName = fileName;
    GMimeDataWrapper *content = g_mime_part_get_content(part);
    if (!content)
        return form;
    const GMimeContentEncoding encoding = g_mime_data_wrapper_get_encoding(content);
    if (encoding == GMIME_CONTENT_ENCODING_UUENCODE) {
        const Owned<GMimeStream> stream(g_mime_stream_mem_new());
        if (g_mime_data_wrapper_write_to_stream(content, stream.get()) >= 0) {
            const GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.get()));
            form.data.assign(reinterpret_cast<const char *>(bytes->data), bytes->len);
        }
    } else {
        std::string copy;
        std::string_view encoded = contentOf(g_mime_data_wrapper_get_stream(content), copy);
        // The text is read as the viewer reads it, with its line breaks CR
        // LF; base64 holds none that count.
        std::string withBreaks;
        if (encoding != GMIME_CONTENT_ENCODING_BASE64 && !hasOnlyCrLf(encoded)) {
            withBreaks = withCrLf(encoded);
            encoded = withBreaks;
        }
        if (encoding == GMIME_CONTENT_ENCODING_BASE64 || encoding == GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE) {
            Decoded decoded = encoding == GMIME_CONTENT_ENCODING_BASE64 ? decodeBase64Leniently(encoded)
                                                                        : decodeQuotedPrintableLeniently(encoded);
            form.data = std::move(decoded.data);
            addFault(form.fault, std::move(decoded.fault));
        } else if (!withBreaks.empty()) {
            form.data = std::move(withBreaks);
        } else {
            form.data = encoded;
        }
    }
    // Form data is ASCII with its bytes %-escaped; a character set that
    // spells ASCII in wider units would hide every "&" and "=" from the
    // decoder, so the text is turned into UTF-8 first.
    const char *charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(part), "charset");
    if (charset)
        form.charset = charset;
    if (charset && isAsciiIncompatible(charset)) {
        gsize written = 0;
        GError *error = nullptr;
        const std::unique_ptr<gchar, GFree> converted(
            g_convert(form.data.data(), gssize(form.data.size()), "UTF-8", charset, nullptr, &written, &error));
        if (converted) {
            form.data.assign(converted.get(), written);
            form.charset = "UTF-8";
        } else {
            addFault(form.fault,
                     {"Mail",
                      QT_TRANSLATE_NOOP("Mail", "its text is not %1 as declared, and is shown as sent"),
                      {std::string(charset)}});
            g_error_free(error);
        }
    }
    return form;
}

void collectForms(GMimeObject *object, std::vector<FormAttachment> &forms)
{
    if (!object)
        return;
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart *multipart = GMIME_MULTIPART(object);
        const int count = g_mime_multipart_get_count(multipart);
        for (int i = 0; i < count; ++i)
            collectForms(g_mime_multipart_get_part(multipart, i), forms);
    } else if (GMIME_IS_MESSAGE_PART(object)) {
        // A forwarded mail: its parts count as well.
        if (GMimeMessage *inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object)))
            collectForms(g_mime_message_get_mime_part(inner), forms);
    } else if (GMIME_IS_PART(object)) {
        GMimePart *part = GMIME_PART(object);
        const char *name = g_mime_part_get_filename(part);
        const std::string_view fileName = name ? std::string_view(name) : std::string_view();
        if (isFormPart(part, fileName))
            forms.push_back(formOf(part, fileName));
    }
}

// The first mailbox of `list`, looking into groups ("team: a@x, b@y;").
InternetAddressMailbox *firstMailbox(InternetAddressList *list)
{
    if (!list)
        return nullptr;
    const int count = internet_address_list_length(list);
    for (int i = 0; i < count; ++i) {
        InternetAddress *address = internet_address_list_get_address(list, i);
        if (INTERNET_ADDRESS_IS_MAILBOX(address))
            return INTERNET_ADDRESS_MAILBOX(address);
        if (INTERNET_ADDRESS_IS_GROUP(address)) {
            if (InternetAddressMailbox *member = firstMailbox(
                    internet_address_group_get_members(INTERNET_ADDRESS_GROUP(address))))
                return member;
        }
    }
    return nullptr;
}

void describe(GMimeMessage *message, Message &read)
{
    if (InternetAddressMailbox *from = firstMailbox(g_mime_message_get_from(message))) {
        if (const char *address = internet_address_mailbox_get_addr(from))
            read.from = address;
        if (const char *name = internet_address_get_name(INTERNET_ADDRESS(from)))
            read.fromName = name;
    }
    if (const char *subject = g_mime_message_get_subject(message))
        read.subject = subject;
    collectForms(g_mime_message_get_mime_part(message), read.attachments);
}

bool read(std::string_view bytes, Message &read)
{
    ensureGMime();
    // The parser reads the caller's bytes where they lie, and its parts
    // refer to them, rather than copying the mail once more. The array must
    // outlive the stream; neither frees the bytes.
    GByteArray *array = g_byte_array_new_take(reinterpret_cast<guint8 *>(const_cast<char *>(bytes.data())),
                                              bytes.size());
    const std::unique_ptr<GByteArray, ArrayShellFree> arrayShell(array);
    const Owned<GMimeStream> stream(g_mime_stream_mem_new_with_byte_array(array));
    g_mime_stream_mem_set_owner(GMIME_STREAM_MEM(stream.get()), FALSE);
    const Owned<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    g_mime_parser_set_format(parser.get(), GMIME_FORMAT_MESSAGE);
    Issues issues;
    const std::unique_ptr<GMimeParserOptions, OptionsFree> options(g_mime_parser_options_new());
    g_mime_parser_options_set_warning_callback(options.get(), &noteIssue, &issues);
    const Owned<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), options.get()));
    if (!message)
        return false;
    describe(message.get(), read);
    read.damage = std::move(issues.reason);
    return true;
}

} // namespace
} // namespace mail

extern "C" __attribute__((visibility("default"))) const mail::module::Table *formwren_mail_module()
{
    static const mail::module::Table table{mail::module::kVersion, sizeof(mail::Message), &mail::read};
    return &table;
}
