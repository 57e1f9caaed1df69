// The form builder: a form built from rows has exactly the controls the rows
// describe, and every way a handler can be attached (a button, a menu entry,
// another signal, a drop on the form) reports a failing handler through the
// command guard instead of letting it unwind through Qt's code.

#include "Error.h"
#include "FormBuilder.h"
#include "FormPlacement.h"
#include "RecordingReporter.h"
#include "TestSupport.h"

#include <QDialog>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

#include <memory>
#include <optional>

namespace {

const QString kFailure = QStringLiteral("Cannot open file /x (No such file or directory)");

// A form whose every handler fails as a command does.
class FailingForm : public QDialog
{
public:
    // The builder is a local that is gone when the constructor ends, while the handlers run later,
    // so whatever it attaches has to work without it.
    FailingForm()
    {
        FormBuilder build(this, "FailingForm", QStringLiteral("Failing"), Qt::Dialog);
        button = build.addButton({"Button1", QStringLiteral("fail"), {8, 8, 75, 25}}, &FailingForm::fail);
        menu = new QMenu(this);
        action = build.addAction(menu, QStringLiteral("&Fail"), &FailingForm::fail);
        // finished carries the dialog's result. failWith() puts it at the end of its message, so
        // the report shows that the argument arrived as well as that the failure was caught.
        build.connect(this, &QDialog::finished, &FailingForm::failWith);
        build.acceptFileDrops(&FailingForm::failOnDrop);
    }

    void fail() { throw FileOpenError(kFailure); }
    void failWith(int result) { throw FileOpenError(kFailure + QString::number(result)); }
    // The dropped paths become part of the message, so a wrong or missing path changes the report
    // that the test compares.
    void failOnDrop(const QStringList &files) { throw FileOpenError(kFailure + files.join(QLatin1Char(','))); }

    QPushButton *button = nullptr;
    QMenu *menu = nullptr;
    QAction *action = nullptr;
};

enum class Control { Button, Label, GroupBox };
enum class Way { Button, MenuEntry, SignalWithArgument, Drop };

} // namespace

// These stand outside the unnamed namespace because the macro specialises a Qt template and must
// be used at global scope. addColumn() and QFETCH need them to carry the enums.
Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Way)

class TestFormBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every test records the failures the guard reports instead of showing them.
    void init() { m_reporter.emplace(); }
    // QtTest calls init() and cleanup() around every data row, so a report left by one row cannot
    // be counted in the next.
    void cleanup() { m_reporter.reset(); }

    void aControlGetsWhatItsRowSays_data();
    void aControlGetsWhatItsRowSays();
    void theFormGetsItsNameTitleAndTheFormsFont();
    void buttonsAnswerEnterAsTheirKindSays();
    void aFailingHandlerIsReportedThroughTheGuard_data();
    void aFailingHandlerIsReportedThroughTheGuard();
    void theFormIsCentredWhenFirstShownAndThenStaysWhereItWasPut_data();
    void theFormIsCentredWhenFirstShownAndThenStaysWhereItWasPut();
    void aWindowBesideAnotherCoversNoneOfItWhereTheScreenAllows_data();
    void aWindowBesideAnotherCoversNoneOfItWhereTheScreenAllows();
    void aKeptPlaceComesOntoTheScreen_data();
    void aKeptPlaceComesOntoTheScreen();

private:
    // Optional so that the reporter can be made and destroyed around each row instead of living as
    // long as the test object.
    std::optional<testsupport::RecordingReporter> m_reporter;
};

void TestFormBuilder::aControlGetsWhatItsRowSays_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("a button takes its caption and its place")
        << Control::Button << QStringLiteral("&Print") << QRect(443, 160, 75, 25) << QString();
    QTest::newRow("a group box takes its caption as its title")
        << Control::GroupBox << QStringLiteral(".ATT file type") << QRect(8, 8, 121, 97) << QString();
    QTest::newRow("a control without a caption is named for screen readers")
        << Control::Label << QString() << QRect(16, 288, 106, 38) << QStringLiteral("Formwren logo");
    // The size 0 × 0 marks a row that gives a corner only; the test then checks the position and
    // leaves the size to the control.
    QTest::newRow("a row without a size places the corner and keeps the control's own size")
        << Control::Label << QStringLiteral("Page:") << QRect(440, 212, 0, 0) << QString();
}

// Each row is built with the call that suits its control, then checked through QWidget. Caption
// and title have no common accessor there, so each case reads its own into `text`.
void TestFormBuilder::aControlGetsWhatItsRowSays()
{
    QFETCH(Control, control);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, accessibleName);
    QDialog form;
    FormBuilder build(&form, "Form", QStringLiteral("Form"), Qt::Dialog);
    auto *panel = new QWidget(&form);
    // The panel is a child of the form, not the form itself, so the parent check below fails if
    // the builder ignores this call and puts controls on the form.
    build.setControlParent(panel);
    const FormRow row{"Control1", caption, geometry, accessibleName};
    QWidget *made = nullptr;
    QString text;
    switch (control) {
    case Control::Button:
        made = build.addButton(row, [] {});
        text = static_cast<QPushButton *>(made)->text();
        break;
    case Control::Label:
        made = build.add<QLabel>(row);
        text = static_cast<QLabel *>(made)->text();
        break;
    case Control::GroupBox:
        made = build.add<QGroupBox>(row);
        text = static_cast<QGroupBox *>(made)->title();
        break;
    }
    QCOMPARE(made->parentWidget(), panel);
    QCOMPARE(made->objectName(), QStringLiteral("Control1"));
    QCOMPARE(text, caption);
    QCOMPARE(made->accessibleName(), accessibleName);
    QCOMPARE(made->pos(), geometry.topLeft());
    // For 440,212 with size 0 × 0 the geometry cannot be compared whole. adjustSize() asks the
    // label for the size of its text, which must not be empty; a control pinned to 0 × 0 would
    // fail here.
    if (geometry.size().isEmpty()) {
        made->adjustSize();
        QVERIFY(!made->size().isEmpty());
    } else {
        QCOMPARE(made->geometry(), geometry);
    }
}

void TestFormBuilder::theFormGetsItsNameTitleAndTheFormsFont()
{
    QDialog form;
    // Several hints at once, to show that the builder hands on the whole set and not just the
    // window type.
    const Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint;
    FormBuilder build(&form, "Form3", QStringLiteral("About"), flags);
    auto *label = build.add<QLabel>({"Label1", QStringLiteral("Formwren"), {8, 8, 0, 0}});
    QCOMPARE(form.objectName(), QStringLiteral("Form3"));
    QCOMPARE(form.windowTitle(), QStringLiteral("About"));
    // testFlags() asks that all these bits are set and allows others, so flags that Qt adds by
    // itself do no harm.
    QVERIFY(form.windowFlags().testFlags(flags));
    // family() gives the name that was asked for, not the font found for it, so this holds on a
    // machine without that font too.
    QCOMPARE(form.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form.font().pixelSize(), 11);
    // The label's row says nothing about a font, so equality shows that the form's font reaches
    // the controls made on it.
    QCOMPARE(label->font(), form.font());
}

void TestFormBuilder::buttonsAnswerEnterAsTheirKindSays()
{
    QDialog form;
    FormBuilder build(&form, "Form", QStringLiteral("Form"), Qt::Dialog);
    // No kind is given here, so this button also pins what addButton() does when the argument is
    // left out.
    auto *command = build.addButton({"Command", QStringLiteral("print"), {0, 0, 75, 25}}, [] {});
    auto *dialog = build.addButton(
        {"Dialog", QStringLiteral("Associate"), {0, 30, 75, 25}}, [] {}, ButtonKind::Dialog);
    auto *byDefault = build.addButton(
        {"Default", QStringLiteral("OK"), {0, 60, 75, 25}}, [] {}, ButtonKind::Default);
    // Qt makes a push button in a QDialog auto-default by itself, so this false has to come from
    // the builder. An auto-default button takes Enter while it has the focus; the default button
    // takes it when no such button has.
    QVERIFY(!command->autoDefault());
    QVERIFY(!command->isDefault());
    QVERIFY(dialog->autoDefault());
    QVERIFY(!dialog->isDefault());
    QVERIFY(byDefault->isDefault());
}

// The report column holds the complete message. The last two rows add what the handler was given,
// the result 0 and the dropped path, so a handler called with the wrong argument fails its row.
void TestFormBuilder::aFailingHandlerIsReportedThroughTheGuard_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("report");
    QTest::newRow("a clicked button") << Way::Button << kFailure;
    QTest::newRow("a chosen menu entry") << Way::MenuEntry << kFailure;
    QTest::newRow("a signal with an argument") << Way::SignalWithArgument << kFailure + QStringLiteral("0");
    QTest::newRow("files dropped on the form") << Way::Drop << kFailure + QStringLiteral("/dropped.att");
}

// All four ways run their handler before the call returns, so a failure that the guard let through
// would arrive in the catch below. The form is never shown, since none of them needs a visible
// window.
void TestFormBuilder::aFailingHandlerIsReportedThroughTheGuard()
{
    QFETCH(Way, way);
    QFETCH(QString, report);
    FailingForm form;
    QMimeData mime;
    // The mime data holds a file URL, while the expected report ends in the plain path, so the
    // conversion back to a local path is checked too.
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/dropped.att"))});
    try {
        switch (way) {
        case Way::Button:
            form.button->click();
            break;
        case Way::MenuEntry:
            form.action->trigger();
            break;
        case Way::SignalWithArgument:
            Q_EMIT form.finished(0);
            break;
        case Way::Drop: {
            QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&form, &enter);
            // A form that refuses the enter would get no drop from a real drag, so the row stops
            // here instead of going on to the drop.
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&form, &drop);
            // The drop counts as taken although its handler failed: the failure belongs to the
            // report, not to the drag source.
            QVERIFY(drop.isAccepted());
            break;
        }
        }
    } catch (const Error &) {
        QFAIL("the failure escaped the command guard");
    }
    // Comparing the whole list catches a failure reported twice as well as one not reported at
    // all.
    QCOMPARE(m_reporter->reports, QStringList{report});
}

void TestFormBuilder::theFormIsCentredWhenFirstShownAndThenStaysWhereItWasPut_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::newRow("a main window") << false;
    QTest::newRow("a dialog shown again after it was closed") << true;
}

// The first show must centre the form and the second must not. The position is read after the
// window is exposed, since its frame is not settled before that.
void TestFormBuilder::theFormIsCentredWhenFirstShownAndThenStaysWhereItWasPut()
{
    QFETCH(bool, dialog);
    // A plain window is one Qt itself never centres as it does a dialog.
    std::unique_ptr<QWidget> form = dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
    FormBuilder build(form.get(), "Form", QStringLiteral("Form"), dialog ? Qt::Dialog : Qt::Window);
    form->setFixedSize(138, 118);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->frameGeometry().center(), form->screen()->availableGeometry().center());
    // Moved by the user, hidden (closed, or minimised), and shown again.
    form->move(10, 20);
    // Hiding and showing sends the form a second show event, which would move it back to the
    // centre if centring were tied to every show instead of the first.
    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->pos(), QPoint(10, 20));
}

void TestFormBuilder::aWindowBesideAnotherCoversNoneOfItWhereTheScreenAllows_data()
{
    // A main window of 530 × 370 and a table window that wants 906 × 546
    // (at least 486 × 306), 8 pixels apart.
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("placed");
    const QRect wide(0, 0, 1920, 1050);
    // The place is the owner's right edge plus the gap: 100 + 530 + 8 = 638. The window ends at
    // 638 + 906 = 1544, inside 1920, and keeps the owner's top.
    QTest::newRow("room on the right") << wide << QRect(100, 200, 530, 370) << QRect(638, 200, 906, 546);
    // On the right only 1920 - 1838 = 82 pixels are left, so it goes left: 1300 - 8 - 906 = 386.
    QTest::newRow("room on the left only") << wide << QRect(1300, 200, 530, 370) << QRect(386, 200, 906, 546);
    // From 800 the window would end at 1346, so it moves up to 1050 - 546 = 504.
    QTest::newRow("kept on the screen downwards") << wide << QRect(100, 800, 530, 370) << QRect(638, 504, 906, 546);
    // The right side has 1280 - 538 = 742 pixels, less than 906 but more than the least width of
    // 486, so the width shrinks and the height stays.
    QTest::newRow("narrower on the wider side")
        << QRect(0, 0, 1280, 1024) << QRect(0, 40, 530, 370) << QRect(538, 40, 742, 546);
    // Left and right have 367 pixels each, under 486. Below, 1024 - 705 = 319 is enough for the
    // least height of 306, and the left edge moves to 1280 - 906 = 374. Above there are 319 as
    // well, so the row also fixes that below wins a tie.
    QTest::newRow("a centred main window on 1280 × 1024: below it, lower")
        << QRect(0, 0, 1280, 1024) << QRect(375, 327, 530, 370) << QRect(374, 705, 906, 319);
    QTest::newRow("a screen of another origin")
        << QRect(1920, 0, 1920, 1080) << QRect(2020, 100, 530, 370) << QRect(2558, 100, 906, 546);
    // Left has 292, right 186, above 192 and below 190, all under the least size. The window keeps
    // its full size, goes to the left edge and overlaps the owner.
    QTest::newRow("no room anywhere: against the edge of most room")
        << QRect(0, 0, 1024, 768) << QRect(300, 200, 530, 370) << QRect(0, 200, 906, 546);
}

void TestFormBuilder::aWindowBesideAnotherCoversNoneOfItWhereTheScreenAllows()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, owner);
    QFETCH(QRect, placed);
    const QRect frame = besideOwner(owner, QSize(906, 546), screen, QSize(486, 306), 8);
    QCOMPARE(frame, placed);
    QVERIFY(screen.contains(frame));
    // The one row where overlap is expected is known by its tag, so renaming it there means
    // renaming it here. The QByteArray makes this a comparison of text, not of pointers.
    if (QTest::currentDataTag() != QByteArray("no room anywhere: against the edge of most room"))
        QVERIFY(!frame.intersects(owner));
}

void TestFormBuilder::aKeptPlaceComesOntoTheScreen_data()
{
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<QRect>("placed");
    // The screen is not a column: the test writes the same rectangle again, and the two have to
    // change together.
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("on the screen: as it was") << QRect(300, 520, 610, 330) << QRect(300, 520, 610, 330);
    // The right edge moves in to the screen's, 1280 - 610 = 670, and the size is kept. Only a
    // place larger than the screen, as in the last row, is cut down.
    QTest::newRow("off the right edge") << QRect(1900, 10, 610, 330) << QRect(670, 10, 610, 330);
    QTest::newRow("above the top") << QRect(10, -400, 610, 330) << QRect(10, 0, 610, 330);
    QTest::newRow("larger than the screen") << QRect(-50, -50, 2560, 1440) << QRect(0, 0, 1280, 1024);
}

void TestFormBuilder::aKeptPlaceComesOntoTheScreen()
{
    QFETCH(QRect, kept);
    QFETCH(QRect, placed);
    QCOMPARE(keptOnScreen(kept, QRect(0, 0, 1280, 1024)), placed);
}

// The tests make widgets, which need a QApplication. The moc file included after this holds the
// meta-object of the class declared in this source file, through which QtTest finds the slots.
FORMWREN_TEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
