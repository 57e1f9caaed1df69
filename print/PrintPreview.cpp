/*
 * Records pages through a canvas, shows one of them scaled to the viewport and prints them.
 * m_state steers it: BeginDoc moves Idle to Recording, EndDoc, AbortDoc or a failure moves it
 * back, and PrintAll holds Printing for the length of a job; paper, units and orientation change
 * only in Idle. m_currentPage is 0 while there is no closed page, and painting and scrolling test
 * for that. Sheet geometry is derived on demand from paper, units, zoom and viewport by sheetSize
 * and sheetRect, so a change to any of these is followed by updateScrollBars and a repaint.
 */
#include "PrintPreview.h"

#include "Error.h"
#include "PrintJob.h"
#include "WorkProgress.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <new>

// Only marked for translation here; fail() translates it when it throws. The context must stay the
// class name for tr() to find the text.
const char *const TPrintPreview::kNoPageMemory = QT_TRANSLATE_NOOP("TPrintPreview",
                                                                   "Not enough memory to create a new page");

namespace {

// Space around the sheet, and the offset of its shadow, in pixels.
constexpr int kGap = 10;
constexpr int kShadow = 3;
// In page units, whatever the unit is: 60 is 6 mm in tenths of a millimetre but 60/72 inch in
// points.
constexpr int kSmallestMargin = 60;
constexpr int kDefaultFontPoints = 20;

// `pixelsPerInch` matters for mmPixel alone; the other units have a fixed length.
double millimetresPerUnit(TUnits units, int pixelsPerInch)
{
    switch (units) {
    case mmPixel:
        return 25.4 / pixelsPerInch;
    case mmLoMetric:
        return 0.1;
    case mmHiMetric:
        return 0.01;
    case mmLoEnglish:
        return 0.254;
    case mmHiEnglish:
        return 0.0254;
    case mmTWIPS:
        return 25.4 / 1440;
    case mmPoints:
        return 25.4 / 72;
    }
    // Reached only for a value outside the enumeration, which is then treated like mmLoMetric.
    return 0.1;
}

// Returns the component to idle however printing ends.
class PrintingState
{
public:
    explicit PrintingState(PreviewState &state)
        : m_state(state)
    {
        m_state = PreviewState::Printing;
    }
    ~PrintingState() { m_state = PreviewState::Idle; }
    // A copy would set the state to Idle at its own end, while the job was still running.
    PrintingState(const PrintingState &) = delete;
    PrintingState &operator=(const PrintingState &) = delete;

private:
    PreviewState &m_state;
};

} // namespace

TPrintPreview::TPrintPreview(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the exposed area itself, so Qt need not clear it first.
    viewport()->setAutoFillBackground(false);
    const int pixelsPerInch = logicalDpiY();
    // Rounds points × dpi / 72 to the nearest whole number in integer arithmetic: 20 points at 96
    // dpi give (3840 + 72) / 144 = 27, stored as -27.
    m_font.height = -((2 * kDefaultFontPoints * pixelsPerInch + 72) / 144);
}

TPrintPreview::~TPrintPreview() = default;

// Does not return. The state is reset before the throw so that BeginDoc works again afterwards;
// pages already closed stay in the list.
void TPrintPreview::fail()
{
    m_canvas.reset();
    m_state = PreviewState::Idle;
    throw OutOfMemoryError(tr(kNoPageMemory));
}

// Needs m_faces, which BeginDoc creates once per document and the canvases of all its pages share.
void TPrintPreview::openPage()
{
    try {
        m_canvas = std::make_unique<TPageCanvas>(m_faces, m_font, logicalDpiY());
    } catch (const std::bad_alloc &) {
        fail();
    }
}

void TPrintPreview::closePage()
{
    try {
        m_pages.push_back(m_canvas->close());
    } catch (const std::bad_alloc &) {
        fail();
    }
    // The canvas is dropped before OnChange goes out, so during NewPage a directly connected slot
    // finds Canvas() null while the state is still Recording.
    m_canvas.reset();
    // The first closed page becomes the current one, so it is visible while recording goes on;
    // later pages leave the display where it is.
    if (m_currentPage == 0) {
        m_currentPage = 1;
        updateScrollBars();
        viewport()->update();
    }
    Q_EMIT OnChange();
}

void TPrintPreview::BeginDoc()
{
    // A document being printed keeps its pages until the job is done.
    if (m_state != PreviewState::Idle)
        return;
    // Clearing keeps the vector's capacity, so shrink_to_fit asks for that memory back as well.
    m_pages.clear();
    m_pages.shrink_to_fit();
    // Must be 0 before the scroll bars are updated, since that is what tells them there is no
    // sheet.
    m_currentPage = 0;
    updateScrollBars();
    viewport()->update();
    Q_EMIT OnChange();
    try {
        m_faces = std::make_shared<PageFaceTable>();
    } catch (const std::bad_alloc &) {
        fail();
    }
    // Set before openPage, whose failure puts it back to Idle.
    m_state = PreviewState::Recording;
    openPage();
}

void TPrintPreview::NewPage()
{
    if (m_state != PreviewState::Recording)
        return;
    closePage();
    openPage();
}

void TPrintPreview::EndDoc()
{
    if (m_state != PreviewState::Recording)
        return;
    // OnChange is emitted in here while the state is still Recording, so a slot called directly
    // cannot print or change the paper yet.
    closePage();
    m_state = PreviewState::Idle;
}

void TPrintPreview::AbortDoc()
{
    if (m_state != PreviewState::Recording)
        return;
    m_canvas.reset();
    m_state = PreviewState::Idle;
    // Read before the list is cleared. BeginDoc has already announced the empty list, so listeners
    // need another signal only if a page was closed since.
    const bool discarded = !m_pages.empty();
    m_pages.clear();
    m_pages.shrink_to_fit();
    m_currentPage = 0;
    updateScrollBars();
    viewport()->update();
    if (discarded)
        Q_EMIT OnChange();
}

std::size_t TPrintPreview::StorageBytes() const
{
    // The open page is not counted until closePage moves it into the list.
    std::size_t bytes = 0;
    for (const RecordedPage &page : m_pages)
        bytes += page.storageBytes();
    return bytes;
}

void TPrintPreview::setCurrentPage(int page)
{
    // With no pages the clamp below would have an upper bound under its lower one, which
    // std::clamp does not allow.
    if (m_pages.empty())
        return;
    // Callers may pass a page outside the range: 11 of 10 becomes 10, and 0 becomes 1. The Page Up
    // and Page Down keys rely on this.
    page = std::clamp(page, 1, TotalPages());
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    viewport()->update();
    Q_EMIT OnChange();
}

void TPrintPreview::setZoom(int percent)
{
    // The same percentage still counts as a change while a fitting mode is active, because it ends
    // that mode.
    if (percent == m_zoom && m_zoomState == zsZoomOther)
        return;
    m_zoom = percent;
    m_zoomState = zsZoomOther;
    updateScrollBars();
    viewport()->update();
}

void TPrintPreview::setZoomState(TZoomState state)
{
    if (state == m_zoomState)
        return;
    // Switching to zsZoomOther brings back the last percentage from setZoom, at first 100.
    m_zoomState = state;
    updateScrollBars();
    viewport()->update();
}

// Margins are not drawn by the preview, so no repaint follows, and they may change in any state.
void TPrintPreview::setMargin(int &margin, int value) { margin = std::max(value, kSmallestMargin); }
void TPrintPreview::setMarginLeft(int value) { setMargin(m_margins.left, value); }
void TPrintPreview::setMarginTop(int value) { setMargin(m_margins.top, value); }
void TPrintPreview::setMarginRight(int value) { setMargin(m_margins.right, value); }
void TPrintPreview::setMarginBottom(int value) { setMargin(m_margins.bottom, value); }

PageRect TPrintPreview::MarginRect() const
{
    // Right and bottom are positions, not widths: the default paper and margins give 70, 70, 2030,
    // 2900.
    return {m_margins.left, m_margins.top, m_paperWidth - m_margins.right, m_paperHeight - m_margins.bottom};
}

void TPrintPreview::setPaperWidth(int value)
{
    // Zero is refused because painting and printing divide by the paper size.
    if (m_state != PreviewState::Idle || value <= 0)
        return;
    m_paperWidth = value;
    updateScrollBars();
    viewport()->update();
}

void TPrintPreview::setPaperHeight(int value)
{
    if (m_state != PreviewState::Idle || value <= 0)
        return;
    m_paperHeight = value;
    updateScrollBars();
    viewport()->update();
}

double TPrintPreview::unitMillimetres() const { return millimetresPerUnit(m_units, logicalDpiX()); }

void TPrintPreview::setUnits(TUnits units)
{
    if (m_state != PreviewState::Idle || units == m_units)
        return;
    // Taken while m_units still holds the old unit. From mmLoMetric to mmHiMetric it is 0.1 / 0.01
    // = 10, so 2100 becomes 21000. Results are rounded to whole units: in points 2100 becomes 595,
    // and a margin of 70 becomes 20 and is raised to 60.
    const double factor = unitMillimetres() / millimetresPerUnit(units, logicalDpiX());
    const auto convert = [factor](int value) { return int(std::lround(value * factor)); };
    m_paperWidth = convert(m_paperWidth);
    m_paperHeight = convert(m_paperHeight);
    m_margins = {std::max(convert(m_margins.left), kSmallestMargin), std::max(convert(m_margins.top), kSmallestMargin),
                 std::max(convert(m_margins.right), kSmallestMargin),
                 std::max(convert(m_margins.bottom), kSmallestMargin)};
    m_units = units;
    updateScrollBars();
    viewport()->update();
}

void TPrintPreview::setOrientation(TPrinterOrientation orientation)
{
    if (m_state != PreviewState::Idle || orientation == m_orientation)
        return;
    m_orientation = orientation;
    // The stored size is that of the turned sheet: 2100 × 2970 becomes 2970 × 2100. PrintAll
    // undoes this swap to find the paper. The margins stay with their sides.
    std::swap(m_paperWidth, m_paperHeight);
    updateScrollBars();
    viewport()->update();
}

bool TPrintPreview::PrintAll(WorkProgress *progress)
{
    if (m_state != PreviewState::Idle || m_pages.empty() || !m_printer)
        return false;
    if (printing::destinationOf(*m_printer) == printing::Destination::None)
        return false;
    // From here on BeginDoc and the paper setters are ignored, which matters because events
    // handled between pages can call them while m_pages is being played.
    const PrintingState printing(m_state);

    // The paper is given in portrait; a landscape sheet is the same paper
    // turned.
    const double unit = unitMillimetres();
    const bool landscape = m_orientation == poLandscape;
    // A landscape A4 sheet is stored as 2970 × 2100, so swapping gives 210 × 297 mm, which
    // paperFor recognises; the layout then turns it.
    const double portraitWidth = (landscape ? m_paperHeight : m_paperWidth) * unit;
    const double portraitHeight = (landscape ? m_paperWidth : m_paperHeight) * unit;
    const QPageLayout layout(printing::paperFor(portraitWidth, portraitHeight),
                             landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    // Puts the origin at the paper's corner instead of the printable area, matching page units.
    m_printer->setFullPage(true);
    m_printer->setPageLayout(layout);
    m_printer->setDocName(m_printJobTitle);

    printing::Document document;
    document.title = m_printJobTitle;
    document.layout = layout;
    document.pageCount = TotalPages();
    const int paperWidth = m_paperWidth;
    const int paperHeight = m_paperHeight;
    // Scales page units to the target: A4 in a 1200 dpi PDF is 9921.26 units wide, so each of the
    // 2100 page units covers about 4.72. One painter serves all sheets, so without save and
    // restore the scales would multiply. The function uses this object's pages and must not
    // outlive it.
    document.drawPage = [this, paperWidth, paperHeight](QPainter &painter, int index, const QRectF &sheet) {
        painter.save();
        painter.translate(sheet.topLeft());
        painter.scale(sheet.width() / paperWidth, sheet.height() / paperHeight);
        m_pages[std::size_t(index)].play(painter, QRectF());
        painter.restore();
    };
    // The pages, copies and order that printer setup chose.
    document = printing::withSheets(
        document, printing::sheetsToPrint(printing::pageChoiceOf(*m_printer, CurrentPage()), TotalPages()));
    // Happens when, say, pages 8 to 9 are chosen from a document of 5. It is reported as an error
    // so that an empty job does not pass for a printed one.
    if (document.pageCount == 0)
        throw PrintError(tr("None of the pages chosen in printer setup is among the %1 pages of the "
                            "preview")
                             .arg(TotalPages()));
    // Handling events keeps the windows responsive. Paging in the preview meanwhile does not alter
    // the job, as the sheets were chosen above.
    if (!progress) {
        document.afterPage = [](int) {
            QCoreApplication::processEvents();
            return true;
        };
        return printing::printDocument(*m_printer, document);
    }
    // Counts sheets, copies included: 3 pages in 2 copies make 6 steps.
    progress->begin(document.pageCount);
    // The progress stays up while the job is finished after its last page.
    const auto ended = qScopeGuard([progress] { progress->end(); });
    document.afterPage = [progress](int pagesDone) { return progress->advance(pagesDone); };
    return printing::printDocument(*m_printer, document);
}

QSize TPrintPreview::sheetSize() const
{
    // The room left for the sheet itself: the viewport less a gap on both sides and the shadow, 23
    // pixels in each direction.
    const QSize area = viewport()->size() - QSize(2 * kGap + kShadow, 2 * kGap + kShadow);
    // The sheet's size in pixels at 100 percent: 2100 tenths of a millimetre at 96 dpi are 793.7.
    const double paperWidth = m_paperWidth * unitMillimetres() / 25.4 * logicalDpiX();
    const double paperHeight = m_paperHeight * unitMillimetres() / 25.4 * logicalDpiY();
    double scale = m_zoom / 100.0;
    switch (m_zoomState) {
    case zsZoomOther:
        break;
    case zsZoomToWidth:
        scale = area.width() / paperWidth;
        break;
    case zsZoomToHeight:
        scale = area.height() / paperHeight;
        break;
    case zsZoomToFit:
        // The smaller ratio lets both sides fit. A4 at 96 dpi in a 600 × 800 viewport has ratios
        // 0.727 and 0.692, so the sheet becomes 549 × 777.
        scale = std::min(area.width() / paperWidth, area.height() / paperHeight);
        break;
    }
    // The zoom is not bounded; the sheet is kept within what a widget can scroll.
    const auto pixels = [scale](double length) { return int(std::lround(std::clamp(length * scale, 1.0, 1e7))); };
    return {pixels(paperWidth), pixels(paperHeight)};
}

QRect TPrintPreview::sheetRect() const
{
    if (m_currentPage == 0)
        return {};
    const QSize sheet = sheetSize();
    const QSize view = viewport()->size();
    // Where the sheet fits it is centred, even if its gap and shadow do not
    // quite fit; otherwise it scrolls with its gap around it.
    const int x = sheet.width() <= view.width() ? std::max(0, (view.width() - sheet.width() - kShadow) / 2)
                                                : kGap - horizontalScrollBar()->value();
    const int y = sheet.height() <= view.height() ? std::max(0, (view.height() - sheet.height() - kShadow) / 2)
                                                  : kGap - verticalScrollBar()->value();
    return {QPoint(x, y), sheet};
}

void TPrintPreview::updateScrollBars()
{
    // A scroll bar shows only where the sheet itself does not fit; then the
    // scrolled content is the sheet with its gap and shadow.
    const QSize sheet = m_currentPage == 0 ? QSize() : sheetSize();
    // Without a page QSize() is -1 × -1, so the sheet length cannot exceed the viewport and both
    // ranges become 0.
    const QSize content = sheet + QSize(2 * kGap + kShadow, 2 * kGap + kShadow);
    const QSize view = viewport()->size();
    const auto range = [](int sheetLength, int contentLength, int viewLength) {
        // A sheet 794 wide in a 600 viewport has content 817 and range 217. Scrolled to the end it
        // starts at 10 - 217 = -207 and ends at 587, leaving 13 pixels for shadow and gap.
        return sheetLength > viewLength ? contentLength - viewLength : 0;
    };
    horizontalScrollBar()->setRange(0, range(sheet.width(), content.width(), view.width()));
    verticalScrollBar()->setRange(0, range(sheet.height(), content.height(), view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void TPrintPreview::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    const QRect sheet = sheetRect();
    // Also keeps the page lookup below from running with m_currentPage at 0.
    if (sheet.isEmpty())
        return;
    painter.fillRect(sheet.translated(kShadow, kShadow), Qt::black);
    painter.fillRect(sheet, Qt::white);

    // The page is played back as vectors at the sheet's scale, so it is
    // sharp at every zoom; only the lines in the exposed part are drawn.
    painter.save();
    // Set before translating and scaling, because both rectangles are in viewport pixels.
    painter.setClipRect(sheet & event->rect());
    painter.translate(sheet.topLeft());
    const double scaleX = double(sheet.width()) / m_paperWidth;
    const double scaleY = double(sheet.height()) / m_paperHeight;
    painter.scale(scaleX, scaleY);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF exposed = QRectF(event->rect().translated(-sheet.topLeft()));
    // Turns the exposed pixels back into page units for play(): at 794 pixels for 2100 units, 100
    // pixels are about 264 units.
    const QRectF visible(exposed.left() / scaleX, exposed.top() / scaleY, exposed.width() / scaleX,
                         exposed.height() / scaleY);
    m_pages[std::size_t(m_currentPage - 1)].play(painter, visible);
    painter.restore();

    // Drawn after restore() so that the outline is not scaled. drawRect with a one-pixel pen
    // reaches one pixel past the rectangle's size, hence the -1.
    painter.setPen(Qt::black);
    painter.drawRect(sheet.adjusted(0, 0, -1, -1));
}

void TPrintPreview::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The fitting modes depend on the viewport's size, and a scroll bar that appears or disappears
    // changes that size too.
    updateScrollBars();
}

// Repaints the viewport instead of shifting its pixels; sheetRect reads the new position from the
// scroll bars.
void TPrintPreview::scrollContentsBy(int, int) { viewport()->update(); }

void TPrintPreview::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageDown:
        // No end checks are needed: setCurrentPage clamps the number and ignores the call when
        // there are no pages.
        setCurrentPage(control ? TotalPages() : m_currentPage + 1);
        break;
    case Qt::Key_PageUp:
        setCurrentPage(control ? 1 : m_currentPage - 1);
        break;
    case Qt::Key_Up:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Home:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        // The base class decides whether an unhandled key is accepted, so it returns without
        // reaching accept() below.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}
