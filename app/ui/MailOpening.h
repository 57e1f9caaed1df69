#pragma once

// What the main window does with a file that turns out to be a mail message
// or an mbox file: it reads it off the interface thread and finds the form
// attachments (mail::readMessages does the MIME work). One is shown in the
// editor; several go to the Submissions window, which is the caller's
// business.
//
// A mail without a form attachment, or a damaged one, throws MailFileError
// with a message that names the file.

#include "Error.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace mailopening {

// What opening a file as a mail came to.
struct Opening
{
    // False when the file is no mail: the caller opens it as form data.
    bool isMail = false;
    // The only attachment's transfer-decoded bytes; nothing when the user
    // cancelled the reading, or when there are several.
    std::optional<QByteArray> form;
    // The mail holds several form attachments.
    bool several = false;
    // The charset the only attachment's part declares, as written.
    std::string charset;
};

// Looks at the start of the file `path` only, and when it is a mail or an
// mbox file reads it in a thread of its own, so that the window keeps
// answering: after half a second a progress dialog ("MailProgress") offers
// Cancel, which changes nothing. Warns, naming the file, the mail and the
// attachment, when a sole attachment's transfer encoding was damaged and
// was decoded leniently.
// Throws FileOpenError for a file that cannot be read and MailFileError for
// a mail that is damaged, over a limit (MailLimits.h) or without a form
// attachment. `parent` owns the dialogs.
Opening openIfMail(QWidget *parent, const QString &path);

// The error for the mail at `path` that cannot be read for `reason`.
MailFileError cannotRead(const QString &path, const QString &reason);

} // namespace mailopening
