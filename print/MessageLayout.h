#pragma once

// The page layout of the Print command: the editor's text followed by a
// footer line, laid out character by character on preview pages at four
// times the editor's font size, on lines a fixed pitch apart, with a hard
// wrap near the right margin and a page break near the bottom margin.
//
// The layout knows nothing about widgets or painting: it drives a
// PageTarget, which the program backs with the print-preview component and
// its open page's canvas, and which tests back with a recorder. Turning the
// editor's bytes into characters is done here too: one printed character is
// one grapheme cluster of the text the editor shows (a letter with its
// combining accents is one character, measured and drawn whole); starting the document,
// zooming and showing the dialog are left to the command that calls it.

#include "TextCodec.h"

#include <QByteArrayView>

#include <string>
#include <string_view>

class WorkProgress;

namespace pagelayout {

// A rectangle in page units; right and bottom lie just outside it.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect &, const Rect &) = default;
};

// What the layout uses of the preview component, of its open page's canvas
// and of the dialog's page selector.
class PageTarget
{
public:
    virtual ~PageTarget() = default;

    virtual Rect marginRect() const = 0;
    virtual int marginLeft() const = 0;
    virtual int marginRight() const = 0;
    virtual int marginBottom() const = 0;

    // Closes the open page and opens a fresh one, whose canvas starts with
    // the component's font.
    virtual void newPage() = 0;

    // The open page canvas's font: its size in points (written) and its
    // height in page units (read, negative for a character height).
    virtual void setFontSize(int points) = 0;
    virtual int fontHeight() const = 0;

    // Fills `clip` with the canvas brush and draws `character` (one grapheme
    // cluster) with the top left corner of its cell at (x, y), clipped to `clip`.
    virtual void textRect(const Rect &clip, int x, int y, std::u32string_view character) = 0;
    // The advance width of `character` in page units with the current font.
    virtual int textWidth(std::u32string_view character) = 0;

    // The page selector: emptied once, then one entry per page.
    virtual void clearPageEntries() = 0;
    virtual void addPageEntry(int pageNumber) = 0;
};

// The footer's parts after its two line breaks.
inline constexpr std::u32string_view kFooterSignature = U"Printed by Formwren";
inline constexpr std::u32string_view kFooterWebAddress = U"formwren.example.org";
inline constexpr std::u32string_view kFooterCopyright = U"\u00A9 2026 Formwren developers";

// The print text: the code points of the document's bytes under the
// document's encoding, as the editor shows them, followed by the footer. The
// encoding is the document's, never guessed again from the bytes: an edit
// may have made a Windows-1252 text valid UTF-8.
std::u32string printText(QByteArrayView editorText, textcodec::Encoding encoding);

// A font size in whole points from a character height in pixels at
// `pixelsPerInch`, halves rounded upwards (11 pixels at 96 give 8).
int pointsFromPixels(int pixelHeight, int pixelsPerInch);

// The distance between two line tops for a character height `height`:
// 1.2 times the height with the fraction dropped, one less when that
// product is a whole number (43 gives 51, 45 gives 53).
int pitchFor(int height);

// Lays `text` out on the target's pages, the open one first, at
// 4 * `editorPoints` points. Returns the number of pages drawn on, or 0
// when `progress` asked to stop; the target then holds part of the text.
// `progress`, when given, counts the characters of `text`.
int layOutMessage(PageTarget &target, std::u32string_view text, int editorPoints, WorkProgress *progress = nullptr);

} // namespace pagelayout
