/*
 * Asks the editor for a character that its encoding cannot hold, and puts the question only when
 * there is one, so an ordinary save goes through without a dialog. Nothing is converted or written
 * here: the caller acts on the returned encoding.
 */
#include "SaveEncoding.h"

#include "ByteTextEdit.h"
#include "Globals.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace saveencoding {

std::optional<textcodec::Encoding> choose(QWidget *parent, const ByteTextEdit &editor)
{
    const QString outside = editor.characterOutsideEncoding();
    if (outside.isEmpty())
        return editor.encoding();
    QMessageBox box(QMessageBox::Question, kApplicationTitle,
                    QCoreApplication::translate("SaveEncoding",
                                                "The text has characters that %1 cannot hold, such as “%2”.\n\n"
                                                "Save the whole text as UTF-8?")
                        .arg(textcodec::encodingName(editor.encoding()), outside),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("SaveEncodingQuestion"));
    // Yes saves everything the user sees; No saves nothing. Neither loses a
    // character.
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box counts as No, so only an explicit Yes changes the encoding.
    if (box.exec() != QMessageBox::Yes)
        return std::nullopt;
    return textcodec::Encoding::Utf8;
}

} // namespace saveencoding
