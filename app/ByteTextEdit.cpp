#include "ByteTextEdit.h"

#include "AtomicFile.h"
#include "Error.h"

#include <QDir>
#include <QMimeData>
#include <QUrl>
#include <QTextDocument>

ByteTextEdit::ByteTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
}

QByteArray ByteTextEdit::bytes() const
{
    // toRawText keeps no-break spaces and separators that toPlainText would
    // rewrite, so the bytes come back exactly.
    return textcodec::fromDisplay(document()->toRawText(), m_encoding);
}

void ByteTextEdit::setBytes(QByteArrayView bytes)
{
    m_encoding = textcodec::detect(bytes);
    setPlainText(textcodec::toDisplay(bytes, m_encoding));
}

void ByteTextEdit::loadFromFile(const QString &path)
{
    const ReadResult file = readWholeFile(path);
    if (file.error)
        throw FileOpenError(QStringLiteral("Cannot open file %1 (%2)")
                                .arg(QDir::toNativeSeparators(path), file.error->reason));
    setBytes(textcodec::normalizeLineBreaks(file.data));
}

void ByteTextEdit::saveToFile(const QString &path) const
{
    if (const auto error = writeFileAtomically(path, bytes()))
        throw FileCreateError(QStringLiteral("Cannot create file %1 (%2)")
                                  .arg(QDir::toNativeSeparators(path), error->reason));
}

QStringList localFiles(const QMimeData *source)
{
    QStringList paths;
    if (!source || !source->hasUrls())
        return paths;
    for (const QUrl &url : source->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

bool ByteTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return !localFiles(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void ByteTextEdit::insertFromMimeData(const QMimeData *source)
{
    const QStringList files = localFiles(source);
    if (!files.isEmpty()) {
        Q_EMIT filesDropped(files);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}
