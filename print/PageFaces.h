#pragma once

// The fonts of a recorded document. A page canvas names its font by a
// PageFontSpec; the document's PageFaceTable turns each distinct description into a
// PageFace, which knows, for every character drawn with it, which glyph of
// which font shows it and how far it advances. Pages keep only small face
// numbers and code points, so that the glyph work is done once per
// character kind, not once per character drawn.
//
// Sizes are in page units: a face with a character height of 43 units draws
// its em 43 units tall on the page, whatever the device. Glyphs missing from
// the named font are taken from a fallback font, as text drawing does.
//
// Text is drawn by grapheme clusters (see GraphemeClusters.h): a cluster of
// one code point is one cached glyph; a longer one (a letter with combining
// accents) is shaped as a whole, once, into glyphs placed relative to the
// pen, so that its accents sit on its letter.

#include <QColor>
#include <QFont>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include "GraphemeClusters.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <memory>
#include <unordered_map>
#include <vector>

// A canvas font as the program sets it.
struct PageFontSpec
{
    QString name = QStringLiteral("Arial");
    // Negative: the character (em) height; positive: the cell height
    // (ascent plus descent); zero: the em of the default 20-point size.
    int height = -28;
    bool bold = false;
    bool italic = false;
    QRgb color = qRgb(0, 0, 0);
    friend bool operator==(const PageFontSpec &, const PageFontSpec &) = default;
};

// One character of a face: where its glyph comes from, its advance and its
// ink relative to the pen on the baseline.
struct PageGlyph
{
    quint32 glyph = 0;
    quint16 font = 0; // index into PageFace::rawFont
    float advance = 0;
    QRectF ink;
};

// One glyph of a shaped cluster, placed relative to the pen on the baseline.
struct PagePlacedGlyph
{
    quint32 glyph = 0;
    quint16 font = 0;
    QPointF offset;
    QRectF ink;
};

struct PageCluster
{
    std::vector<PagePlacedGlyph> glyphs;
    float advance = 0;
};

class PageFace
{
public:
    explicit PageFace(const PageFontSpec &description);

    const PageFontSpec &description() const { return m_description; }
    // The distance from a cell's top to the baseline, in page units.
    qreal ascent() const { return m_ascent; }
    const QRawFont &rawFont(int index) const { return m_rawFonts[std::size_t(index)]; }

    const PageGlyph &glyph(char32_t character);
    // A cluster of more than one code point, shaped on first use.
    const PageCluster &cluster(std::u32string_view characters);

    // Calls place(font, glyph, position, ink) for every glyph that shows
    // `text`, cluster by cluster from `pen` on the baseline, positions and
    // ink relative to that pen; returns the pen after the text.
    template <typename Place>
    qreal layOut(std::u32string_view text, qreal pen, Place &&place);

private:
    PageGlyph resolve(char32_t character);
    PageCluster shape(std::u32string_view characters);
    quint16 fontIndex(const QRawFont &font);

    static constexpr int kBlockBits = 8;
    using Block = std::array<PageGlyph, 1 << kBlockBits>;
    struct CachedBlock
    {
        Block glyphs;
        std::array<bool, 1 << kBlockBits> known{};
    };

    PageFontSpec m_description;
    QFont m_font;
    qreal m_em = 0;
    qreal m_ascent = 0;
    std::vector<QRawFont> m_rawFonts;
    std::vector<std::unique_ptr<CachedBlock>> m_blocks;
    std::map<std::u32string, PageCluster, std::less<>> m_clusters;
};

template <typename Place>
qreal PageFace::layOut(std::u32string_view text, qreal pen, Place &&place)
{
    pagelayout::forEachGraphemeCluster(text, [this, &pen, &place](std::u32string_view characters) {
        if (characters.size() == 1) {
            const PageGlyph &one = glyph(characters.front());
            place(one.font, one.glyph, QPointF(pen, 0), one.ink);
            pen += one.advance;
            return;
        }
        const PageCluster &shaped = cluster(characters);
        for (const PagePlacedGlyph &placed : shaped.glyphs)
            place(placed.font, placed.glyph, QPointF(pen, 0) + placed.offset, placed.ink);
        pen += shaped.advance;
    });
    return pen;
}

// The faces of one document, shared by its pages.
class PageFaceTable
{
public:
    // The number of the face for `description`, made on first use.
    int faceFor(const PageFontSpec &description);
    PageFace &face(int number) { return *m_faces[std::size_t(number)]; }
    int count() const { return int(m_faces.size()); }

private:
    std::vector<std::unique_ptr<PageFace>> m_faces;
};
