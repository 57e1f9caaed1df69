// The conventions every window keeps, whether a form or Qt made it: Enter
// presses the focused button, modal dialogs ask for a title and a close box
// only, dialogs are as wide as their titles, everything is drawn in the
// forms' font, and the parts Qt leaves unnamed have names.

#include "FormBuilder.h"
#include "TestSupport.h"
#include "WindowConventions.h"

#include <QAccessible>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {

// A main window and a dialog with two buttons each, as the forms make them:
// the dialog's second button is its default.
struct Forms
{
    // Every button adds its own name to `pressed`, so a test sees which button answered, how often
    // and in what order. The handlers capture `this`, so they are valid only while this object
    // stays where it was made.
    Forms()
    {
        FormBuilder windowBuild(&window, "Window", QStringLiteral("Window"), Qt::Window);
        window.setFixedSize(300, 100);
        windowFirst = windowBuild.addButton({"First", QStringLiteral("first"), {8, 8, 75, 25}},
                                            [this] { pressed << QStringLiteral("window first"); });
        // Never focused by a test, this button is here to show up in `pressed` if Enter reaches
        // the wrong one.
        windowBuild.addButton({"Second", QStringLiteral("second"), {100, 8, 75, 25}},
                              [this] { pressed << QStringLiteral("window second"); });
        FormBuilder dialogBuild(&dialog, "Dialog", QStringLiteral("Dialog"), Qt::Dialog);
        dialog.setFixedSize(300, 100);
        dialogFirst = dialogBuild.addButton({"First", QStringLiteral("first"), {8, 8, 75, 25}},
                                            [this] { pressed << QStringLiteral("dialog first"); });
        // As the dialog's default it is the button that Qt presses on Enter when the focused one
        // does not take the key, so an entry "dialog OK" means that the focused button was passed
        // over.
        dialogBuild.addButton(
            {"Default", QStringLiteral("OK"), {100, 8, 75, 25}}, [this] { pressed << QStringLiteral("dialog OK"); },
            ButtonKind::Default);
    }

    QMainWindow window;
    QDialog dialog;
    // The button belongs to its window, which deletes it; this pointer and the next are for
    // focusing and sending keys.
    QPushButton *windowFirst = nullptr;
    QPushButton *dialogFirst = nullptr;
    QStringList pressed;
};

enum class Where { MainWindow, Dialog };

// Each kind reaches its flags and size by another route, a Qt class that sets itself up or a form
// with explicit hints and a fixed size, and the conventions have to hold for them all.
enum class Kind { MessageBox, FormDialog, ProgressDialog, NonModalDialog };

// Makes a window of `kind` titled `title`, modal unless the kind says not.
std::unique_ptr<QWidget> makeWindow(Kind kind, const QString &title)
{
    switch (kind) {
    case Kind::MessageBox:
        // Qt makes a message box application modal by itself, so no modality is set here as it is
        // for the form and the progress dialog.
        return std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, QStringLiteral("Done!"), QMessageBox::Ok);
    case Kind::FormDialog: {
        auto form = std::make_unique<QDialog>();
        // The minimise and maximise hints are asked for on purpose: the tests expect a modal
        // dialog to lose them.
        FormBuilder build(form.get(), "Form4", title,
                          Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        // A fixed size is the hard case for the title's width, because the minimum and the maximum
        // both have to change before the form can grow.
        form->setFixedSize(138, 118);
        build.add<QLabel>({"Label1", QStringLiteral("x"), {8, 8, 0, 0}});
        // Set after the builder has done its work and before any show, so the modality is known by
        // the time the window first appears.
        form->setWindowModality(Qt::ApplicationModal);
        return form;
    }
    case Kind::ProgressDialog: {
        auto progress = std::make_unique<QProgressDialog>(QStringLiteral("Working"), QStringLiteral("Cancel"), 0, 10);
        progress->setWindowTitle(title);
        progress->setWindowModality(Qt::ApplicationModal);
        return progress;
    }
    case Kind::NonModalDialog: {
        // The same two hints as the modal form, but no modality. This kind shows that the
        // conventions leave other dialogs' flags alone.
        auto dialog = std::make_unique<QDialog>(nullptr,
                                                Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        dialog->setWindowTitle(title);
        return dialog;
    }
    }
    // No kind gets here, since all four return from their cases.
    return {};
}

} // namespace

// QTest::addColumn() and QFETCH need these to carry the types, Qt's own two included. The macro
// has to stand at global scope.
Q_DECLARE_METATYPE(Where)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestWindowConventions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this once, before the first test, so the conventions are in force for all the
    // windows made below.
    void initTestCase() { windowconventions::install(qApp); }

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void aHeldEnterPressesTheButtonOnce();
    void modalDialogsAskForATitleAndACloseBoxOnly_data();
    void modalDialogsAskForATitleAndACloseBoxOnly();
    void dialogsAreAsWideAsTheirTitles_data();
    void dialogsAreAsWideAsTheirTitles();
    void aFixedFormKeepsItsControlsInTheMiddle();
    void aLaidOutDialogGrowsWithWhatItShows();
    void everyWindowIsDrawnInTheFormsFont();
    void messageBoxIconsSayWhatKindOfMessageItIs_data();
    void messageBoxIconsSayWhatKindOfMessageItIs();
    void progressBarsAreNamed();
    void messageBoxesShowTheirWholeText_data();
    void messageBoxesShowTheirWholeText();
};

void TestWindowConventions::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<Where>("where");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("pressed");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // A push button takes Enter by itself only when it is default or auto-default. A form's plain
    // command button is neither, so without the conventions the list would stay empty.
    QTest::newRow("Return on a main window's button presses it")
        << Where::MainWindow << Qt::Key_Return << none << QStringList{QStringLiteral("window first")};
    // The keypad sends another key code and always carries KeypadModifier, so a test for "no
    // modifiers at all" would miss it.
    QTest::newRow("Enter on the keypad presses it too")
        << Where::MainWindow << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << QStringList{QStringLiteral("window first")};
    // Left to itself, QDialog would press its default button here and the list would read "dialog
    // OK".
    QTest::newRow("Return on a dialog's other button presses that one, not the default")
        << Where::Dialog << Qt::Key_Return << none << QStringList{QStringLiteral("dialog first")};
    // The expected list is empty: Enter with Ctrl is not a press, even with the button focused.
    QTest::newRow("Ctrl+Return presses nothing on a main window")
        << Where::MainWindow << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringList{};
}

void TestWindowConventions::enterPressesTheFocusedButton()
{
    QFETCH(Where, where);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, pressed);
    Forms forms;
    // The cast gives both branches the type QWidget *; a QMainWindow * and a QDialog * have no
    // common type by themselves.
    QWidget *window = where == Where::MainWindow ? static_cast<QWidget *>(&forms.window) : &forms.dialog;
    QPushButton *button = where == Where::MainWindow ? forms.windowFirst : forms.dialogFirst;
    window->show();
    // hasFocus() is true only in the active window, so activation has to come before the focus is
    // set and waited for.
    QVERIFY(QTest::qWaitForWindowActive(window));
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    QTest::keyClick(button, key, modifiers);
    // The whole list is compared, so a second press or a press of the other button fails as much
    // as none does.
    QCOMPARE(forms.pressed, pressed);
}

// A key held down arrives as one press followed by repeats marked as such. Four key presses reach
// the button here, one real and three repeats, and one entry may result.
void TestWindowConventions::aHeldEnterPressesTheButtonOnce()
{
    Forms forms;
    forms.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&forms.window));
    forms.windowFirst->setFocus();
    QTRY_VERIFY(forms.windowFirst->hasFocus());
    QTest::keyPress(forms.windowFirst, Qt::Key_Return);
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The last argument marks the event as an auto-repeat, which QTest::keyPress() does not
        // do, so these are made by hand. sendEvent() delivers at once, so an event on the stack is
        // enough.
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(forms.windowFirst, &again);
    }
    QTest::keyRelease(forms.windowFirst, Qt::Key_Return);
    QCOMPARE(forms.pressed, QStringList{QStringLiteral("window first")});
}

void TestWindowConventions::modalDialogsAskForATitleAndACloseBoxOnly_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("minimisable");
    QTest::newRow("a message box has no minimise box") << Kind::MessageBox << false;
    // The row that proves removal: this form sets both hints explicitly, where the message box and
    // the progress dialog never ask for them here.
    QTest::newRow("a modal form that asked for minimise and maximise gets neither") << Kind::FormDialog << false;
    QTest::newRow("a modal progress dialog has no minimise box") << Kind::ProgressDialog << false;
    QTest::newRow("a dialog that is not modal keeps what it asked for") << Kind::NonModalDialog << true;
}

void TestWindowConventions::modalDialogsAskForATitleAndACloseBoxOnly()
{
    QFETCH(Kind, kind);
    QFETCH(bool, minimisable);
    const std::unique_ptr<QWidget> window = makeWindow(kind, QStringLiteral("Formwren"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The widget's flags are what the program reads back, the window handle's are what the
    // platform is given; a change made to one alone would show here. The handle exists once the
    // window has been shown.
    for (const Qt::WindowFlags flags : {window->windowFlags(), window->windowHandle()->flags()}) {
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimisable);
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), minimisable);
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    }
    // Changing a widget's flags through setWindowFlags() hides it, so a convention that does this
    // has to show the window again.
    QVERIFY(window->isVisible());
}

void TestWindowConventions::dialogsAreAsWideAsTheirTitles_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("a message box saying Done!") << Kind::MessageBox << QStringLiteral("Formwren");
    // This form is fixed at 138 pixels, so it can fit the title only if the conventions lift its
    // fixed width.
    QTest::newRow("a small form of fixed size") << Kind::FormDialog << QStringLiteral("Formwren Setup");
    QTest::newRow("a progress dialog") << Kind::ProgressDialog << QStringLiteral("Formwren");
}

void TestWindowConventions::dialogsAreAsWideAsTheirTitles()
{
    QFETCH(Kind, kind);
    QFETCH(QString, title);
    const std::unique_ptr<QWidget> window = makeWindow(kind, title);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // This check alone would pass if titleWidth() gave 0, so the one after it asks that the value
    // exceeds the bare text, leaving room for more than the letters.
    QVERIFY2(window->width() >= windowconventions::titleWidth(title),
             qPrintable(QStringLiteral("%1 px for a title that needs %2 px")
                            .arg(window->width())
                            .arg(windowconventions::titleWidth(title))));
    // The width that fits a title is wider than the title's own text.
    QVERIFY(windowconventions::titleWidth(title) > QFontMetrics(window->font()).horizontalAdvance(title));
}

// Widening a fixed form leaves empty space, which is to be shared by both sides instead of
// gathering on the right.
void TestWindowConventions::aFixedFormKeepsItsControlsInTheMiddle()
{
    const std::unique_ptr<QWidget> form = makeWindow(Kind::FormDialog, QStringLiteral("Formwren Setup"));
    auto *label = form->findChild<QLabel *>(QStringLiteral("Label1"));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Equal minimum and maximum mean that the form is still fixed after its width has changed.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->height(), 118);
    // The row put the label at 8 in a form of 138. Widened to 178, the form has 40 pixels more, so
    // the label moves by half of that to 28; with no widening the shift is 0. The division drops
    // an odd pixel.
    QCOMPARE(label->x(), 8 + (form->width() - 138) / 2);
}

// As printer setup's Options do: a part shown later needs more room than
// the title did, and the dialog gives it that room.
void TestWindowConventions::aLaidOutDialogGrowsWithWhatItShows()
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Printer setup"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Printer")));
    auto *options = new QLabel(QStringLiteral("Print range: pages from 1000 to 3774, copies 2, collate, reverse"));
    // Hidden before the dialog is shown, so the layout leaves it out and the first width comes
    // from the title and the short label.
    options->hide();
    layout->addWidget(options);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Checks the title's width first, so the growth below starts from a dialog that the convention
    // has already dealt with.
    QVERIFY(dialog.width() >= windowconventions::titleWidth(dialog.windowTitle()));
    options->show();
    // The layout makes room only when the event loop runs, hence the retrying check. If the
    // title's width had been set as a fixed width, the label would stay narrower than its text.
    QTRY_VERIFY2(options->width() >= options->minimumSizeHint().width(),
                 qPrintable(QStringLiteral("%1 px for a text that needs %2 px")
                                .arg(options->width())
                                .arg(options->minimumSizeHint().width())));
}

// The windows are not shown, so the font has to be right as soon as they exist.
void TestWindowConventions::everyWindowIsDrawnInTheFormsFont()
{
    for (const Kind kind : {Kind::MessageBox, Kind::ProgressDialog}) {
        const std::unique_ptr<QWidget> window = makeWindow(kind, QStringLiteral("Formwren"));
        QCOMPARE(window->font(), formbuilder::formFont());
        // Labels are looked at one by one because Qt can give a widget class a font of its own,
        // which would win over the one inherited from the window.
        for (QLabel *label : window->findChildren<QLabel *>())
            QCOMPARE(label->font(), formbuilder::formFont());
    }
}

void TestWindowConventions::messageBoxIconsSayWhatKindOfMessageItIs_data()
{
    // The icon travels as an int, which needs no metatype declaration, and is cast back when the
    // box is made.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("name");
    QTest::newRow("the error box's stop sign") << int(QMessageBox::Critical) << QStringLiteral("Error");
    QTest::newRow("a question's question mark") << int(QMessageBox::Question) << QStringLiteral("Question");
    QTest::newRow("a warning's sign") << int(QMessageBox::Warning) << QStringLiteral("Warning");
    QTest::newRow("an information's sign") << int(QMessageBox::Information) << QStringLiteral("Information");
}

void TestWindowConventions::messageBoxIconsSayWhatKindOfMessageItIs()
{
    QFETCH(int, icon);
    QFETCH(QString, name);
    QMessageBox box(QMessageBox::Icon(icon), QStringLiteral("Formwren"), QStringLiteral("Text"), QMessageBox::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // This is the object name that Qt's message box gives its icon label. The check for null comes
    // before the name is read, so a missing label fails the test instead of crashing it.
    auto *picture = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    QVERIFY(picture);
    QCOMPARE(picture->accessibleName(), name);
}

void TestWindowConventions::progressBarsAreNamed()
{
    const std::unique_ptr<QWidget> window = makeWindow(Kind::ProgressDialog, QStringLiteral("Formwren"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Qt makes the bar inside the progress dialog, so it is found by its class.
    auto *bar = window->findChild<QProgressBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->accessibleName(), QStringLiteral("Progress"));
}

void TestWindowConventions::messageBoxesShowTheirWholeText_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    // Ten characters and six times fourteen make a folder of 94. With the name of 153 below it
    // forms one run without a space, which a label that breaks at word boundaries cannot wrap.
    const QString deepFolder = QStringLiteral("/tmp/data/") + QStringLiteral("nested-folder/").repeated(6);
    const QString longName = QStringLiteral("Postdata_") + QString(140, QLatin1Char('x')) + QStringLiteral(".att");
    // 413 characters without a space, far more than one line of a box can hold, so the label has
    // to break inside the name.
    const QString veryLongName = QStringLiteral("Postdata_") + QString(400, QLatin1Char('y')) + QStringLiteral(".att");
    const QList<std::pair<QString, QString>> messages{
        {QStringLiteral("Formwren"), QStringLiteral("Done!")},
        {QStringLiteral("Formwren"),
         QStringLiteral("Cannot open file /tmp/data/does-not-exist/Postdata.att (No such file or directory).")},
        {QStringLiteral("Formwren"),
         QStringLiteral("No printer is available. To print into a PDF file, choose printer setup and pick a file "
                        "there.")},
        {QStringLiteral("Formwren"),
         QStringLiteral("The text has characters that Windows-1252 cannot hold, such as \u201C\u4E2D\u201D.\n\n"
                        "Save the whole text as UTF-8?")},
        {QStringLiteral("Formwren"),
         QStringLiteral("Cannot open file %1%2 (Permission denied).").arg(deepFolder, longName)},
        {QStringLiteral("Formwren"),
         QStringLiteral("The text has been changed. Replace it with /tmp/%1?").arg(veryLongName)},
        {QStringLiteral("A title much longer than the text it captions"), QStringLiteral("Done!")},
    };
    // A larger font makes every text need more room, so a size worked out for the forms' font
    // alone would be found out.
    QFont large(QStringLiteral("DejaVu Sans"));
    large.setPixelSize(22);
    const QList<std::pair<const char *, QFont>> fonts{{"forms' font", formbuilder::formFont()}, {"large font", large}};
    // Every message is tried in both fonts: seven times two gives fourteen rows.
    for (const auto &[fontName, font] : fonts) {
        for (const auto &[title, text] : messages)
            QTest::addRow("%s: %s", fontName, qPrintable(text.left(40))) << title << text << font;
    }
}

// Each box is checked as a user sees it: one label shows the text, in a room
// as wide and as tall as the text needs wrapped there, inside the box.
void TestWindowConventions::messageBoxesShowTheirWholeText()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QFont, font);
    // A copy of the font, taken before the change, so that the guard below has the old value to
    // put back.
    const QFont formsFont = QApplication::font();
    QApplication::setFont(font);
    // QVERIFY leaves the function when it fails, so the font is restored by a guard; otherwise one
    // failing row would pass its font on to the next.
    const auto restore = qScopeGuard([&formsFont] { QApplication::setFont(formsFont); });
    // Made after the application font is changed, so that the box is built and sized with the
    // row's font.
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QString cut = testsupport::cutMessageText(&box);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QVERIFY(box.width() >= windowconventions::titleWidth(title));
    // The other limit: a box may not fit a long name by growing wider than the screen.
    QVERIFY2(box.width() <= box.screen()->availableGeometry().width(), qPrintable(QString::number(box.width())));
    // The text has to come back unchanged, so line breaks put into it to make it fit would fail
    // here.
    QCOMPARE(box.text(), text);
}

// As the window tests need widgets, this makes a QApplication, on which initTestCase() then
// installs the conventions.
FORMWREN_TEST_MAIN(TestWindowConventions)
#include "tst_windowconventions.moc"
