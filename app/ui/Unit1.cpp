#include "Unit1.h"

#include "Application.h"
#include "Artwork.h"
#include "ByteTextEdit.h"
#include "CommandGuard.h"
#include "DecodeFormData.h"
#include "Error.h"
#include "FindDialog.h"
#include "StatusLine.h"
#include "FormBuilder.h"
#include "Globals.h"
#include "JustOne.h"
#include "MailOpening.h"
#include "MILAssociate.h"
#include "MRegistry.h"
#include "MessageFolder.h"
#include "MessageLayout.h"
#include "MessagePrinting.h"
#include "SaveEncoding.h"
#include "ShownLimits.h"
#include "NativePath.h"
#include "SubmissionsWindow.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "WorkProgressDialog.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QKeySequence>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QApplication>
#include <QScrollBar>
#include <QStyle>

namespace {

// The load's progress is shown in this many steps, once it has lasted this long.
constexpr int kProgressSteps = 1000;
constexpr int kProgressDelayMs = 500;

using formbuilder::standardShortcuts;

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    // Single fixed border with the system menu and the minimise box only.
    FormBuilder build(this, "Form1", QStringLiteral("Formwren 1.0"),
                      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(artwork::programIcon());
    m_document = new DocumentState(this);
    // Whatever waited for the document is taken from the message loop once
    // it is idle, never from inside the command or load that just ended.
    connect(m_document, &DocumentState::becameIdle, this, &TForm1::takePendingOpens, Qt::QueuedConnection);
    build.connect(m_document, &DocumentState::pendingChanged, &TForm1::showPendingOpens);

    createControls(build);
    createMenus(build);
    // Ctrl+F, F3 and Shift+F3 find text in the editor; what F3 finds (or
    // not) while the Find window is closed is said in the status line.
    connect(new FindDialog(RichEdit1, this), &FindDialog::said, StatusLine1, &StatusLine::say);
    setUpDialogs();
    MILAssociate1 = new TMILAssociate(this);
    MILAssociate1->setObjectName(QStringLiteral("MILAssociate1"));
    MILAssociate1->ShellCmd = QStringLiteral("Open");
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAccessibleNames();
    qApp->installEventFilter(this);

    MRegistry1 = new TMRegistry(this);
    XJustOne1 = new TXJustOne(this, kApplicationTitle);
    XJustOne1->SwitchToPrevious = true;
    XJustOne1->Terminate = true;
    XJustOne1->HandOverTable = StartupTable;
    if (AutoExit == 0 && StartupArgument.size() >= 2)
        XJustOne1->HandOverFile = StartupArgument;
    build.connect(XJustOne1, &TXJustOne::activationRequested, &TForm1::activationRequested);
    build.connect(XJustOne1, &TXJustOne::tableRequested, &TForm1::tableRequested);

    // The components act on their settings once the window is complete.
    XJustOne1->Loaded();
}

TForm1::~TForm1() = default;

void TForm1::createControls(FormBuilder<TForm1> &build)
{
    auto *client = new QWidget(this);
    client->setFixedSize(524, 332);
    setCentralWidget(client);
    build.setControlParent(client);

    // A separator to a screen reader (WindowConventions), which needs no name.
    Bevel1 = build.add<QFrame>({"Bevel1", {}, {0, 0, 529, 9}});
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    // The command buttons show the commands of the menus (createMenus).
    const auto addCommandButton = [&build](const FormRow &row) {
        auto *button = build.add<QPushButton>(row);
        formbuilder::setButtonKind(button, ButtonKind::Command);
        return button;
    };
    BitBtn1 = addCommandButton({"BitBtn1", tr("open Postdata.att"), {24, 8, 105, 25}});
    Button1 = addCommandButton({"Button1", tr("open .txt"), {152, 8, 65, 25}});
    Button2 = addCommandButton({"Button2", tr("&save as .txt"), {240, 8, 73, 25}});
    Button3 = addCommandButton({"Button3", tr("clear"), {336, 8, 75, 25}});
    Button4 = addCommandButton({"Button4", tr("print"), {432, 8, 65, 25}});

    RichEdit1 = build.add<ByteTextEdit>({"RichEdit1", {}, {24, 40, 473, 241}, tr("Form data")});
    RichEdit1->setAccessibleDescription(tr("The decoded fields of the form, one per line"));
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    build.connect(RichEdit1, &ByteTextEdit::filesDropped, &TForm1::openDroppedFiles);
    // The editor's loads are the document's: it says whether one is under
    // way, and the commands follow.
    build.connect(RichEdit1, &ByteTextEdit::loadBegan, &TForm1::loadBegan);
    build.connect(RichEdit1, &ByteTextEdit::loadProgress, &TForm1::loadProgressed);
    build.connect(RichEdit1, &ByteTextEdit::loadEnded, &TForm1::loadEnded);
    build.connect(m_document, &DocumentState::loadingChanged, &TForm1::loadingChanged);
    // Files dropped beside the editor open as those dropped on it do.
    build.acceptFileDrops(&TForm1::openDroppedFiles);

    Image1 = build.add<QLabel>({"Image1", {}, {16, 288, 106, 38}, tr("Formwren logo")});
    Image1->setPixmap(artwork::logo(QSize(106, 38)));

    Label1 = build.add<QLabel>({"Label1", tr("Copyright © 2026 The Formwren developers"), {148, 301, 254, 13}});
    Label2 = build.add<QLabel>({"Label2", {}, {148, 301, 254, 13}, tr("Waiting files")});
    Label2->hide();
    StatusLine1 = build.add<StatusLine>({"StatusLine1", {}, {148, 301, 280, 13}, tr("Status")});

    // A close button: it closes the main window, which ends the program.
    BitBtn2 = build.addButton({"BitBtn2", tr("&Exit"), {432, 295, 67, 25}}, &QWidget::close);
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    formbuilder::setTabOrder({BitBtn1, Button1, Button2, Button3, Button4, BitBtn2, RichEdit1});
}

void TForm1::createMenus(FormBuilder<TForm1> &build)
{
    loadPostdataatt1 = menuBar()->addMenu(tr("&File"));
    Open1 = loadPostdataatt1->addMenu(tr("&Open"));
    m_wholeTextCommands = new QActionGroup(this);
    m_wholeTextCommands->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    using Needs = DocumentState::Needs;
    load1 = addCommand(build, Open1, tr("Post&data"), &TForm1::BitBtn1Click, Needs::WholeText, {BitBtn1});
    loadtxt1 = addCommand(build, Open1, tr(".tx&t"), &TForm1::Button1Click, Needs::WholeText, {Button1});
    loadmailbox1 = addCommand(build, Open1, tr("Mail&box or folder…"), &TForm1::loadmailbox1Click,
                              Needs::NoOtherCommand);
    saveastxt1 = addCommand(build, loadPostdataatt1, tr("&Save as .txt"), &TForm1::Button2Click, Needs::WholeText,
                            {Button2});
    loadPostdataatt1->addSeparator()->setObjectName(QStringLiteral("N1"));
    print1 = addCommand(build, loadPostdataatt1, tr("&Print"), &TForm1::Button4Click, Needs::WholeText, {Button4});
    loadPostdataatt1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Exit1 = build.addAction(loadPostdataatt1, tr("&Exit"), &TForm1::BitBtn2Click);
    load1->setShortcuts(standardShortcuts(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    saveastxt1->setShortcuts(standardShortcuts(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    print1->setShortcuts(standardShortcuts(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)));
    Exit1->setShortcuts(standardShortcuts(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    // These open a modal dialog straight from the menu bar, where a screen
    // reader can choose them.
    Clear1 = addCommand(build, menuBar(), tr("&Clear"), &TForm1::Button3Click, Needs::WholeText, {Button3},
                        Dispatch::AfterReturn);
    Setup1 = addCommand(build, menuBar(), tr("&Setup"), &TForm1::Setup1Click, Needs::NoOtherCommand, {},
                        Dispatch::AfterReturn);
    Info1 = addCommand(build, menuBar(), tr("&Info"), &TForm1::Info1Click, Needs::NoOtherCommand, {},
                       Dispatch::AfterReturn);
    // Last, so that the menu bar's other entries keep their places.
    createEncodingMenu(build);
    // F10 opens the menu bar, as on most desktops.
    auto *openMenuBar = new QAction(this);
    openMenuBar->setShortcut(QKeySequence(Qt::Key_F10));
    build.connect(openMenuBar, &QAction::triggered,
                  [this] { menuBar()->setActiveAction(loadPostdataatt1->menuAction()); });
    addAction(openMenuBar);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Cancel1 = PopupMenu1->addAction(tr("Cancel"));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Copy2 = addCommand(build, PopupMenu1, tr("Copy"), &TForm1::Copy2Click, Needs::NoOtherCommand);
    Paste1 = addCommand(build, PopupMenu1, tr("Paste"), &TForm1::Paste1Click, Needs::WholeText);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N4"));
    Selectall1 = addCommand(build, PopupMenu1, tr("Select all"), &TForm1::Selectall1Click, Needs::NoOtherCommand);
    Clearallp1 = addEntryFor(build, PopupMenu1, tr("Clear all"), Clear1);
    build.connect(RichEdit1, &QWidget::customContextMenuRequested, &TForm1::popUpEditorMenu);
}

template <typename Menu>
QAction *TForm1::addCommand(FormBuilder<TForm1> &build, Menu *menu, const QString &caption, void (TForm1::*method)(),
                            DocumentState::Needs needs, std::initializer_list<QPushButton *> buttons, Dispatch dispatch)
{
    const std::function<void()> run = command(method, needs);
    QAction *action = build.addAction(menu, caption, run, dispatch);
    if (needs == DocumentState::Needs::WholeText)
        m_wholeTextCommands->addAction(action);
    // A button runs the command inside its click, whatever the menu entry's
    // dispatch: a screen reader's press of a button returns at once anyway.
    for (QPushButton *button : buttons) {
        build.connect(button, &QPushButton::clicked, run);
        build.connect(action, &QAction::enabledChanged, [button, action] { button->setEnabled(action->isEnabled()); });
    }
    return action;
}

QAction *TForm1::addEntryFor(FormBuilder<TForm1> &build, QMenu *menu, const QString &caption, QAction *command)
{
    QAction *entry = menu->addAction(caption);
    build.connect(entry, &QAction::triggered, [command] { command->trigger(); });
    build.connect(command, &QAction::enabledChanged, [entry, command] { entry->setEnabled(command->isEnabled()); });
    return entry;
}

void TForm1::popUpEditorMenu(const QPoint &position)
{
    PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(position));
}

std::function<void()> TForm1::command(void (TForm1::*method)(), DocumentState::Needs needs)
{
    return [this, method, needs] { runCommand(needs, [this, method] { (this->*method)(); }); };
}

void TForm1::runCommand(DocumentState::Needs needs, const std::function<void()> &steps)
{
    const DocumentCommand running(*m_document, needs);
    if (!running) {
        // A screen reader's action, or a key that reached this window past
        // the dialog, while another command waits for the user: say no, and
        // show what is waiting.
        QApplication::beep();
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            dialog->raise();
            dialog->activateWindow();
        }
        return;
    }
    // The failure's box belongs to the command: while it is open, nothing
    // else may start.
    commandguard::run(steps);
}

void TForm1::setUpDialogs()
{
    OpenDialog1 = {.name = QStringLiteral("OpenDialog1"),
                   .filter = tr("Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|"
                                "all files (*.*)|*.*|mail messages (*.eml)|*.eml")};
    OpenDialog2 = {.name = QStringLiteral("OpenDialog2"), .filter = tr("message (*.txt)|*.txt|all files (*.*)|*.*")};
    OpenDialog3 = {.name = QStringLiteral("OpenDialog3"),
                   .filter = tr("mailboxes, mails and forms (*)|*|mail messages (*.eml)|*.eml|"
                                "ATT files (*.att)|*.att")};
    SaveDialog1 = {.name = QStringLiteral("SaveDialog1"),
                   .mode = QFileDialog::AcceptSave,
                   .filter = QStringLiteral("message.txt|*.txt"),
                   .fileName = QStringLiteral("message"),
                   .defaultSuffix = QStringLiteral("txt")};
}

void TForm1::setAccessibleNames()
{
    // Buttons, labels and menus are named by their captions, the controls
    // built from rows by their rows; the rest without a caption get a name
    // here, so that a screen reader can tell what each one is.
    centralWidget()->setAccessibleName(kApplicationTitle);
    menuBar()->setAccessibleName(tr("Menu"));
    loadPostdataatt1->setAccessibleName(tr("File"));
    Open1->setAccessibleName(tr("Open"));
    RichEdit1->verticalScrollBar()->setAccessibleName(tr("Vertical scroll bar"));
    RichEdit1->horizontalScrollBar()->setAccessibleName(tr("Horizontal scroll bar"));
    PopupMenu1->setAccessibleName(tr("Editor menu"));
}

QString TForm1::messagesFolder() const { return messageStartFolder(InstallPath); }

void TForm1::BitBtn1Click()
{
    const QString chosen = runFileDialog(this, OpenDialog1);
    if (!chosen.isEmpty())
        openAndDecode(chosen);
    else
        decodeEditorText(); // A cancelled dialog decodes, in place, whatever the editor holds.
}

void TForm1::openAndDecode(const QString &path)
{
    // The loaded text would be read back from the editor byte for byte, so it
    // goes to RawText directly: showing a megabyte-long undecoded line only to
    // replace it at once would cost the user seconds.
    // A mail stands for the form attachment it carries, shown exactly as if
    // that attachment had been opened; one with several opens them all as a
    // table; a cancelled reading changes nothing. A folder is offered as a
    // table.
    if (QFileInfo(path).isDir()) {
        offerFolderAsTable(path);
        return;
    }
    if (const mailopening::Opening mail = mailopening::openIfMail(this, path); mail.isMail) {
        if (mail.several)
            openSubmissions({path});
        else if (mail.form)
            showDecoded(textcodec::normalizeLineBreaks(*mail.form),
                        [&](const QString &reason) { throw mailopening::cannotRead(path, reason); },
                        {mail.charset, {}});
        return;
    }
    QByteArray bytes = ByteTextEdit::readTextFile(path, DisplaySlices::Source::FormData);
    const bool empty = bytes.isEmpty();
    showDecoded(std::move(bytes), [&](const QString &reason) { throw ByteTextEdit::cannotOpen(path, reason); });
    // An empty window would look like a failed load.
    if (empty)
        StatusLine1->say(tr("The file %1 is empty").arg(nativepath::display(QDir::toNativeSeparators(path))));
}

void TForm1::showFormData(const QByteArray &formData, DisplaySlices::Declared declared)
{
    showDecoded(
        textcodec::normalizeLineBreaks(formData),
        [](const QString &reason) { throw Error(tr("Cannot show the chosen submission (%1)").arg(reason)); },
        std::move(declared));
}

bool TForm1::showChosenSubmission(const QByteArray &formData, std::optional<textcodec::Encoding> chosen)
{
    // A row chosen in the Submissions window replaces the document as opening
    // its file would: only when no command runs and no text loads, and after
    // asking before edits are lost.
    bool shown = false;
    runCommand(DocumentState::Needs::WholeText, [&] {
        if (!mayReplaceEdits(tr("the chosen submission")))
            return;
        m_nextLoad = LoadOrigin::ChosenRow;
        showFormData(formData, {.mailCharset = {}, .chosen = chosen});
        shown = true;
    });
    // A text over the limits was refused before its load began.
    m_nextLoad = LoadOrigin::Other;
    return shown;
}

void TForm1::loadmailbox1Click()
{
    const QStringList chosen = runFilesOrFolderDialog(this, OpenDialog3);
    if (!chosen.isEmpty())
        openSubmissions(chosen);
}

void TForm1::openSubmissions(const QStringList &paths)
{
    if (!m_submissions)
        m_submissions = new SubmissionsWindow(
            this,
            [this](const QByteArray &formData, std::optional<textcodec::Encoding> chosen) {
                return showChosenSubmission(formData, chosen);
            },
            [this](const std::function<void()> &steps) { runCommand(DocumentState::Needs::NoOtherCommand, steps); });
    m_submissions->open(paths);
    m_submissions->show();
    m_submissions->raise();
    m_submissions->activateWindow();
}

void TForm1::decodeEditorText()
{
    // What was said of the text's encoding still holds for it, unless an
    // edit made the text UTF-8 throughout.
    ByteTextEdit::EncodedText text = RichEdit1->encodedText();
    DisplaySlices::Declared declared = RichEdit1->declaredEncoding();
    if (text.encoding != RichEdit1->encoding())
        declared.chosen = text.encoding;
    showDecoded(
        std::move(text.bytes),
        [](const QString &reason) { throw Error(tr("Cannot decode the text in the window (%1)").arg(reason)); },
        std::move(declared));
}

void TForm1::showDecoded(QByteArray text, const std::function<void(const QString &reason)> &refuse,
                         DisplaySlices::Declared declared)
{
    // A text over the window's limits is refused before anything changes.
    std::unique_ptr<DisplaySlices> slices = shownlimits::slicesOf(text, DisplaySlices::Source::FormData,
                                                                  std::move(declared));
    if (const QString refusal = shownlimits::linesRefusal(*slices); !refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    RichEdit1->beginLoad(std::move(slices));
}

void TForm1::loadBegan(const DisplaySlices &slices)
{
    // Form data becomes RawText once the editor shows all of it; a cancelled
    // load leaves RawText, like the editor, as it was. A message opened as it
    // is leaves RawText alone.
    using Source = DisplaySlices::Source;
    m_document->beginLoad(slices.kind() == Source::FormData ? std::optional(slices.source()) : std::nullopt);
    m_load = std::exchange(m_nextLoad, LoadOrigin::Other);
}

void TForm1::loadProgressed(qint64 done, qint64 total)
{
    if (!m_document->isLoading())
        return;
    if (!m_loadProgress) {
        // Not modal: the text that is already in can be read and scrolled.
        m_loadProgress = new QProgressDialog(tr("Loading the text..."), tr("Cancel"), 0, kProgressSteps, this);
        m_loadProgress->setObjectName(QStringLiteral("LoadProgress"));
        m_loadProgress->setWindowTitle(kApplicationTitle);
        m_loadProgress->setWindowModality(Qt::NonModal);
        m_loadProgress->setMinimumDuration(kProgressDelayMs);
        m_loadProgress->setAutoClose(false);
        m_loadProgress->setAutoReset(false);
        connect(m_loadProgress, &QProgressDialog::canceled, RichEdit1, &ByteTextEdit::cancelLoad);
    }
    m_loadProgress->setValue(total > 0 ? int(done * kProgressSteps / total) : 0);
}

void TForm1::loadEnded(bool completed)
{
    m_document->endLoad(completed);
    // Shown again in another encoding, the text keeps its unsaved edits.
    if (completed && m_reshownModified)
        RichEdit1->document()->setModified(true);
    m_reshownModified = false;
    // The Submissions window's selection follows the text shown.
    if (m_submissions) {
        if (m_load == LoadOrigin::ChosenRow && !completed)
            m_submissions->chosenRowCancelled();
        else if (m_load == LoadOrigin::Other && completed)
            m_submissions->mainWindowShowsOther();
    }
    m_load = LoadOrigin::Other;
}

void TForm1::loadingChanged(bool loading)
{
    // While a text goes in, nothing may save, print, clear or replace half
    // of it; files that come in meanwhile wait for the whole text.
    setTextCommandsEnabled(!loading);
    if (!loading) {
        delete m_loadProgress;
        m_loadProgress = nullptr;
    }
}

void TForm1::setTextCommandsEnabled(bool enabled)
{
    // While a text goes in, nothing may save, print, clear or replace half
    // of it.
    m_wholeTextCommands->setEnabled(enabled);
    setAcceptDrops(enabled);
}

void TForm1::Button1Click()
{
    OpenDialog2.folder = messagesFolder();
    const QString chosen = runFileDialog(this, OpenDialog2);
    if (chosen.isEmpty())
        return;
    RichEdit1->loadFromFile(chosen);
}

void TForm1::Button2Click()
{
    SaveDialog1.folder = messagesFolder();
    const QString chosen = runFileDialog(this, SaveDialog1);
    if (chosen.isEmpty())
        return;
    // One encoding for the whole file: the one the text is shown in, or
    // UTF-8 when the user agrees because a character does not fit.
    const std::optional<textcodec::Encoding> encoding = saveencoding::choose(this, *RichEdit1);
    if (!encoding)
        return;
    // A long text shows its progress after half a second; a stopped save
    // writes nothing, and the file stays as it was.
    WorkProgressDialog progress(this, tr("Saving the text…"));
    if (!RichEdit1->saveToFile(chosen, *encoding, &progress))
        return;
    RichEdit1->document()->setModified(false);
    // The dialog closes without a sign: say where the file went.
    StatusLine1->say(tr("Saved to %1").arg(nativepath::display(QDir::toNativeSeparators(chosen))));
}

void TForm1::Button3Click()
{
    // No owner window, kept above the others.
    QMessageBox box(QMessageBox::Question, tr("Clear all"), tr("are you sure?"), QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("ClearConfirmation"));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (box.exec() != QMessageBox::Yes)
        return;
    RichEdit1->clearText();
    if (m_submissions)
        m_submissions->mainWindowShowsOther();
}

void TForm1::Button4Click()
{
    // The print size follows the editor's font size in whole points.
    const QFont font = RichEdit1->font();
    const int pixelsPerInch = RichEdit1->logicalDpiY();
    const int editorPoints = font.pixelSize() > 0 ? pagelayout::pointsFromPixels(font.pixelSize(), pixelsPerInch)
                                                  : qRound(font.pointSizeF());
    // A layout the user cancelled shows nothing.
    WorkProgressDialog progress(this, tr("Laying out the pages…"));
    const ByteTextEdit::EncodedText text = RichEdit1->encodedText();
    if (RecordMessage(*Form2, text.bytes, text.encoding, editorPoints, &progress))
        Form2->exec();
}

void TForm1::BitBtn2Click() { TApplication::Terminate(); }

void TForm1::Copy2Click() { RichEdit1->copy(); }

void TForm1::Paste1Click() { RichEdit1->paste(); }

void TForm1::Selectall1Click() { RichEdit1->selectAll(); }

void TForm1::Setup1Click()
{
    // What the user chooses there comes after the first run's own choice.
    waitForFirstRunAssociation();
    Form4->exec();
}

void TForm1::Info1Click() { Form3->exec(); }

void TForm1::showEvent(QShowEvent *event)
{
    // The form builder has centred the window on the screen.
    QMainWindow::showEvent(event);
    scheduleStartupWork();
}

void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A window started minimised does its start-of-work jobs when restored.
    if (event->type() == QEvent::WindowStateChange && isVisible())
        scheduleStartupWork();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Alt+S is the mnemonic of both the "save as .txt" button and the Setup
    // menu, which Qt would treat as ambiguous and answer by moving the focus
    // between them. The button on the form wins: its shortcut is taken here
    // before Qt looks for shortcuts, and the key press that follows clicks it.
    // The Setup menu stays reachable from the keyboard: Alt released, then S
    // and Enter, or F10 and the arrow keys.
    const bool keyEvent = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!keyEvent || !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return QMainWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->keyCombination() != QKeyCombination(Qt::AltModifier, Qt::Key_S))
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        m_altSTaken = Button2->isEnabled() && Button2->isVisible();
        if (m_altSTaken)
            key->accept();
        return m_altSTaken;
    }
    if (!m_altSTaken)
        return false;
    m_altSTaken = false;
    Button2->animateClick();
    return true;
}
