/*
 * Checks the preview component, the canvas it records on and the spin edit without a printer.
 * Pages are recorded between BeginDoc and EndDoc; a page counts once NewPage or EndDoc closes it,
 * and the canvas exists only in between. Drawing is judged by playing a recorded page onto an
 * image and looking for dark pixels, while navigation, zoom and spin edit tests send real key,
 * mouse or wheel events or call the setters. Signal spies count OnChange, and they are often
 * created after the set-up so that its signals are not counted. The tests share no widgets: each
 * builds its own.
 */
#include "CSpinEdit.h"
#include "MessagePrinting.h"
#include "PrintPreview.h"
#include "TestSupport.h"
#include "Unit2.h"

#include <QImage>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>

namespace {

// A preview set up as the print preview dialog sets its component up.
std::unique_ptr<TPrintPreview> dialogPreview()
{
    // With 2101 × 2971 units of a tenth of a millimetre, the paper is 0.1 mm larger than A4 each
    // way. The fixed widget size matters to the scroll bar tests, and zsZoomOther keeps the zoom
    // factor instead of fitting the sheet to the view.
    auto preview = std::make_unique<TPrintPreview>();
    preview->resize(425, 345);
    preview->setPaperWidth(2101);
    preview->setPaperHeight(2971);
    preview->setMarginLeft(69);
    preview->setMarginTop(69);
    preview->setMarginRight(101);
    preview->setMarginBottom(69);
    preview->setZoomState(zsZoomOther);
    return preview;
}

// Needs a count of at least 1. EndDoc closes the last page, so NewPage is called one time fewer: 4
// pages take three NewPage calls. A count of 0 would still give one page.
void recordPages(TPrintPreview &preview, int count)
{
    preview.BeginDoc();
    for (int page = 1; page < count; ++page)
        preview.NewPage();
    preview.EndDoc();
}

// Plays `page` onto a white image one pixel per unit of the given area.
QImage render(const RecordedPage &page, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A QImage made from a size and a format starts with undefined pixels, so without the fill
    // stray dark ones could pass for ink.
    image.fill(Qt::white);
    QPainter painter(&image);
    page.play(painter, QRectF());
    return image;
}

// True when any pixel inside `area` is darker than mid grey.
bool inked(const QImage &image, QRect area)
{
    // Callers may pass areas that reach past the image; reading a pixel out there would be
    // invalid. If nothing overlaps, the rectangle becomes empty, the loops do not run and the
    // answer is false.
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

// Gives tests the rectangle of the spin edit's buttons.
class SpinEditProbe : public TCSpinEdit
{
public:
    using TCSpinEdit::TCSpinEdit;
    // initStyleOption is protected in the spin box classes, which is why a subclass is needed. The
    // rectangle comes from the current style and the present widget size, so ask for it after
    // resizing.
    QRect button(QStyle::SubControl which)
    {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, which, this);
    }
};

} // namespace

// Several tests compare exact signal counts, so an extra or missing OnChange in the components
// shows up here even when the resulting values are right.
class TestPrintPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordingClosesPagesAndFiresOnChange();
    void callsInTheWrongStateAreIgnored();
    void currentPageIsClamped_data();
    void currentPageIsClamped();
    void withoutPagesNothingChanges();
    void pageKeysTurnPagesAndArrowsScroll();
    void zoomSetsItsStateWithoutOnChange();
    void marginsBelowSixtyBecomeSixty();
    void unitsKeepThePaperItsSize();
    void fontSizeBecomesAHeightInUnits_data();
    void fontSizeBecomesAHeightInUnits();
    void everyPageStartsWithTheComponentsFont();
    void textIsDrawnOnAFillOfTheBrushAndClipped();
    void aLaterFillCoversWhatWasDrawnBefore();
    void aClearBrushErasesNothing();
    void textWidthIsTheAdvanceInUnits();
    void sheetIsCentredWhenItFitsAndScrollsOtherwise();
    void spinEditClampsAndFiresOnlyOnChange_data();
    void spinEditClampsAndFiresOnlyOnChange();
    void spinEditWithoutBoundsWhenMinimumEqualsMaximum();
    void spinEditStepsByItsIncrement();
    void spinEditTakesOneIncrementPerNotchAndLeavesPageKeys_data();
    void spinEditTakesOneIncrementPerNotchAndLeavesPageKeys();
    void aScrollBarShowsOnlyWhereTheSheetDoesNotFit_data();
    void combiningAccentsPrintOnTheirLetter_data();
    void combiningAccentsPrintOnTheirLetter();
    void aScrollBarShowsOnlyWhereTheSheetDoesNotFit();
    void spinEditRefusesTypingWhenTheEditorIsDisabled();
};

void TestPrintPreview::recordingClosesPagesAndFiresOnChange()
{
    auto preview = dialogPreview();
    QSignalSpy changes(preview.get(), &TPrintPreview::OnChange);
    preview->BeginDoc();
    // BeginDoc fires once even though there is no page yet. The counts in this test run on: 1
    // after BeginDoc, 2 and 3 for the two NewPage calls, 4 after EndDoc, then 5 and 6 for the
    // second document.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(preview->State(), PreviewState::Recording);
    QVERIFY(preview->Canvas() != nullptr);
    // The page being drawn is not counted until it is closed, so there is nothing to display: the
    // current page is 0 and the sheet rectangle is empty.
    QCOMPARE(preview->TotalPages(), 0);
    QCOMPARE(preview->CurrentPage(), 0);
    QVERIFY(preview->sheetRect().isEmpty());

    preview->NewPage();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(preview->TotalPages(), 1);
    // Closing the first page puts it on display at once. Later pages raise the total but leave
    // page 1 in view.
    QCOMPARE(preview->CurrentPage(), 1);
    QVERIFY(!preview->sheetRect().isEmpty());

    preview->NewPage();
    preview->EndDoc();
    QCOMPARE(changes.count(), 4);
    QCOMPARE(preview->TotalPages(), 3);
    QCOMPARE(preview->CurrentPage(), 1);
    QCOMPARE(preview->State(), PreviewState::Idle);
    // The canvas is gone after EndDoc, so a pointer or reference to it must not be kept beyond
    // that call.
    QVERIFY(preview->Canvas() == nullptr);

    // A one-page document gets its page from EndDoc.
    preview->BeginDoc();
    // BeginDoc drops the three pages of the document before it.
    QCOMPARE(preview->TotalPages(), 0);
    preview->EndDoc();
    QCOMPARE(preview->TotalPages(), 1);
    QCOMPARE(preview->CurrentPage(), 1);
    QCOMPARE(changes.count(), 6);
}

void TestPrintPreview::callsInTheWrongStateAreIgnored()
{
    auto preview = dialogPreview();
    QSignalSpy changes(preview.get(), &TPrintPreview::OnChange);
    // Neither call has a document to work on: no page appears and no signal is fired.
    preview->NewPage();
    preview->EndDoc();
    QCOMPARE(preview->TotalPages(), 0);
    QCOMPARE(changes.count(), 0);

    preview->BeginDoc();
    preview->NewPage();
    preview->BeginDoc(); // ignored while recording: the closed page stays
    QCOMPARE(preview->TotalPages(), 1);
    // The paper is fixed for the length of a recording, so both setters leave the old values in
    // place: the width stays 2101 and the orientation portrait.
    preview->setPaperWidth(1000);
    preview->setOrientation(poLandscape);
    QCOMPARE(preview->PaperWidth(), 2101);
    QCOMPARE(preview->Orientation(), poPortrait);
    preview->EndDoc();
    QCOMPARE(preview->TotalPages(), 2);
    // One signal each for the first BeginDoc, for NewPage and for EndDoc. The ignored calls add
    // none.
    QCOMPARE(changes.count(), 3);
}

void TestPrintPreview::currentPageIsClamped_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("changes");
    // After recording, page 1 is on display. Clamping 0 to 1 therefore changes nothing, and an
    // unchanged page fires no signal.
    QTest::newRow("zero shows page 1, which is already on display") << 0 << 1 << 0;
    QTest::newRow("below zero shows page 1") << -7 << 1 << 0;
    QTest::newRow("a page in range is shown") << 3 << 3 << 1;
    QTest::newRow("past the end shows the last page") << 99 << 4 << 1;
}

void TestPrintPreview::currentPageIsClamped()
{
    QFETCH(int, written);
    QFETCH(int, shown);
    QFETCH(int, changes);
    auto preview = dialogPreview();
    recordPages(*preview, 4);
    // Created after recordPages, so the signals of the recording are left out and just those of
    // setCurrentPage are counted.
    QSignalSpy spy(preview.get(), &TPrintPreview::OnChange);
    preview->setCurrentPage(written);
    QCOMPARE(preview->CurrentPage(), shown);
    QCOMPARE(spy.count(), changes);
}

void TestPrintPreview::withoutPagesNothingChanges()
{
    auto preview = dialogPreview();
    // A started recording with no closed page is a state without pages. Page 1 does not exist, so
    // neither the setter nor Page Down may move away from 0.
    preview->BeginDoc();
    QSignalSpy changes(preview.get(), &TPrintPreview::OnChange);
    preview->setCurrentPage(1);
    QTest::keyClick(preview.get(), Qt::Key_PageDown);
    QCOMPARE(preview->CurrentPage(), 0);
    QCOMPARE(changes.count(), 0);
    QVERIFY(preview->sheetRect().isEmpty());
}

void TestPrintPreview::pageKeysTurnPagesAndArrowsScroll()
{
    auto preview = dialogPreview();
    recordPages(*preview, 5);
    // At 300 % the sheet is much larger than the view, which gives the arrow, Home and End keys
    // something to scroll.
    preview->setZoom(300);
    QSignalSpy changes(preview.get(), &TPrintPreview::OnChange);

    QTest::keyClick(preview.get(), Qt::Key_PageUp);
    QCOMPARE(preview->CurrentPage(), 1);
    QCOMPARE(changes.count(), 0);
    QTest::keyClick(preview.get(), Qt::Key_PageDown);
    QCOMPARE(preview->CurrentPage(), 2);
    QTest::keyClick(preview.get(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(preview->CurrentPage(), 5);
    QTest::keyClick(preview.get(), Qt::Key_PageDown);
    QCOMPARE(preview->CurrentPage(), 5);
    QTest::keyClick(preview.get(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(preview->CurrentPage(), 1);
    // Three moves changed the page: 1 to 2, 2 to 5 and 5 to 1. Page Up on the first page and Page
    // Down on the last fired nothing.
    QCOMPARE(changes.count(), 3);

    QScrollBar *vertical = preview->verticalScrollBar();
    QVERIFY(vertical->maximum() > 0);
    QTest::keyClick(preview.get(), Qt::Key_Down);
    QVERIFY(vertical->value() > 0);
    QTest::keyClick(preview.get(), Qt::Key_End);
    QCOMPARE(vertical->value(), vertical->maximum());
    QTest::keyClick(preview.get(), Qt::Key_Up);
    QVERIFY(vertical->value() < vertical->maximum());
    QTest::keyClick(preview.get(), Qt::Key_Home);
    QCOMPARE(vertical->value(), 0);
    QTest::keyClick(preview.get(), Qt::Key_Right);
    QVERIFY(preview->horizontalScrollBar()->value() > 0);
    // Still 3: scrolling within a page does not count as a change.
    QCOMPARE(changes.count(), 3);
}

void TestPrintPreview::zoomSetsItsStateWithoutOnChange()
{
    // Built directly and not with dialogPreview, because the defaults are under test here: fit to
    // view and a zoom of 100.
    TPrintPreview preview;
    QCOMPARE(preview.ZoomState(), zsZoomToFit);
    QCOMPARE(preview.Zoom(), 100);
    recordPages(preview, 2);
    QSignalSpy changes(&preview, &TPrintPreview::OnChange);
    const QSize fitted = preview.sheetRect().size();
    // Writes the value that Zoom already has. It still has to leave zoom-to-fit, so the setter
    // must not return early when the number is the same.
    preview.setZoom(100);
    QCOMPARE(preview.ZoomState(), zsZoomOther);
    preview.setZoom(50);
    QCOMPARE(preview.Zoom(), 50);
    // 210 mm at 96 pixels per inch, halved.
    QCOMPARE(preview.sheetRect().width(), qRound(2100 * 0.1 / 25.4 * preview.logicalDpiX() * 0.5));
    // Going back to zoom-to-fit has to give the same sheet size as before, whatever zoom was set
    // in between.
    preview.setZoomState(zsZoomToFit);
    QCOMPARE(preview.sheetRect().size(), fitted);
    QCOMPARE(changes.count(), 0);
}

void TestPrintPreview::marginsBelowSixtyBecomeSixty()
{
    auto preview = dialogPreview();
    QCOMPARE(preview->MarginRect().left, 69);
    QCOMPARE(preview->MarginRect().top, 69);
    // The right and bottom edges are measured from the top left corner of the paper: 2101 - 101 =
    // 2000 and 2971 - 69 = 2902.
    QCOMPARE(preview->MarginRect().right, 2000);
    QCOMPARE(preview->MarginRect().bottom, 2902);
    // Tries both sides of the limit: 59 and -3 are raised to 60, while 60 itself is accepted as it
    // is.
    preview->setMarginLeft(59);
    preview->setMarginBottom(-3);
    preview->setMarginTop(60);
    QCOMPARE(preview->MarginLeft(), 60);
    QCOMPARE(preview->MarginBottom(), 60);
    QCOMPARE(preview->MarginTop(), 60);
    TPrintPreview defaults;
    QCOMPARE(defaults.MarginRight(), 70);
    QCOMPARE(defaults.PaperWidth(), 2100);
    QCOMPARE(defaults.PaperHeight(), 2970);
    QCOMPARE(defaults.Units(), mmLoMetric);
}

void TestPrintPreview::unitsKeepThePaperItsSize()
{
    TPrintPreview preview;
    // A unit is now a hundredth of a millimetre instead of a tenth, so the numbers grow tenfold
    // while the paper stays 210 × 297 mm. Margins are converted with it: 70 becomes 700.
    preview.setUnits(mmHiMetric);
    QCOMPARE(preview.PaperWidth(), 21000);
    QCOMPARE(preview.PaperHeight(), 29700);
    QCOMPARE(preview.MarginLeft(), 700);
    // A unit is a hundredth of an inch here: 210 / 25.4 is 8.268 inches, rounded to 827 units. The
    // limit of 60 is applied to the number of units after conversion, so the margin grows on
    // paper.
    preview.setUnits(mmLoEnglish);
    QCOMPARE(preview.PaperWidth(), 827); // 8.27 inches
    QCOMPARE(preview.MarginTop(), 60);   // 0.28 inches would be 28, below the smallest margin
    QCOMPARE(preview.unitMillimetres(), 0.254);
}

void TestPrintPreview::fontSizeBecomesAHeightInUnits_data()
{
    // The height is points * 96 / 72, rounded and negated: 32 gives 42.67 and so -43. By the
    // Windows convention a negative height measures the em, without the internal leading.
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("height");
    QTest::newRow("32 points are 43 units (42.67)") << 32 << -43;
    QTest::newRow("8 points are 11 units (10.67)") << 8 << -11;
    QTest::newRow("20 points are 27 units (26.67)") << 20 << -27;
    QTest::newRow("3 points are 4 units (4.0)") << 3 << -4;
    QTest::newRow("9 points are 12 units (12.0)") << 9 << -12;
}

void TestPrintPreview::fontSizeBecomesAHeightInUnits()
{
    QFETCH(int, points);
    QFETCH(int, height);
    auto preview = dialogPreview();
    // The expected heights hold for 96 dots per inch only, so another resolution is reported here
    // instead of as a wrong height.
    QCOMPARE(preview->logicalDpiY(), 96);
    preview->BeginDoc();
    preview->Canvas()->setFontSize(points);
    QCOMPARE(preview->Canvas()->fontHeight(), height);
    // The size must survive the rounding of the height: 43 * 72 / 96 is 32.25, which is 32 points
    // again.
    QCOMPARE(preview->Canvas()->fontSize(), points);
}

void TestPrintPreview::everyPageStartsWithTheComponentsFont()
{
    auto preview = dialogPreview();
    PageFontSpec font;
    font.height = -28;
    preview->setFont(font);
    preview->BeginDoc();
    QCOMPARE(preview->Canvas()->fontHeight(), -28);
    // Font and brush are both changed on the first page, so the checks after NewPage show that
    // neither carries over to the next one.
    preview->Canvas()->setFontSize(32);
    preview->Canvas()->setBrush({BrushStyle::Clear, qRgb(255, 0, 0)});
    preview->NewPage();
    QCOMPARE(preview->Canvas()->fontHeight(), -28);
    // The test sets just the height, so this name is the default that PageFontSpec brings along.
    QCOMPARE(preview->Canvas()->Font().name, QStringLiteral("Arial"));
    QVERIFY(preview->Canvas()->Brush() == PageBrush());
    preview->EndDoc();
}

void TestPrintPreview::textIsDrawnOnAFillOfTheBrushAndClipped()
{
    auto preview = dialogPreview();
    preview->BeginDoc();
    TPageCanvas &canvas = *preview->Canvas();
    canvas.setFontHeight(-100);
    canvas.setBrush({BrushStyle::Solid, qRgb(0, 0, 0)});
    // TextRect takes left, top, right and bottom, then the position of the text. The position may
    // lie outside the rectangle: the fill is drawn all the same and the glyph is clipped away.
    canvas.TextRect({10, 10, 60, 40}, 300, 300, U"x"); // a black fill, the glyph outside
    canvas.setBrush({BrushStyle::Clear, qRgb(0, 0, 0)});
    canvas.TextRect({100, 100, 150, 200}, 100, 100, U"WWWW"); // clipped after 50 units
    preview->EndDoc();
    const QImage image = render(preview->Page(1), QSize(400, 400));
    // The pixel is the centre of the filled rectangle from (10, 10) to (60, 40).
    QCOMPARE(qGray(image.pixel(35, 25)), 0);
    // QRect takes a width and a height, unlike TextRect. This strip covers x from 61 to 99, the
    // space between the two rectangles, where nothing may spill over.
    QVERIFY(!inked(image, QRect(61, 0, 39, 99)));
    // Surrounds (300, 300), where the glyph "x" would be if it had not been clipped.
    QVERIFY(!inked(image, QRect(250, 250, 150, 150)));
    QVERIFY(inked(image, QRect(100, 100, 50, 100)));
    // Starts just past the clip edge at 150. The four letters at a height of 100 units are far
    // wider than the 50 units allowed, so any failure to clip leaves ink here.
    QVERIFY(!inked(image, QRect(151, 90, 250, 200)));
}

void TestPrintPreview::aLaterFillCoversWhatWasDrawnBefore()
{
    auto preview = dialogPreview();
    preview->BeginDoc();
    TPageCanvas &canvas = *preview->Canvas();
    canvas.setFontHeight(-100);
    canvas.TextRect({100, 100, 400, 220}, 100, 100, U"M");
    // Measured with the same font as the drawing, so width / 2 falls inside the letter: its left
    // half should survive and its right half be covered.
    const int width = canvas.TextWidth(U"M");
    // An operation further right on the same line erases from its left edge
    // on; an empty one only fills.
    canvas.TextRect({100 + width / 2, 100, 400, 220}, 100 + width / 2, 100, U"");
    preview->EndDoc();
    // No brush was set, so the second operation fills with the brush a page starts with, and the
    // right half has to come out light.
    const QImage image = render(preview->Page(1), QSize(400, 400));
    QVERIFY(inked(image, QRect(100, 100, width / 2, 120)));
    QVERIFY(!inked(image, QRect(100 + width / 2, 90, 300, 140)));
}

void TestPrintPreview::aClearBrushErasesNothing()
{
    auto preview = dialogPreview();
    preview->BeginDoc();
    TPageCanvas &canvas = *preview->Canvas();
    canvas.setFontHeight(-100);
    // The colour is white on purpose of the check: if the style were ignored, the second operation
    // would cover the right half just as a solid fill does.
    canvas.setBrush({BrushStyle::Clear, qRgb(255, 255, 255)});
    canvas.TextRect({100, 100, 400, 220}, 100, 100, U"M");
    const int width = canvas.TextWidth(U"M");
    canvas.TextRect({100 + width / 2, 100, 400, 220}, 100 + width / 2, 100, U"");
    preview->EndDoc();
    const QImage image = render(preview->Page(1), QSize(400, 400));
    QVERIFY(inked(image, QRect(100, 100, width / 2, 120)));
    // The same drawing as in aLaterFillCoversWhatWasDrawnBefore with the opposite result: the
    // right half of the letter still has ink.
    QVERIFY(inked(image, QRect(100 + width / 2 + 1, 100, width / 2, 120)));
}

void TestPrintPreview::textWidthIsTheAdvanceInUnits()
{
    auto preview = dialogPreview();
    preview->BeginDoc();
    TPageCanvas &canvas = *preview->Canvas();
    canvas.setFontSize(32);
    const int a = canvas.TextWidth(U"a");
    // Arial's "a" advances 0.556 em; the em is 43 units.
    QCOMPARE(a, 24);
    QVERIFY(canvas.TextWidth(U"W") > canvas.TextWidth(U"i"));
    // Four advances of 23.9 make 95.6, and the tolerance admits 95 or 96.
    QVERIFY(qAbs(canvas.TextWidth(U"aaaa") - 4 * 23.9) < 1);
    QCOMPARE(canvas.TextWidth(U""), 0);
    preview->EndDoc();
}

void TestPrintPreview::sheetIsCentredWhenItFitsAndScrollsOtherwise()
{
    auto preview = dialogPreview();
    recordPages(*preview, 1);
    preview->setZoom(10);
    const QRect small = preview->sheetRect();
    const QRect view = preview->viewport()->rect();
    // Compares the space left and right of the sheet. At 10 % the sheet is about 79 pixels wide,
    // so the spaces are large and a difference of up to 4 pixels still counts as centred.
    QVERIFY(qAbs((small.left() - view.left()) - (view.right() - small.right())) <= 4);
    QVERIFY(qAbs((small.top() - view.top()) - (view.bottom() - small.bottom())) <= 4);
    QCOMPARE(preview->verticalScrollBar()->maximum(), 0);

    preview->setZoom(300);
    QVERIFY(preview->verticalScrollBar()->maximum() > 0);
    QVERIFY(preview->horizontalScrollBar()->maximum() > 0);
    const QRect top = preview->sheetRect();
    preview->verticalScrollBar()->setValue(200);
    // sheetRect is given in viewport coordinates, so scrolling down by 200 moves its top edge up
    // by the same amount.
    QCOMPARE(preview->sheetRect().top(), top.top() - 200);
}

void TestPrintPreview::spinEditClampsAndFiresOnlyOnChange_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("changes");
    // The starting value is 50 in all rows. A signal belongs to a change of the value that results
    // after clamping, not to the call.
    QTest::newRow("the value already shown fires nothing") << 50 << 50 << 0;
    QTest::newRow("a new value fires once") << 120 << 120 << 1;
    QTest::newRow("too small is clamped to the minimum") << 3 << 10 << 1;
    QTest::newRow("too large is clamped to the maximum") << 1000 << 300 << 1;
}

void TestPrintPreview::spinEditClampsAndFiresOnlyOnChange()
{
    QFETCH(int, written);
    QFETCH(int, shown);
    QFETCH(int, changes);
    TCSpinEdit spin;
    spin.setMinValue(10);
    spin.setMaxValue(300);
    // Set before the spy exists, so reaching the starting value is not counted.
    spin.setValue(50);
    QSignalSpy spy(&spin, &TCSpinEdit::OnChange);
    spin.setValue(written);
    QCOMPARE(spin.Value(), shown);
    // The text has to follow the clamped value as well, not the number that was written.
    QCOMPARE(spin.text(), QString::number(shown));
    QCOMPARE(spy.count(), changes);
}

void TestPrintPreview::spinEditWithoutBoundsWhenMinimumEqualsMaximum()
{
    TCSpinEdit spin;
    // Equal bounds mean no bounds at all, not a range that holds just one number. The two values
    // tested lie on either side of zero.
    spin.setMinValue(0);
    spin.setMaxValue(0);
    spin.setValue(-12345);
    QCOMPARE(spin.Value(), -12345);
    spin.setValue(99999);
    QCOMPARE(spin.Value(), 99999);
}

void TestPrintPreview::spinEditStepsByItsIncrement()
{
    SpinEditProbe spin;
    spin.setMinValue(10);
    spin.setMaxValue(300);
    spin.setIncrement(10);
    spin.setValue(50);
    // Disabling the editor concerns typing; the arrow keys and the buttons below must go on
    // stepping.
    spin.setEditorEnabled(false);
    spin.resize(57, 30);
    spin.show();
    // The clicks aim at rectangles the style computes, so the widget is sized, shown and exposed
    // before any of them is used.
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    QSignalSpy changes(&spin, &TCSpinEdit::OnChange);
    QTest::keyClick(&spin, Qt::Key_Up);
    QCOMPARE(spin.Value(), 60);
    QTest::keyClick(&spin, Qt::Key_Down);
    QTest::keyClick(&spin, Qt::Key_Down);
    QCOMPARE(spin.Value(), 40);
    const QPoint up = spin.button(QStyle::SC_SpinBoxUp).center();
    const QPoint down = spin.button(QStyle::SC_SpinBoxDown).center();
    QTest::mouseClick(&spin, Qt::LeftButton, {}, up);
    QCOMPARE(spin.Value(), 50);
    // More clicks than needed, to run into the limit: 300 is reached after 25 of the 40, and the
    // other 15 must change nothing and fire nothing. On the way down 29 clicks suffice for 10.
    for (int i = 0; i < 40; ++i)
        QTest::mouseClick(&spin, Qt::LeftButton, {}, up);
    QCOMPARE(spin.Value(), 300);
    for (int i = 0; i < 40; ++i)
        QTest::mouseClick(&spin, Qt::LeftButton, {}, down);
    QCOMPARE(spin.Value(), 10);
    // Every change fired once: 60, 50, 40, 50, 60..300 (25), 290..10 (29).
    QCOMPARE(changes.count(), 3 + 1 + 25 + 29);
}

void TestPrintPreview::spinEditTakesOneIncrementPerNotchAndLeavesPageKeys_data()
{
    // Chooses the kind of input: a wheel row sends one notch and ignores its key, the others send
    // the key. The starting value is 50 and the increment 10, so 60 means one step and 50 none.
    QTest::addColumn<bool>("wheel");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("keyPassedOn");
    QTest::newRow("a wheel notch up is one step") << true << 0 << Qt::KeyboardModifiers() << 60 << false;
    // QAbstractSpinBox normally takes steps ten times as large while Ctrl is held, which would end
    // at 150 here. The spin edit has to stay at one increment.
    QTest::newRow("a wheel notch with Ctrl is one step too")
        << true << 0 << Qt::KeyboardModifiers(Qt::ControlModifier) << 60 << false;
    QTest::newRow("Page Up is passed on and steps nothing")
        << false << int(Qt::Key_PageUp) << Qt::KeyboardModifiers() << 50 << true;
    QTest::newRow("Page Down is passed on and steps nothing")
        << false << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << 50 << true;
    QTest::newRow("Ctrl+Page Down is passed on too")
        << false << int(Qt::Key_PageDown) << Qt::KeyboardModifiers(Qt::ControlModifier) << 50 << true;
}

void TestPrintPreview::spinEditTakesOneIncrementPerNotchAndLeavesPageKeys()
{
    QFETCH(bool, wheel);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, value);
    QFETCH(bool, keyPassedOn);

    // The parent sees what the spin edit passes on.
    class Parent : public QWidget
    {
    public:
        int keysSeen = 0;

    protected:
        // Qt offers a key event that a widget leaves unaccepted to its parent, so a count above
        // zero shows that the spin edit did not consume the key.
        void keyPressEvent(QKeyEvent *) override { ++keysSeen; }
    } parent;
    // Owned by its parent, which lives on the stack and deletes it at the end of the function.
    auto *spin = new TCSpinEdit(&parent);
    spin->setMinValue(10);
    spin->setMaxValue(300);
    spin->setIncrement(10);
    spin->setValue(50);
    spin->setEditorEnabled(false);
    spin->setGeometry(0, 0, 57, 30);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    if (wheel) {
        const QPointF at(20, 15);
        // Qt measures wheel rotation in eighths of a degree; 120 is 15 degrees, one notch of a
        // common mouse.
        QWheelEvent notch(at, spin->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the value can be read straight afterwards without running
        // an event loop.
        QCoreApplication::sendEvent(spin, &notch);
    } else {
        QTest::keyClick(spin, Qt::Key(key), modifiers);
    }
    QCOMPARE(spin->Value(), value);
    QCOMPARE(parent.keysSeen > 0, keyPassedOn);
}

void TestPrintPreview::combiningAccentsPrintOnTheirLetter_data()
{
    // The same text in three spellings as UTF-8 bytes: letter plus combining mark, precomposed
    // letter, and letter without the mark. In C++ a hex escape takes in all hex digits that
    // follow, so the character after one must not be a digit or a letter from a to f.
    QTest::addColumn<QByteArray>("decomposed");
    QTest::addColumn<QByteArray>("composed"); // empty where Unicode has no composed letter
    QTest::addColumn<QByteArray>("bare");
    QTest::newRow("e and a combining acute print as \u00E9")
        << QByteArray("Rene\xCC\x81 & Zoe") << QByteArray("Ren\xC3\xA9 & Zoe") << QByteArray("Rene & Zoe");
    QTest::newRow("o and a combining diaeresis print as \u00F6")
        << QByteArray("Bo\xCC\x88rse") << QByteArray("B\xC3\xB6rse") << QByteArray("Borse");
    QTest::newRow("A and a combining ring above print as \u00C5 at the start of a line")
        << QByteArray("A\xCC\x8Angstr\xC3\xB6m") << QByteArray("\xC3\x85ngstr\xC3\xB6m")
        << QByteArray("Angstr\xC3\xB6m");
    QTest::newRow("q and a combining acute, which has no composed letter, keep the accent")
        << QByteArray("q\xCC\x81x") << QByteArray() << QByteArray("qx");
}

void TestPrintPreview::combiningAccentsPrintOnTheirLetter()
{
    QFETCH(QByteArray, decomposed);
    QFETCH(QByteArray, composed);
    QFETCH(QByteArray, bare);
    // The Print command's layout on the dialog's preview, played back one
    // pixel per unit. A letter with its combining accent looks exactly as
    // the same letter written precomposed, accent and all, with the rest of
    // the line in the same place; without the accent it looks different.
    const auto firstLine = [](const QByteArray &text) {
        // A new dialog for each text, so the images differ by the text alone.
        TForm2 dialog;
        RecordMessage(dialog, text, textcodec::Encoding::Utf8, 8);
        // The image spans the paper's width of 2101 units but only its top 130, enough for the
        // first line below the margin.
        return render(dialog.PrintPreview1->Page(1), QSize(2101, 130));
    };
    // Pixels that one image shows dark and the other light.
    const auto contrasting = [](const QImage &a, const QImage &b) {
        // Both images must have the same size, which firstLine ensures. A difference has to exceed
        // 128 grey levels: black against white (255) counts, while faint differences at the edges
        // of glyphs do not.
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                count += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 128;
        }
        return count;
    };
    const QImage withMarks = firstLine(decomposed);
    // The row for q has no precomposed counterpart to compare with, so it rests on the accent
    // count alone.
    if (!composed.isEmpty())
        QVERIFY(withMarks == firstLine(composed));
    // Guards against an accent that is dropped or barely drawn: at least 10 pixels must differ
    // strongly from the line without it.
    const int accentPixels = contrasting(withMarks, firstLine(bare));
    QVERIFY2(accentPixels >= 10, qPrintable(QStringLiteral("only %1 pixels of the accent show").arg(accentPixels)));
}

void TestPrintPreview::aScrollBarShowsOnlyWhereTheSheetDoesNotFit_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("scrollsAcross");
    QTest::addColumn<bool>("scrollsDown");
    // At 50 % the sheet is about 397 pixels wide: it fits the view's width,
    // though not with its gap and shadow, and it is taller than the view.
    QTest::newRow("at 10 % nothing scrolls") << 10 << false << false;
    QTest::newRow("at 50 % only the height scrolls") << 50 << false << true;
    QTest::newRow("at 300 % both scroll") << 300 << true << true;
}

void TestPrintPreview::aScrollBarShowsOnlyWhereTheSheetDoesNotFit()
{
    QFETCH(int, zoom);
    QFETCH(bool, scrollsAcross);
    QFETCH(bool, scrollsDown);
    auto preview = dialogPreview();
    recordPages(*preview, 1);
    // A scroll bar is never visible inside a hidden widget, so the preview has to be on screen
    // before isVisible says anything.
    preview->show();
    QVERIFY(QTest::qWaitForWindowExposed(preview.get()));
    preview->setZoom(zoom);
    // Lets pending layout events run, so the scroll bars have been shown or hidden for the new
    // zoom before they are examined.
    QCoreApplication::processEvents();
    QCOMPARE(preview->horizontalScrollBar()->isVisible(), scrollsAcross);
    QCOMPARE(preview->verticalScrollBar()->isVisible(), scrollsDown);
    const QRect sheet = preview->sheetRect();
    const QRect view = preview->viewport()->rect();
    if (!scrollsAcross) {
        QVERIFY2(sheet.left() >= 0 && sheet.right() <= view.right(), "a sheet that fits across is shown whole");
    } else {
        // Scrolled to the far right, the sheet's right edge and shadow show.
        preview->horizontalScrollBar()->setValue(preview->horizontalScrollBar()->maximum());
        // The rectangle is read again because scrolling has moved it. The 3 pixels leave room for
        // the shadow beside the sheet.
        QVERIFY(preview->sheetRect().right() + 3 <= view.right());
    }
}

void TestPrintPreview::spinEditRefusesTypingWhenTheEditorIsDisabled()
{
    TCSpinEdit spin;
    spin.setMinValue(10);
    spin.setMaxValue(300);
    spin.setValue(50);
    spin.setEditorEnabled(false);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    QSignalSpy changes(&spin, &TCSpinEdit::OnChange);
    // A digit, Backspace and Delete cover adding and removing text; the text must stay "50" and no
    // signal may fire.
    QTest::keyClicks(&spin, QStringLiteral("7"));
    QTest::keyClick(&spin, Qt::Key_Backspace);
    QTest::keyClick(&spin, Qt::Key_Delete);
    QCOMPARE(spin.text(), QStringLiteral("50"));
    QCOMPARE(changes.count(), 0);

    spin.setEditorEnabled(true);
    // The old text is selected so that typing replaces it; otherwise the digits would be added to
    // "50".
    spin.selectAll();
    QTest::keyClicks(&spin, QStringLiteral("70"));
    QCOMPARE(spin.Value(), 70);
    // Asks for at least one signal, as the digits arrive one by one and the number of changes on
    // the way is left open.
    QVERIFY(changes.count() > 0);
}

FORMWREN_TEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
