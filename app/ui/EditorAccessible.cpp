/*
 * Presents a ByteTextEdit to assistive technology as one run of text, with offsets that skip the
 * separators the editor adds. Qt asks factory() for an interface, and the EditorInterface it gets
 * answers from the live widget and keeps no copy of the text. Offsets from a client pass through
 * positionOf() before they reach the document, and document positions go back through offsetOf().
 * Edits all meet in replaceText(), which drops them while the box is read-only.
 */
#include "EditorAccessible.h"

#include "ByteTextEdit.h"
#include "EditorText.h"

#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextCursor>

namespace editoraccessible {
namespace {

class EditorInterface : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface
{
public:
    explicit EditorInterface(ByteTextEdit *editor)
        : QAccessibleWidget(editor, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is an untyped pointer, so the cast has to pick the base asked for. The text
        // bases lie at different addresses within the object, and a plain `this` would be read as
        // the wrong one.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Asked of the widget at each query, so a box that is read-only during a load says so, and
        // `editable` is always the opposite.
        state.readOnly = editor()->isReadOnly();
        state.editable = !state.readOnly;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return text(0, characterCount());
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString &value) override
    {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, value);
            return;
        }
        // A new value is an edit like the others: a read-only box keeps its text, and marks in
        // `value` count as the user's characters.
        replaceText(0, characterCount(), value);
    }

    // Selection and caret.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = editor()->textCursor();
        // The editor has at most one selection, index 0. For another index, or with nothing
        // selected, both offsets stay 0.
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = offsetOf(cursor.selectionStart());
        *endOffset = offsetOf(cursor.selectionEnd());
    }
    int selectionCount() const override { return editor()->textCursor().hasSelection() ? 1 : 0; }
    // With one selection to hold, adding one replaces it.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = editor()->textCursor();
        // Moves the anchor to the caret, so the caret stays where it is.
        cursor.clearSelection();
        editor()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        // The start becomes the anchor and the end the caret, so offsets given as 5 and 2 put the
        // caret at 2.
        editor()->setTextCursor(cursorFor(startOffset, endOffset));
    }
    int cursorPosition() const override { return offsetOf(editor()->textCursor().position()); }
    void setCursorPosition(int position) override { editor()->setTextCursor(cursorFor(position, position)); }

    // Text.
    QString text(int startOffset, int endOffset) const override
    {
        return editortext::shownText(*editor()->document(), positionOf(startOffset), positionOf(endOffset));
    }
    int characterCount() const override { return editor()->offsets().characterCount(); }

    // Geometry.
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor = cursorFor(offset, offset);
        QRect rect = editor()->cursorRect(cursor);
        // At a block's end the next character would be the separator, so the rectangle keeps the
        // caret's own width.
        if (!cursor.atBlockEnd()) {
            cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            rect.setWidth(editor()->fontMetrics().horizontalAdvance(cursor.selectedText()));
        }
        // cursorRect() counts from the viewport, not from the widget with its frame, so the
        // viewport does the mapping to the screen.
        return QRect(editor()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = editor()->viewport()->mapFromGlobal(point);
        return offsetOf(editor()->cursorForPosition(local).position());
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // A plain text editor scrolls to its caret: the caret goes to the
        // start of the text, which comes into view.
        Q_UNUSED(endIndex);
        setCursorPosition(startIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        Q_UNUSED(offset);
        // Plain text has no formatting to tell: the whole text is one run without attributes.
        return QString();
    }

    // Edits, as the user makes them.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (editor()->isReadOnly())
            return;
        QTextCursor cursor = cursorFor(startOffset, endOffset);
        // Removing text brings in no marks, so the cursor can do it directly. New text must go
        // through insertAsUser(), or a typed U+2400 would later be read back as a zero byte.
        if (text.isEmpty())
            cursor.removeSelectedText();
        else
            editor()->insertAsUser(cursor, text);
    }

private:
    ByteTextEdit *editor() const { return static_cast<ByteTextEdit *>(widget()); }
    int offsetOf(int position) const { return editor()->offsets().offsetOf(position); }
    int positionOf(int offset) const { return editor()->offsets().positionOf(offset); }
    QTextCursor cursorFor(int anchorOffset, int positionOffset) const
    {
        QTextCursor cursor(editor()->document());
        // positionOf() clamps, so a stray offset lands at the nearest end of the text (-1 at 0);
        // setPosition() would refuse a position outside the document.
        cursor.setPosition(positionOf(anchorOffset));
        cursor.setPosition(positionOf(positionOffset), QTextCursor::KeepAnchor);
        return cursor;
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Qt tries the names of an object's base classes too, so other names must give null for its
    // own interfaces to serve them. Qt's accessibility cache owns the interface returned.
    if (className == QLatin1String("ByteTextEdit") && object && object->isWidgetType())
        return new EditorInterface(static_cast<ByteTextEdit *>(object));
    return nullptr;
}

} // namespace

void install()
{
    // The initialiser of a local static runs on the first call alone.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace editoraccessible
