#pragma once

// Vector pages as a compact display list of our own.
//
// TPageCanvas is the canvas of an open page: it keeps a font and a brush and
// records clipped text output; RecordedPage is the closed page, a byte string
// of drawing operations that plays back onto any QPainter whose coordinates
// are page units (the sheet on screen at any zoom, a PDF page, a printer).
// Preview and printing both draw from these pages.
//
// Each text operation is stored relative to the one before it (pen movement,
// same line, same clip rectangle), so a character laid out on a line costs
// about three bytes. Playback joins the characters of a line into glyph runs
// and clips only the glyphs whose ink would reach outside the part of the
// line that stays theirs; the picture is the same as drawing every operation
// on its own.

#include "PageFaces.h"

#include <QColor>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class QPainter;
class QRectF;

// A rectangle in page units; right and bottom lie just outside it.
struct PageRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

enum class BrushStyle : std::uint8_t { Solid, Clear };

struct PageBrush
{
    BrushStyle style = BrushStyle::Solid;
    QRgb color = qRgb(255, 255, 255);
    friend bool operator==(const PageBrush &, const PageBrush &) = default;
};

class RecordedPage
{
public:
    RecordedPage() = default;
    RecordedPage(std::vector<std::uint8_t> operations, std::shared_ptr<PageFaceTable> faces);

    // Draws the page in page units. Lines that do not meet `visible` (in
    // page units) are skipped; an empty `visible` draws everything.
    void play(QPainter &painter, const QRectF &visible) const;

    // Bytes held by this page's operations.
    std::size_t storageBytes() const { return m_operations.capacity(); }
    bool isEmpty() const { return m_operations.empty(); }

private:
    std::vector<std::uint8_t> m_operations;
    std::shared_ptr<PageFaceTable> m_faces;
};

class TPageCanvas
{
public:
    // A fresh canvas with `font`, the default black pen and solid white
    // brush. `pixelsPerInch` is the screen's logical resolution, which
    // turns a font size in points into a height in page units.
    TPageCanvas(std::shared_ptr<PageFaceTable> faces, const PageFontSpec &font, int pixelsPerInch);

    const PageFontSpec &Font() const { return m_font; }
    void setFont(const PageFontSpec &font) { m_font = font; }
    // Size in points: setting it sets the height to -(size * ppi / 72),
    // rounded half away from zero.
    void setFontSize(int points);
    int fontSize() const;
    void setFontHeight(int height) { m_font.height = height; }
    int fontHeight() const { return m_font.height; }

    const PageBrush &Brush() const { return m_brush; }
    void setBrush(const PageBrush &brush) { m_brush = brush; }

    // Fills `clip` with the brush (unless it is clear) and draws `text` with
    // the top-left corner of its first cell at (x, y), clipped to `clip`.
    void TextRect(const PageRect &clip, int x, int y, std::u32string_view text);
    // The advance width of `text` in page units with the current font.
    int TextWidth(std::u32string_view text);

    // Hands the recorded operations over as a page. A canvas is closed once.
    RecordedPage close();

private:
    void selectFace();

    std::shared_ptr<PageFaceTable> m_faces;
    PageFontSpec m_font;
    int m_pixelsPerInch;
    PageBrush m_brush;
    std::vector<std::uint8_t> m_operations;

    // What the last operation left, for the relative encoding.
    int m_face = -1;
    PageFontSpec m_faceSpec;
    PageBrush m_recordedBrush;
    int m_x = 0;
    int m_y = 0;
    int m_right = 0;
    int m_height = 0;

    // The face that TextWidth measured with last.
    int m_measureFace = -1;
    PageFontSpec m_measureSpec;
};
