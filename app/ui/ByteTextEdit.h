#pragma once

// The plain-text editor box of the main window. It holds the program's
// document as bytes: what the commands put in is what they read back, byte
// for byte, whatever the code page (see textcodec for how bytes are shown and
// EditorText for how the document is read).
//
// Loading a file turns every line break into CR LF, as a text box does when
// it reads a text file; saving writes the bytes atomically, in the one
// encoding the text is shown in. Every read of the text (saving, copying,
// dragging, the accessible text) leaves out the block separators the editor
// adds to long paragraphs. Failures throw the program's errors with the
// messages the user sees.

#include "DisplaySlices.h"
#include "EditorText.h"
#include "Error.h"
#include "TextCodec.h"

#include <QByteArray>
#include <QList>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>
#include <QTimer>

#include <memory>
#include <optional>

class QMimeData;
class WorkProgress;

class ByteTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ByteTextEdit(QWidget *parent = nullptr);
    ~ByteTextEdit() override;

    // The document's bytes and the one encoding they are in.
    struct EncodedText
    {
        QByteArray bytes;
        textcodec::Encoding encoding = textcodec::Encoding::Utf8;
    };
    // The whole text as bytes, lines ending with CR LF, in one encoding: the
    // one it is shown in when every character has bytes in it, else UTF-8
    // throughout. What the program's own reads of the text (decoding it
    // again, printing) take; the encoding goes with the bytes, since bytes
    // alone may read differently (an edit can make a Windows-1252 text
    // valid UTF-8).
    EncodedText encodedText() const;
    // The bytes of encodedText().
    QByteArray bytes() const { return encodedText().bytes; }
    // The whole text as bytes under `encoding`, or nothing when a character
    // has no bytes in it.
    std::optional<QByteArray> bytes(textcodec::Encoding encoding) const;
    // The first character that encoding() has no bytes for, or an empty
    // string when every character fits.
    QString characterOutsideEncoding() const;
    bool fitsEncoding() const { return characterOutsideEncoding().isEmpty(); }
    // Replaces the whole text.
    void setBytes(QByteArrayView bytes);
    // Empties the box, as Clear does: the text goes, with its undo history,
    // and the memory it held is given back to the system.
    void clearText();

    // The bytes that loading `path` puts in the box: the file's, with every
    // line break turned into CR LF. Throws FileOpenError ("Cannot open file
    // %s (reason)") when it cannot be read, or when it is larger than the
    // window shows as `kind` (ShownLimits.h), then without reading it.
    static QByteArray readTextFile(const QString &path, DisplaySlices::Source kind);
    // The error "Cannot open file %s (reason)" for `path`.
    static FileOpenError cannotOpen(const QString &path, const QString &reason);
    // Replaces the whole text with the file's, as beginLoad() does; throws
    // FileOpenError ("Cannot open file %s (reason)") and leaves the text
    // alone when it cannot be read or is over the window's limits.
    void loadFromFile(const QString &path);

    // Starts replacing the whole text with `slices`. The first screen goes in
    // at once, and a short text is complete before this returns; a long one
    // follows slice by slice from the event loop, a few milliseconds at a
    // time, so the window keeps painting and scrolling. Until the load ends
    // the box is read-only. A completed load leaves the text unmodified with
    // an empty undo history; cancelLoad() puts back the text that was there
    // before, with its modified flag and undo history.
    void beginLoad(std::unique_ptr<DisplaySlices> slices);
    bool isLoading() const { return m_load != nullptr; }
    void cancelLoad();
    // Writes the whole text to `path` in encoding(); throws FileCreateError
    // ("Cannot create file %s") and leaves any existing file as it was,
    // also when a character has no bytes in that encoding.
    void saveToFile(const QString &path);
    // The same in `encoding`, which the text is in from then on.
    void saveToFile(const QString &path, textcodec::Encoding encoding);
    // The same, telling `progress` how far the text has been read; a save
    // that `progress` stops writes nothing and returns false.
    bool saveToFile(const QString &path, textcodec::Encoding encoding, WorkProgress *progress);

    textcodec::Encoding encoding() const { return m_encoding; }
    // What was said of the encoding of the text loaded last: the charset of
    // its mail part, the user's choice.
    const DisplaySlices::Declared &declaredEncoding() const { return m_declared; }

    // Finds `text` from the caret on and selects it, as QPlainTextEdit::find
    // does, but in the text as it reads: a match may cross the separators of
    // the editor's own (see EditorText.h). Hides the text box's own find().
    bool find(const QString &text, QTextDocument::FindFlags flags = {});

    // Offsets of the text as it reads against positions in the document.
    const editortext::OffsetMap &offsets() const;
    // Inserts `text` at `cursor` (over its selection) as the user's: the marks
    // in it are characters of the text, not the program's marks for bytes,
    // except at the offsets `programMarks` lists. One step of undo. Typing,
    // input methods, pasting, dropping and the accessible text's edits all
    // insert this way.
    void insertAsUser(QTextCursor &cursor, const QString &text, const QList<qint32> &programMarks = {});

Q_SIGNALS:
    // Local files were dropped on the box. They are never inserted as text
    // (their addresses would be); the window decides how to open them.
    void filesDropped(const QStringList &paths);
    // A load begins, before any of `slices` is shown (and after a load
    // under way ended).
    void loadBegan(const DisplaySlices &slices);
    // How far a load has come, in bytes of its source.
    void loadProgress(qint64 done, qint64 total);
    // A load ended: complete, or cancelled with the old text back.
    void loadEnded(bool completed);

protected:
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // The whole text under `encoding`, or nothing when a character has no
    // bytes in it or `progress` stopped the reading (then `stopped` is set).
    std::optional<QByteArray> collectBytes(textcodec::Encoding encoding, WorkProgress *progress, bool &stopped) const;
    struct Load;
    void appendSlice();
    void loadSome();
    void endLoad(bool completed);
    void watch(QTextDocument *document);
    // An empty document laid out as the one shown.
    QTextDocument *freshDocument();
    void forgetOffsets() { m_offsets.reset(); }
    bool insertTyped(QKeyEvent *event);
    bool deleteAcrossContinuation(QKeyEvent *event);
    void moveAcrossContinuation(QKeyEvent *event);
    // True when `position` is at a separator of the editor's own with a
    // letter or digit on both sides.
    bool insideWordAtContinuation(int position) const;

    textcodec::Encoding m_encoding = textcodec::Encoding::Utf8;
    DisplaySlices::Declared m_declared;
    std::unique_ptr<Load> m_load;
    QTimer m_loadTimer;
    mutable std::optional<editortext::OffsetMap> m_offsets;
};
