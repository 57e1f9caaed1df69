#pragma once

// The messages a later start of the program sends to the first instance, as
// bytes, with no sockets involved.
//
// A message travels as a frame: four bytes giving the length of the payload
// (big-endian), then the payload, at most kMaxPayload bytes. A request's
// payload is the magic "FWRN", a version byte, a command byte and then tagged
// fields (a tag byte, a four-byte big-endian length, the bytes). Version 2 has
// one command, "activate", with optional fields: the absolute path of a file
// to open (the system's bytes), the desktop's activation token, the name of
// the request's ticket, and the absolute paths of a set of submissions to
// open as one table (one field per path, in order). A request names a file or
// a table, not both, and one that names either must carry a ticket. The
// answer's payload is the magic, the version and a status byte.
//
// A field the reader does not know refuses the whole request; none is ever
// skipped. That is what lets a field join version 2 without a new version: an
// instance older than the table's field refuses a table request cleanly (and
// its sender opens the table itself), while requests without it still pass
// between old and new instances both ways. A change that an older reader
// could misread rather than refuse takes a new version.
//
// The ticket makes sure that exactly one instance acts on a request: it is a
// file the later start makes in the instances' private folder, and whoever
// removes it first owns the request. The first instance removes it before it
// acts (and answers Refused when it is gone); a later start that stops
// waiting removes it before it opens the file or table itself, and learns
// from a ticket that is gone that the first instance took the request after
// all.
//
// FrameReader and decodeRequest accept or refuse any byte string without
// crashing or waiting for more than a frame can hold; the channel relies on
// that to drop a peer that sends garbage. Reading the socket, timeouts and
// who may connect are the channel's business.

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace instanceprotocol {

inline constexpr qsizetype kHeaderSize = 4;
inline constexpr qsizetype kMaxPayload = 64 * 1024;
inline constexpr quint8 kVersion = 2;
// An activation token longer than this is refused; real ones are short.
inline constexpr qsizetype kMaxTokenSize = 1024;

// What a later start asks of the first instance: come forward, and open
// `file` when it is given, or the submissions at `tablePaths` as one table.
struct ActivationRequest
{
    QString file;
    QByteArray activationToken;
    QByteArray ticket;
    QStringList tablePaths;

    // Whether the request asks for more than coming forward, and so needs a
    // ticket.
    bool asksToOpen() const { return !file.isEmpty() || !tablePaths.isEmpty(); }

    friend bool operator==(const ActivationRequest &, const ActivationRequest &) = default;
};

enum class AnswerStatus : quint8 { Accepted = 0, Refused = 1 };

// Splits a byte stream into frames. Bytes are appended as they arrive; a
// frame is taken out as soon as it is complete. Once the stream is refused
// (a length of zero or above kMaxPayload) it stays refused and keeps nothing.
class FrameReader
{
public:
    enum class Status { NeedMore, Complete, Refused };

    // Appends `bytes` and tells whether a whole frame is now waiting.
    Status append(QByteArrayView bytes);
    Status status() const { return m_status; }

    // The waiting frame's payload; the bytes after it stay for the next one.
    QByteArray takePayload();

    // How many more bytes the current frame may still need, so that a
    // reader never takes more from a socket than a frame can hold.
    qsizetype wanted() const;

private:
    void update();

    QByteArray m_buffer;
    Status m_status = Status::NeedMore;
};

// The frame that carries `payload` (which must not be empty or longer than
// kMaxPayload).
QByteArray frame(QByteArrayView payload);

// Whether a request may carry `token`: printable ASCII without blanks, at
// most kMaxTokenSize bytes.
bool isValidActivationToken(QByteArrayView token);

// Whether `name` may name a ticket: "handover-" and 32 lowercase hexadecimal
// digits, so that it names a file in the private folder and nothing else.
bool isValidTicketName(QByteArrayView name);
// A new ticket name, from the system's random numbers.
QByteArray newTicketName();

// The request's payload; one longer than kMaxPayload (a table of very many
// paths) cannot be sent.
QByteArray encodeRequest(const ActivationRequest &request);

// The request in a payload, or why it was refused.
struct DecodedRequest
{
    std::optional<ActivationRequest> request;
    QString problem;
};
DecodedRequest decodeRequest(QByteArrayView payload);

QByteArray encodeAnswer(AnswerStatus status);
std::optional<AnswerStatus> decodeAnswer(QByteArrayView payload);

} // namespace instanceprotocol

Q_DECLARE_METATYPE(instanceprotocol::ActivationRequest)
