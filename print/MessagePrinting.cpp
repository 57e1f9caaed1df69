/*
 * Records a text as preview pages and sets the dialog's controls to match. RecordMessage builds
 * the print text, then layOutMessage draws it through PreviewTarget, which passes each call on to
 * the preview or the page selector. BeginDoc comes before the layout, which draws on the page
 * already open, and EndDoc or AbortDoc follows according to the outcome.
 */
#include "MessagePrinting.h"

#include "CSpinEdit.h"
#include "MessageLayout.h"
#include "PrintPreview.h"
#include "Unit2.h"

#include <QComboBox>

namespace {

// The layout's view of the preview component, its open page's canvas and
// the dialog's page selector.
class PreviewTarget final : public pagelayout::PageTarget
{
public:
    PreviewTarget(TPrintPreview &preview, QComboBox &pages)
        : m_preview(preview)
        , m_pages(pages)
    {}

    pagelayout::Rect marginRect() const override
    {
        const PageRect rect = m_preview.MarginRect();
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
    int marginLeft() const override { return m_preview.MarginLeft(); }
    int marginRight() const override { return m_preview.MarginRight(); }
    int marginBottom() const override { return m_preview.MarginBottom(); }

    void newPage() override { m_preview.NewPage(); }
    void setFontSize(int points) override { canvas().setFontSize(points); }
    int fontHeight() const override { return m_preview.Canvas()->fontHeight(); }
    void textRect(const pagelayout::Rect &clip, int x, int y, std::u32string_view character) override
    {
        canvas().TextRect({clip.left, clip.top, clip.right, clip.bottom}, x, y, character);
    }
    int textWidth(std::u32string_view character) override { return canvas().TextWidth(character); }

    void clearPageEntries() override { m_pages.clear(); }
    void addPageEntry(int pageNumber) override { m_pages.addItem(QString::number(pageNumber)); }

private:
    // Fetched for each call and not kept, so drawing after newPage uses whatever canvas the
    // preview then gives.
    TPageCanvas &canvas() { return *m_preview.Canvas(); }

    TPrintPreview &m_preview;
    QComboBox &m_pages;
};

} // namespace

bool RecordMessage(TForm2 &dialog, QByteArrayView editorText, textcodec::Encoding encoding, int editorPoints,
                   WorkProgress *progress)
{
    TPrintPreview &preview = *dialog.PrintPreview1;
    // A document being recorded or printed is not disturbed: its work lets
    // window events run, so a second command could otherwise start inside it.
    if (preview.State() != PreviewState::Idle)
        return false;
    preview.BeginDoc();
    preview.setZoom(50);
    dialog.CSpinEdit1->setValue(50);
    const std::u32string text = pagelayout::printText(editorText, encoding);
    PreviewTarget target(preview, *dialog.ComboBox1);
    // A finished layout has at least one page, so 0 can only mean a stop. The selector entries
    // added so far are then cleared along with the aborted document.
    if (pagelayout::layOutMessage(target, text, editorPoints, progress) == 0) {
        preview.AbortDoc();
        dialog.ComboBox1->clear();
        return false;
    }
    preview.EndDoc();
    // Pages count from 1 and entries from 0: page 1 is entry 0.
    dialog.ComboBox1->setCurrentIndex(preview.CurrentPage() - 1);
    return true;
}
