#include "MailOpening.h"

#include "Error.h"
#include "MailReader.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace mailopening {
namespace {

std::string_view viewOf(const QByteArray &bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

QString fromUtf8(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

struct Choice
{
    QString label;
    QByteArray data;
};

// How one attachment is named in the list: its file name, and for a file of
// several mails which mail it is in, who sent it and when.
QString describe(const mail::Message &message, const mail::FormAttachment &attachment, bool severalMessages)
{
    QString label = attachment.fileName.empty() ? QStringLiteral("(form data without a name)")
                                                : fromUtf8(attachment.fileName);
    if (!severalMessages)
        return label;
    QStringList about;
    if (!message.from.empty())
        about << fromUtf8(message.from);
    if (!message.date.empty())
        about << fromUtf8(message.date);
    label = QStringLiteral("message %1: %2").arg(message.number).arg(label);
    if (!about.isEmpty())
        label += QStringLiteral(" (") + about.join(QStringLiteral(", ")) + QLatin1Char(')');
    return label;
}

// Shows the list and returns the chosen entry, or -1 for Cancel.
int pick(QWidget *parent, const QString &path, const QList<Choice> &choices)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("AttachmentPicker"));
    dialog.setWindowTitle(QStringLiteral("Choose a form attachment"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(QStringLiteral("%1 holds %2 form attachments. Which one should be shown?")
                                 .arg(QDir::toNativeSeparators(path))
                                 .arg(choices.size()),
                             &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("AttachmentList"));
    list->setAccessibleName(QStringLiteral("Form attachments"));
    for (const Choice &choice : choices)
        list->addItem(choice.label);
    list->setCurrentRow(0);
    label->setBuddy(list);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    list->setFocus();
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return -1;
    return list->currentRow();
}

} // namespace

bool isMail(const QByteArray &bytes) { return mail::recognise(viewOf(bytes)) != mail::Content::FormData; }

std::optional<QByteArray> chooseFormAttachment(QWidget *parent, const QString &path, const QByteArray &bytes)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    const mail::Content content = mail::recognise(viewOf(bytes));
    std::vector<mail::Message> messages;
    try {
        messages = mail::readMessages(viewOf(bytes), content);
    } catch (const mail::MailError &error) {
        throw MailFileError(
            QStringLiteral("Cannot read the mail %1 (%2)").arg(shownPath, QString::fromUtf8(error.what())));
    }

    QList<Choice> choices;
    for (const mail::Message &message : messages) {
        // A damaged mail may hold a cut attachment: showing it as if it were
        // whole would mislead, so the file is refused with the reason.
        if (!message.damage.empty()) {
            const QString reason = fromUtf8(message.damage);
            const QString where = content == mail::Content::Mbox
                ? QStringLiteral("message %1: %2").arg(message.number).arg(reason)
                : reason;
            throw MailFileError(QStringLiteral("Cannot read the mail %1 (%2)").arg(shownPath, where));
        }
        for (const mail::FormAttachment &attachment : message.attachments)
            choices.append({describe(message, attachment, content == mail::Content::Mbox),
                            QByteArray(attachment.data.data(), qsizetype(attachment.data.size()))});
    }
    if (choices.isEmpty())
        throw MailFileError(QStringLiteral("The mail %1 has no form attachment").arg(shownPath));
    if (choices.size() == 1)
        return choices.constFirst().data;
    const int chosen = pick(parent, path, choices);
    if (chosen < 0)
        return std::nullopt;
    return choices.at(chosen).data;
}

} // namespace mailopening
