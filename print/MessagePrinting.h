#pragma once

// The Print command's work on the preview dialog: a fresh document in the
// dialog's preview component, the zoom at 50 in both places, the editor's
// text and the footer laid out on the pages, the page selector filled and
// its first entry selected. Showing the dialog is left to the command.

#include <QByteArrayView>

class TForm2;

// Records `editorText` at four times `editorPoints` on `dialog`'s pages.
// Throws OutOfMemoryError when a page cannot be made.
void RecordMessage(TForm2 &dialog, QByteArrayView editorText, int editorPoints);
