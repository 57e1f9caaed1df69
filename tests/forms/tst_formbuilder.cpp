// The form builder: a form built from rows has exactly the controls the rows
// describe, and every way a handler can be attached (a button, a menu entry,
// another signal, a drop on the form) reports a failing handler through the
// command guard instead of letting it unwind through Qt's code.

#include "Error.h"
#include "FormBuilder.h"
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
    FailingForm()
    {
        FormBuilder build(this, "FailingForm", QStringLiteral("Failing"), Qt::Dialog);
        button = build.addButton({"Button1", QStringLiteral("fail"), {8, 8, 75, 25}}, &FailingForm::fail);
        menu = new QMenu(this);
        action = build.addAction(menu, QStringLiteral("&Fail"), &FailingForm::fail);
        build.connect(this, &QDialog::finished, &FailingForm::failWith);
        build.acceptFileDrops(&FailingForm::failOnDrop);
    }

    void fail() { throw FileOpenError(kFailure); }
    void failWith(int result) { throw FileOpenError(kFailure + QString::number(result)); }
    void failOnDrop(const QStringList &files) { throw FileOpenError(kFailure + files.join(QLatin1Char(','))); }

    QPushButton *button = nullptr;
    QMenu *menu = nullptr;
    QAction *action = nullptr;
};

enum class Control { Button, Label, GroupBox };
enum class Way { Button, MenuEntry, SignalWithArgument, Drop };

} // namespace

Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Way)

class TestFormBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every test records the failures the guard reports instead of showing them.
    void init() { m_reporter.emplace(); }
    void cleanup() { m_reporter.reset(); }

    void aControlGetsWhatItsRowSays_data();
    void aControlGetsWhatItsRowSays();
    void theFormGetsItsNameTitleAndTheFormsFont();
    void buttonsAnswerEnterAsTheirKindSays();
    void aFailingHandlerIsReportedThroughTheGuard_data();
    void aFailingHandlerIsReportedThroughTheGuard();
    void theFormIsCentredWhenFirstShownAndThenStaysWhereItWasPut_data();
    void theFormIsCentredWhenFirstShownAndThenStaysWhereItWasPut();

private:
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
    QTest::newRow("a row without a size places the corner and keeps the control's own size")
        << Control::Label << QStringLiteral("Page:") << QRect(440, 212, 0, 0) << QString();
}

void TestFormBuilder::aControlGetsWhatItsRowSays()
{
    QFETCH(Control, control);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, accessibleName);
    QDialog form;
    FormBuilder build(&form, "Form", QStringLiteral("Form"), Qt::Dialog);
    auto *panel = new QWidget(&form);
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
    const Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint;
    FormBuilder build(&form, "Form3", QStringLiteral("About"), flags);
    auto *label = build.add<QLabel>({"Label1", QStringLiteral("Formwren"), {8, 8, 0, 0}});
    QCOMPARE(form.objectName(), QStringLiteral("Form3"));
    QCOMPARE(form.windowTitle(), QStringLiteral("About"));
    QVERIFY(form.windowFlags().testFlags(flags));
    QCOMPARE(form.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(label->font(), form.font());
}

void TestFormBuilder::buttonsAnswerEnterAsTheirKindSays()
{
    QDialog form;
    FormBuilder build(&form, "Form", QStringLiteral("Form"), Qt::Dialog);
    auto *command = build.addButton({"Command", QStringLiteral("print"), {0, 0, 75, 25}}, [] {});
    auto *dialog = build.addButton(
        {"Dialog", QStringLiteral("Associate"), {0, 30, 75, 25}}, [] {}, ButtonKind::Dialog);
    auto *byDefault = build.addButton(
        {"Default", QStringLiteral("OK"), {0, 60, 75, 25}}, [] {}, ButtonKind::Default);
    QVERIFY(!command->autoDefault());
    QVERIFY(!command->isDefault());
    QVERIFY(dialog->autoDefault());
    QVERIFY(!dialog->isDefault());
    QVERIFY(byDefault->isDefault());
}

void TestFormBuilder::aFailingHandlerIsReportedThroughTheGuard_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("report");
    QTest::newRow("a clicked button") << Way::Button << kFailure;
    QTest::newRow("a chosen menu entry") << Way::MenuEntry << kFailure;
    QTest::newRow("a signal with an argument") << Way::SignalWithArgument << kFailure + QStringLiteral("0");
    QTest::newRow("files dropped on the form") << Way::Drop << kFailure + QStringLiteral("/dropped.att");
}

void TestFormBuilder::aFailingHandlerIsReportedThroughTheGuard()
{
    QFETCH(Way, way);
    QFETCH(QString, report);
    FailingForm form;
    QMimeData mime;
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
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&form, &drop);
            QVERIFY(drop.isAccepted());
            break;
        }
        }
    } catch (const Error &) {
        QFAIL("the failure escaped the command guard");
    }
    QCOMPARE(m_reporter->reports, QStringList{report});
}

void TestFormBuilder::theFormIsCentredWhenFirstShownAndThenStaysWhereItWasPut_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::newRow("a main window") << false;
    QTest::newRow("a dialog shown again after it was closed") << true;
}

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
    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->pos(), QPoint(10, 20));
}

FORMWREN_TEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
