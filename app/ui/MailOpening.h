#pragma once

// What the main window does with a file that turns out to be a mail message
// or an mbox file: it finds the form attachments (mail::readMessages does the
// MIME work) and, when there are several, lets the user pick one from a list
// with the first preselected.
//
// It only chooses; decoding and showing the attachment is the window's. A
// mail without a form attachment, or a damaged one, throws MailFileError
// with a message that names the file.

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

namespace mailopening {

// True when `bytes` (a file's content) is a mail message or an mbox file
// rather than form data.
bool isMail(const QByteArray &bytes);

// The form attachment of the mail `bytes` read from `path` that the user
// wants to see, as its transfer-decoded bytes; nothing when the user
// cancelled the choice. `parent` owns the list shown for several attachments.
std::optional<QByteArray> chooseFormAttachment(QWidget *parent, const QString &path, const QByteArray &bytes);

} // namespace mailopening
