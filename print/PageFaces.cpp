#include "PageFaces.h"

#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>

namespace {

// The em of a description whose height is given as a cell height: the cell is the
// font's ascent plus descent.
qreal emFromCellHeight(const QRawFont &font, int cellHeight)
{
    const qreal cell = font.ascent() + font.descent();
    return cell > 0 ? cellHeight * font.pixelSize() / cell : cellHeight;
}

constexpr qreal kDefaultEm = 27; // 20 points at 96 pixels per inch

} // namespace

PageFace::PageFace(const PageFontSpec &description)
    : m_description(description)
{
    m_font = QFont(description.name);
    m_font.setWeight(description.bold ? QFont::Bold : QFont::Normal);
    m_font.setItalic(description.italic);
    m_font.setHintingPreference(QFont::PreferNoHinting);
    m_font.setKerning(false);
    m_font.setPixelSize(100);
    QRawFont primary = QRawFont::fromFont(m_font);
    if (description.height < 0)
        m_em = -description.height;
    else if (description.height > 0)
        m_em = emFromCellHeight(primary, description.height);
    else
        m_em = kDefaultEm;
    primary.setPixelSize(m_em);
    m_ascent = primary.ascent();
    m_font.setPixelSize(qMax(1, qRound(m_em)));
    m_rawFonts.push_back(primary);
}

const PageGlyph &PageFace::glyph(char32_t character)
{
    const std::size_t blockIndex = character >> kBlockBits;
    const std::size_t slot = character & ((1u << kBlockBits) - 1);
    if (blockIndex >= m_blocks.size())
        m_blocks.resize(blockIndex + 1);
    auto &block = m_blocks[blockIndex];
    if (!block)
        block = std::make_unique<CachedBlock>();
    if (!block->known[slot]) {
        block->glyphs[slot] = resolve(character);
        block->known[slot] = true;
    }
    return block->glyphs[slot];
}

PageGlyph PageFace::resolve(char32_t character)
{
    PageGlyph result;
    const QRawFont &primary = m_rawFonts.front();
    QRawFont font = primary;
    quint32 glyphIndex = 0;
    const QString text = QString::fromUcs4(&character, 1);
    if (primary.supportsCharacter(uint(character))) {
        const QList<quint32> glyphs = primary.glyphIndexesForString(text);
        glyphIndex = glyphs.isEmpty() ? 0 : glyphs.front();
    } else {
        // Let text layout pick a font that has the character.
        QTextLayout layout(text, m_font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (!runs.isEmpty() && !runs.front().glyphIndexes().isEmpty()) {
            font = runs.front().rawFont();
            font.setPixelSize(m_em);
            glyphIndex = runs.front().glyphIndexes().front();
        }
    }
    result.glyph = glyphIndex;
    result.font = fontIndex(font);
    const QList<quint32> one{glyphIndex};
    const QList<QPointF> advances = font.advancesForGlyphIndexes(one, QRawFont::UseDesignMetrics);
    result.advance = advances.isEmpty() ? 0.0f : float(advances.front().x());
    result.ink = font.boundingRect(glyphIndex);
    return result;
}

const PageCluster &PageFace::cluster(std::u32string_view characters)
{
    if (const auto known = m_clusters.find(characters); known != m_clusters.end())
        return known->second;
    return m_clusters.emplace(std::u32string(characters), shape(characters)).first->second;
}

PageCluster PageFace::shape(std::u32string_view characters)
{
    // A letter and accents that Unicode composes into one character (e and
    // a combining acute into \u00E9) are drawn with that character's glyph,
    // as the font's designer drew it. Anything else is shaped by text
    // layout, as text drawing would, taking glyphs the font lacks from a
    // fallback font.
    PageCluster result;
    const QString composed =
        QString::fromUcs4(characters.data(), qsizetype(characters.size())).normalized(QString::NormalizationForm_C);
    const QList<uint> codePoints = composed.toUcs4();
    if (codePoints.size() == 1 && m_rawFonts.front().supportsCharacter(codePoints.front())) {
        const PageGlyph &one = glyph(char32_t(codePoints.front()));
        result.glyphs.push_back({one.glyph, one.font, QPointF(), one.ink});
        result.advance = one.advance;
        return result;
    }
    QTextLayout layout(composed, m_font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The layout works at a whole pixel size; the face's em may be finer.
    const qreal scale = m_em / m_font.pixelSize();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        QRawFont font = run.rawFont();
        font.setPixelSize(m_em);
        const quint16 index = fontIndex(font);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QPointF offset(positions[i].x() * scale, (positions[i].y() - line.ascent()) * scale);
            result.glyphs.push_back({glyphs[i], index, offset, font.boundingRect(glyphs[i])});
        }
    }
    result.advance = float(line.horizontalAdvance() * scale);
    return result;
}

quint16 PageFace::fontIndex(const QRawFont &font)
{
    // Raw fonts made from the same file compare equal only by their names.
    for (std::size_t i = 0; i < m_rawFonts.size(); ++i) {
        const QRawFont &known = m_rawFonts[i];
        if (known.familyName() == font.familyName() && known.styleName() == font.styleName()
            && known.pixelSize() == font.pixelSize())
            return quint16(i);
    }
    m_rawFonts.push_back(font);
    return quint16(m_rawFonts.size() - 1);
}

int PageFaceTable::faceFor(const PageFontSpec &description)
{
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        if (m_faces[i]->description() == description)
            return int(i);
    }
    m_faces.push_back(std::make_unique<PageFace>(description));
    return int(m_faces.size() - 1);
}
