#pragma once

// TPrintPreview, the print-preview component: it records a document as
// vector pages drawn in page units, shows the current page on a sheet at any
// zoom, pages through them, and prints them all.
//
// Page units are integers with the origin at the paper's top-left corner, x
// to the right and y downwards; with the default Units one unit is a tenth
// of a millimetre. Between BeginDoc and EndDoc the component records: Canvas
// is the open page's canvas, and each NewPage or EndDoc closes that page
// into the page list. PrintAll sends the pages that printer setup chose (all
// of them unless it chose others), as many copies as it asked for and in its
// order, to the printer object it is given (see setPrinter); where the job
// goes and how failures are found is the print job's business (PrintJob.h).

#include "PageRecording.h"

#include <QAbstractScrollArea>
#include <QString>

#include <memory>
#include <vector>

class QPrinter;
class WorkProgress;

enum TUnits { mmPixel, mmLoMetric, mmHiMetric, mmLoEnglish, mmHiEnglish, mmTWIPS, mmPoints };
enum TZoomState { zsZoomOther, zsZoomToWidth, zsZoomToHeight, zsZoomToFit };
enum TPrinterOrientation { poPortrait, poLandscape };
enum class PreviewState { Idle, Recording, Printing };

class TPrintPreview : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // The message of the out-of-memory error for a page that cannot be made.
    static const char *const kNoPageMemory;

    explicit TPrintPreview(QWidget *parent = nullptr);
    ~TPrintPreview() override;

    // Recording. BeginDoc is ignored unless idle; NewPage and EndDoc are
    // ignored unless recording. All three throw OutOfMemoryError when a
    // page cannot be made, and the component is idle afterwards.
    void BeginDoc();
    void NewPage();
    void EndDoc();
    // Ignored unless recording; otherwise discards the open page and every
    // page recorded so far and returns to idle with no pages, as if the
    // document had never been begun.
    void AbortDoc();
    // The open page's canvas while recording, else null.
    TPageCanvas *Canvas() { return m_canvas.get(); }
    PreviewState State() const { return m_state; }

    int CurrentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    int TotalPages() const { return int(m_pages.size()); }
    const RecordedPage &Page(int page) const { return m_pages[std::size_t(page - 1)]; }
    // Bytes held by the operations of every recorded page.
    std::size_t StorageBytes() const;

    int Zoom() const { return m_zoom; }
    void setZoom(int percent);
    TZoomState ZoomState() const { return m_zoomState; }
    void setZoomState(TZoomState state);

    int MarginLeft() const { return m_margins.left; }
    int MarginTop() const { return m_margins.top; }
    int MarginRight() const { return m_margins.right; }
    int MarginBottom() const { return m_margins.bottom; }
    // A margin set below 60 becomes 60.
    void setMarginLeft(int value);
    void setMarginTop(int value);
    void setMarginRight(int value);
    void setMarginBottom(int value);
    PageRect MarginRect() const;

    // Paper, units and orientation change only while idle.
    int PaperWidth() const { return m_paperWidth; }
    int PaperHeight() const { return m_paperHeight; }
    void setPaperWidth(int value);
    void setPaperHeight(int value);
    TUnits Units() const { return m_units; }
    // Converts the paper size and margins so the paper stays the same.
    void setUnits(TUnits units);
    TPrinterOrientation Orientation() const { return m_orientation; }
    // Turns the paper: width and height change places.
    void setOrientation(TPrinterOrientation orientation);

    const PageFontSpec &Font() const { return m_font; }
    void setFont(const PageFontSpec &font) { m_font = font; }
    QString PrintJobTitle() const { return m_printJobTitle; }
    void setPrintJobTitle(const QString &title) { m_printJobTitle = title; }

    // The printer object PrintAll prints on; null means no printer.
    void setPrinter(QPrinter *printer) { m_printer = printer; }
    QPrinter *Printer() const { return m_printer; }
    // Prints the pages, copies and order the printer's settings choose
    // (pages 1 to TotalPages once by default; "current page" is
    // CurrentPage). Does nothing unless idle with pages and a printer;
    // throws PrintError when the job fails or none of the chosen pages is in
    // the document. `progress`, when
    // given, counts the pages and may stop the job, which then leaves no
    // file and no job in a queue behind; without it, pending window events
    // are handled after each page. True when the job was printed whole.
    bool PrintAll(WorkProgress *progress = nullptr);

    // The sheet's place in the viewport, empty when hidden.
    QRect sheetRect() const;
    // One unit's length in millimetres.
    double unitMillimetres() const;

Q_SIGNALS:
    void OnChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void openPage();
    void closePage();
    void fail();
    QSize sheetSize() const;
    void updateScrollBars();
    void setMargin(int &margin, int value);

    PreviewState m_state = PreviewState::Idle;
    std::vector<RecordedPage> m_pages;
    std::unique_ptr<TPageCanvas> m_canvas;
    std::shared_ptr<PageFaceTable> m_faces;
    int m_currentPage = 0;

    int m_zoom = 100;
    TZoomState m_zoomState = zsZoomToFit;
    PageRect m_margins{70, 70, 70, 70};
    int m_paperWidth = 2100;
    int m_paperHeight = 2970;
    TUnits m_units = mmLoMetric;
    TPrinterOrientation m_orientation = poPortrait;
    PageFontSpec m_font;
    QString m_printJobTitle;
    QPrinter *m_printer = nullptr;
};
