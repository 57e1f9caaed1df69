/*
 * Records clipped text output as bytes and plays those bytes back onto a painter.
 * TPageCanvas::TextRect writes a face or brush change only when the next text needs it, then a
 * flag byte and the values that the flags leave open; close hands the bytes over as a
 * RecordedPage. Its play reads them through Reader, keeps the same running position, right edge
 * and height as the canvas did, and gives each text to a LineRun, which draws a stretch of line in
 * one go. Writing and reading must change together, because nothing in the bytes allows a reader
 * that is out of step to recover.
 */
#include "PageRecording.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRectF>

#include <cstdlib>
#include <string>
#include <map>
#include <utility>

namespace {

// Operation bytes. A byte below 0x80 is a text operation whose low bits say
// which of its fields repeat what the previous text operation had.
enum : std::uint8_t {
    // The first two flags compare the clip with the operation's own x and y, not with the
    // operation before it.
    kClipLeftAtX = 0x01,
    kClipTopAtY = 0x02,
    kSameRight = 0x04,
    kSameHeight = 0x08,
    kSameY = 0x10,
    kOneCharacter = 0x20,
    // From here on the bytes are whole codes, not flags: this one is followed by a face number,
    // the next by a style byte and a colour.
    kSelectFace = 0x80,
    kSelectBrush = 0x81,
};

// Seven bits go into a byte, lowest first, and a set high bit says that more follow: 300 becomes
// 0xAC 0x02.
void putUnsigned(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    while (value >= 0x80) {
        out.push_back(std::uint8_t(value | 0x80));
        value >>= 7;
    }
    out.push_back(std::uint8_t(value));
}

// Folds the sign into the lowest bit so that small moves either way stay short: 0, -1, 1, -2
// become 0, 1, 2, 3. Differences from -64 to 63 therefore take one byte.
void putSigned(std::vector<std::uint8_t> &out, int value)
{
    putUnsigned(out, (std::uint32_t(value) << 1) ^ std::uint32_t(value >> 31));
}

// Walks over the bytes without owning them, so the vector must outlive the reader and stay
// unchanged. The end is tested only between operations, so the bytes must hold whole operations.
class Reader
{
public:
    explicit Reader(const std::vector<std::uint8_t> &bytes)
        : m_p(bytes.data())
        , m_end(bytes.data() + bytes.size())
    {}
    bool atEnd() const { return m_p == m_end; }
    std::uint8_t byte() { return *m_p++; }
    std::uint32_t getUnsigned()
    {
        std::uint32_t value = 0;
        int shift = 0;
        std::uint8_t b;
        do {
            b = *m_p++;
            value |= std::uint32_t(b & 0x7F) << shift;
            shift += 7;
        } while (b & 0x80);
        return value;
    }
    int getSigned()
    {
        const std::uint32_t raw = getUnsigned();
        // Undoes putSigned: 5 gives 2 with the low bit set, and 2 ^ -1 is -3.
        return int(raw >> 1) ^ -int(raw & 1);
    }

private:
    const std::uint8_t *m_p;
    const std::uint8_t *m_end;
};

// One text operation met during playback.
struct TextOperation
{
    PageRect clip;
    int x = 0;
    int y = 0;
    // A range in the characters of the LineRun, filled in by LineRun::add; play leaves both at
    // zero.
    std::size_t firstCharacter = 0;
    std::size_t characterCount = 0;
};

// Consecutive text operations on one line band, drawn left to right with the
// same face and brush. Drawing them one by one fills the band from each
// operation's clip left to the right edge and draws its glyphs clipped to
// that; so each operation's glyphs stay visible exactly from its own clip
// left up to the next operation's clip left (to the right edge when the brush
// is clear). The run fills the band once and clips only glyphs whose ink
// leaves that part.
class LineRun
{
public:
    explicit LineRun(PageFaceTable &faces)
        : m_faces(faces)
    {}

    // The clip left must strictly grow, since each part of the line ends where the next
    // operation's clip begins. An empty run accepts nothing, which makes play call start before
    // the first add.
    bool accepts(const TextOperation &op, int face, const PageBrush &brush) const
    {
        if (m_operations.empty())
            return false;
        const TextOperation &last = m_operations.back();
        return face == m_face && brush == m_brush && op.clip.top == last.clip.top && op.clip.bottom == last.clip.bottom
            && op.clip.right == last.clip.right && op.clip.left > last.clip.left;
    }

    // Call this only on a flushed run: the face and brush apply to every operation it holds.
    void start(int face, const PageBrush &brush)
    {
        m_face = face;
        m_brush = brush;
    }

    void add(const TextOperation &op, std::u32string_view text)
    {
        TextOperation stored = op;
        // An index is kept rather than a view, because m_characters may move in memory as later
        // texts are appended.
        stored.firstCharacter = m_characters.size();
        stored.characterCount = text.size();
        m_characters.insert(m_characters.end(), text.begin(), text.end());
        m_operations.push_back(stored);
    }

    void flush(QPainter &painter, const QRectF &visible)
    {
        if (m_operations.empty())
            return;
        const TextOperation &first = m_operations.front();
        const QRectF band(first.clip.left, first.clip.top, first.clip.right - first.clip.left,
                          first.clip.bottom - first.clip.top);
        if ((visible.isEmpty() || band.intersects(visible)) && band.width() > 0 && band.height() > 0)
            draw(painter, band);
        // A run that was skipped as not visible is dropped as well, so that its texts cannot end
        // up in the next run.
        m_operations.clear();
        m_characters.clear();
    }

private:
    void draw(QPainter &painter, const QRectF &band)
    {
        if (m_brush.style == BrushStyle::Solid)
            painter.fillRect(band, QColor::fromRgb(m_brush.color));
        PageFace &face = m_faces.face(m_face);
        const qreal ascent = face.ascent();
        for (std::size_t k = 0; k < m_operations.size(); ++k) {
            const TextOperation &op = m_operations[k];
            // With a clear brush nothing later erases this operation's glyphs.
            const bool erasedLater = m_brush.style == BrushStyle::Solid && k + 1 < m_operations.size();
            // With a solid brush, clip lefts of 100 and 120 and a right edge of 500, the first
            // text keeps 100 to 120 and the second 120 to 500.
            const qreal regionRight = erasedLater ? m_operations[k + 1].clip.left : band.right();
            const QRectF region(op.clip.left, band.top(), regionRight - op.clip.left, band.height());
            if (region.width() <= 0)
                continue;
            // The y of an operation is the top of its cell, while glyphs are placed from the
            // baseline.
            const qreal baseline = op.y + ascent;
            bool inside = true;
            // Glyphs before this index come from earlier operations that fit their parts; they
            // wait for the joint drawing after the loop and must not be drawn under this
            // operation's clip.
            const std::size_t batchStart = m_pending.size();
            face.layOut(std::u32string_view(m_characters).substr(op.firstCharacter, op.characterCount), op.x,
                        [&](quint16 font, quint32 glyph, QPointF position, const QRectF &glyphInk) {
                            const QPointF at(position.x(), baseline + position.y());
                            const QRectF ink = glyphInk.translated(at);
                            // Glyphs without ink, such as a space, cannot reach outside and so do
                            // not force a clip.
                            if (!ink.isEmpty() && !region.contains(ink))
                                inside = false;
                            m_pending.push_back({font, glyph, at});
                        });
            if (inside)
                continue;
            // Glyphs that reach outside their part of the line are drawn on
            // their own, clipped to it.
            painter.save();
            // Intersecting keeps any clip the caller has already set on the painter.
            painter.setClipRect(region, Qt::IntersectClip);
            drawGlyphs(painter, face, batchStart);
            painter.restore();
            m_pending.resize(batchStart);
        }
        drawGlyphs(painter, face, 0);
    }

    struct PendingGlyph
    {
        quint16 font;
        quint32 glyph;
        QPointF position;
    };

    // Draws the pending glyphs from index `from` on and removes them, leaving the earlier ones
    // waiting.
    void drawGlyphs(QPainter &painter, PageFace &face, std::size_t from)
    {
        if (m_pending.size() <= from)
            return;
        painter.setPen(QColor::fromRgb(face.description().color));
        // A glyph run has a single raw font, so glyphs taken from fallback fonts need runs of
        // their own.
        std::map<quint16, std::pair<QList<quint32>, QList<QPointF>>> byFont;
        for (std::size_t i = from; i < m_pending.size(); ++i) {
            auto &[glyphs, positions] = byFont[m_pending[i].font];
            glyphs.push_back(m_pending[i].glyph);
            positions.push_back(m_pending[i].position);
        }
        for (auto &[font, lists] : byFont) {
            QGlyphRun run;
            run.setRawFont(face.rawFont(font));
            run.setGlyphIndexes(lists.first);
            run.setPositions(lists.second);
            painter.drawGlyphRun(QPointF(0, 0), run);
        }
        m_pending.resize(from);
    }

    PageFaceTable &m_faces;
    int m_face = -1;
    PageBrush m_brush;
    std::vector<TextOperation> m_operations;
    std::u32string m_characters;
    std::vector<PendingGlyph> m_pending;
};

} // namespace

// The face numbers in the operations are indexes into `faces`, so it must be the table the canvas
// recorded with; sharing it keeps it alive as long as the page.
RecordedPage::RecordedPage(std::vector<std::uint8_t> operations, std::shared_ptr<PageFaceTable> faces)
    : m_operations(std::move(operations))
    , m_faces(std::move(faces))
{}

void RecordedPage::play(QPainter &painter, const QRectF &visible) const
{
    // A default-made page has no face table, so it must return before the table is dereferenced
    // below.
    if (m_operations.empty())
        return;
    Reader in(m_operations);
    LineRun run(*m_faces);
    int face = -1;
    // The brush and the four numbers below must start with the same values as in a fresh
    // TPageCanvas, because the first operation is stored relative to them.
    PageBrush brush;
    int x = 0;
    int y = 0;
    int right = 0;
    int height = 0;
    std::u32string text;
    while (!in.atEnd()) {
        const std::uint8_t code = in.byte();
        if (code == kSelectFace) {
            face = int(in.getUnsigned());
            continue;
        }
        if (code == kSelectBrush) {
            brush.style = BrushStyle(in.byte());
            brush.color = QRgb(in.getUnsigned());
            continue;
        }
        TextOperation op;
        // The fields are read in the order TextRect writes them: x, y, clip left, clip top, right
        // edge, height, count, characters.
        x += in.getSigned();
        if (!(code & kSameY))
            y += in.getSigned();
        op.x = x;
        op.y = y;
        op.clip.left = code & kClipLeftAtX ? x : x + in.getSigned();
        op.clip.top = code & kClipTopAtY ? y : y + in.getSigned();
        if (!(code & kSameRight))
            right += in.getSigned();
        // Unlike the right edge, the height is stored as it is, not as a difference.
        if (!(code & kSameHeight))
            height = in.getSigned();
        op.clip.right = right;
        op.clip.bottom = op.clip.top + height;
        const std::uint32_t count = code & kOneCharacter ? 1 : in.getUnsigned();
        text.clear();
        for (std::uint32_t i = 0; i < count; ++i)
            text.push_back(char32_t(in.getUnsigned()));
        if (!run.accepts(op, face, brush)) {
            // The old run must be drawn before start replaces its face and brush, and before later
            // operations paint over it.
            run.flush(painter, visible);
            run.start(face, brush);
        }
        run.add(op, text);
    }
    run.flush(painter, visible);
}

TPageCanvas::TPageCanvas(std::shared_ptr<PageFaceTable> faces, const PageFontSpec &font, int pixelsPerInch)
    : m_faces(std::move(faces))
    , m_font(font)
    , m_pixelsPerInch(pixelsPerInch)
{}

void TPageCanvas::setFontSize(int points)
{
    // Whole-number rounding, halves away from zero.
    const long long scaled = 2LL * points * m_pixelsPerInch;
    // 20 points at 96 pixels per inch make 3840, and (3840 + 72) / 144 is 27, so the height
    // becomes -27.
    const long long rounded = (std::llabs(scaled) + 72) / 144;
    m_font.height = -int(scaled < 0 ? -rounded : rounded);
}

int TPageCanvas::fontSize() const
{
    const long long scaled = -2LL * m_font.height * 72;
    // A height of -27 at 96 pixels per inch gives (3888 + 96) / 192, which is 20 points. A
    // positive height gives a negative size, and the resolution must not be zero.
    const long long rounded = (std::llabs(scaled) + m_pixelsPerInch) / (2LL * m_pixelsPerInch);
    return int(scaled < 0 ? -rounded : rounded);
}

void TPageCanvas::selectFace()
{
    // The test for a face is needed because m_faceSpec starts as the default description, which
    // may equal the font before any face has been recorded.
    if (m_face >= 0 && m_faceSpec == m_font)
        return;
    const int face = m_faces->faceFor(m_font);
    m_faceSpec = m_font;
    if (face == m_face)
        return;
    m_face = face;
    m_operations.push_back(kSelectFace);
    putUnsigned(m_operations, std::uint32_t(face));
}

void TPageCanvas::TextRect(const PageRect &clip, int x, int y, std::u32string_view text)
{
    selectFace();
    // Setting a brush records nothing by itself; only the one in force when text is drawn is
    // written, and only if it changed. The default brush is never written at the start, as play
    // begins with it too.
    if (!(m_brush == m_recordedBrush)) {
        m_operations.push_back(kSelectBrush);
        m_operations.push_back(std::uint8_t(m_brush.style));
        putUnsigned(m_operations, m_brush.color);
        m_recordedBrush = m_brush;
    }
    const int height = clip.bottom - clip.top;
    std::uint8_t code = 0;
    if (clip.left == x)
        code |= kClipLeftAtX;
    if (clip.top == y)
        code |= kClipTopAtY;
    if (clip.right == m_right)
        code |= kSameRight;
    if (height == m_height)
        code |= kSameHeight;
    if (y == m_y)
        code |= kSameY;
    if (text.size() == 1)
        code |= kOneCharacter;
    // The next letter on a line, with its clip starting at the pen and nothing else changed, has
    // all six flags set: 0x3F, one byte for a short move in x and one for an ASCII character.
    m_operations.push_back(code);
    putSigned(m_operations, x - m_x);
    if (!(code & kSameY))
        putSigned(m_operations, y - m_y);
    if (!(code & kClipLeftAtX))
        putSigned(m_operations, clip.left - x);
    if (!(code & kClipTopAtY))
        putSigned(m_operations, clip.top - y);
    if (!(code & kSameRight))
        putSigned(m_operations, clip.right - m_right);
    if (!(code & kSameHeight))
        putSigned(m_operations, height);
    // An empty text is stored with a count of 0 and still fills its clip on playback when the
    // brush is solid.
    if (text.size() != 1)
        putUnsigned(m_operations, std::uint32_t(text.size()));
    for (const char32_t character : text)
        putUnsigned(m_operations, std::uint32_t(character));
    // These are updated even where a flag left the value out, so that they match what play holds
    // after reading this operation.
    m_x = x;
    m_y = y;
    m_right = clip.right;
    m_height = height;
}

int TPageCanvas::TextWidth(std::u32string_view text)
{
    // Measuring keeps its own face, apart from the recorded one, so it adds no operation to the
    // page, though it may add a face to the table.
    if (m_measureFace < 0 || !(m_measureSpec == m_font)) {
        m_measureFace = m_faces->faceFor(m_font);
        m_measureSpec = m_font;
    }
    PageFace &face = m_faces->face(m_measureFace);
    // The same layOut that playback uses adds up the advances, with a callback that draws nothing,
    // so measured and drawn widths agree; the sum is then rounded, 12.5 to 13.
    const qreal width = face.layOut(text, 0, [](quint16, quint32, QPointF, const QRectF &) {});
    return int(width + 0.5);
}

RecordedPage TPageCanvas::close()
{
    // Spare capacity would otherwise stay with the page and count in its storageBytes.
    m_operations.shrink_to_fit();
    // The canvas is left without operations but keeps its last position and face, so text recorded
    // after this would be relative to operations it no longer has.
    return RecordedPage(std::exchange(m_operations, {}), m_faces);
}
