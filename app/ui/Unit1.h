#pragma once

// TForm1, the main window: the editor box that holds the decoded form data,
// the command buttons, the main menu and the editor's context menu. Each
// handler reads as the steps of its command; failures are thrown as the
// program's errors and shown by the application's error box.

#include "DisplaySlices.h"
#include "DocumentState.h"
#include "FileDialogs.h"
#include "FormBuilder.h"

#include <QMainWindow>
#include <QByteArray>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class ByteTextEdit;
class TMRegistry;
class TXJustOne;
class DisplaySlices;
class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QProgressDialog;
class StatusLine;
class QPushButton;
class TMILAssociate;
class SubmissionsWindow;
class FirstRunAssociation;

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    QFrame *Bevel1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    ByteTextEdit *RichEdit1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    // Says which files wait to be opened; shown in Label1's place meanwhile.
    QLabel *Label2 = nullptr;
    // Says for a while, in the line's place, what a command had to say
    // (a text not found by F3).
    StatusLine *StatusLine1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

    // The file dialogs' settings; each dialog is built only while it is open.
    FileDialogSettings OpenDialog1;
    FileDialogSettings OpenDialog2;
    FileDialogSettings SaveDialog1;
    FileDialogSettings OpenDialog3;

    QMenu *loadPostdataatt1 = nullptr;
    QMenu *Open1 = nullptr;
    QAction *load1 = nullptr;
    QAction *loadtxt1 = nullptr;
    QAction *loadmailbox1 = nullptr;
    QAction *saveastxt1 = nullptr;
    QAction *print1 = nullptr;
    QAction *Exit1 = nullptr;
    QAction *Clear1 = nullptr;
    QAction *Setup1 = nullptr;
    QAction *Info1 = nullptr;
    QMenu *Encoding1 = nullptr;
    QAction *EncodingAuto1 = nullptr;

    TMRegistry *MRegistry1 = nullptr;
    TMILAssociate *MILAssociate1 = nullptr;
    TXJustOne *XJustOne1 = nullptr;

    QMenu *PopupMenu1 = nullptr;
    QAction *Cancel1 = nullptr;
    QAction *Copy2 = nullptr;
    QAction *Paste1 = nullptr;
    QAction *Selectall1 = nullptr;
    QAction *Clearallp1 = nullptr;

public Q_SLOTS:
    // The start-of-work jobs, run once, when the window is first shown on the
    // screen (for a window started minimised: when it is first restored).
    void FormActivate();
    void BitBtn1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void BitBtn2Click();
    void Copy2Click();
    void Paste1Click();
    void Selectall1Click();
    void Setup1Click();
    void Info1Click();

    // Loads `path` into the editor and decodes it, as "open Postdata.att"
    // does once a file is chosen.
    void openAndDecode(const QString &path);
    // Opens `paths` (files, mbox files, maildirs, folders) as one table in
    // the Submissions window.
    void openSubmissions(const QStringList &paths);
    // Shows the raw form data of one submission decoded, as opening it alone
    // would.
    void showFormData(const QByteArray &formData, DisplaySlices::Declared declared = {});
    // The same for a row chosen in the Submissions window, in the encoding
    // chosen for it there (none: decided as for any text), asked of the
    // document first as every way in is; true when the row is shown (or
    // loading), false when the document kept its text.
    bool showChosenSubmission(const QByteArray &formData, std::optional<textcodec::Encoding> chosen = std::nullopt);
    void loadmailbox1Click();
    SubmissionsWindow *submissionsWindow() const { return m_submissions; }
    // Copies the editor's text to RawText and shows it decoded.
    void decodeEditorText();
    // Opens the first of `paths`: a .txt message as "open .txt" does, any
    // other file as "open Postdata.att" does.
    void openDroppedFiles(const QStringList &paths);

    // True once the start-of-work jobs have run (or failed).
    bool startupWorkDone() const { return m_startup == StartupWork::Done; }
    // Whether the first run's association still runs on its thread, and
    // waiting for it (Setup does, so that the user's choice comes after).
    bool firstRunAssociationRunning() const;
    void waitForFirstRunAssociation();
    // The document's state, which every command, hand-over and drop asks.
    const DocumentState &documentState() const { return *m_document; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Shows `text` decoded in the editor and keeps it in RawText once the
    // editor holds all of it. A text over the window's limits (ShownLimits.h)
    // changes nothing: `refuse` throws the error that gives the reason.
    void showDecoded(QByteArray text, const std::function<void(const QString &reason)> &refuse,
                     DisplaySlices::Declared declared = {});
    void loadBegan(const DisplaySlices &slices);
    // The Encoding menu (Unit1Encoding.cpp): the same bytes shown again in
    // the encoding chosen, or in the one decided anew (nothing chosen).
    void createEncodingMenu(FormBuilder<TForm1> &build);
    void updateEncodingMenu();
    void showInEncoding(std::optional<textcodec::Encoding> chosen);
    void loadProgressed(qint64 done, qint64 total);
    void loadEnded(bool completed);
    void loadingChanged(bool loading);
    void setTextCommandsEnabled(bool enabled);
    void createControls(FormBuilder<TForm1> &build);
    void createMenus(FormBuilder<TForm1> &build);
    // Adds the command that runs `method` to `menu` (a menu or the menu bar)
    // as one QAction: its menu entry, and the `buttons` shown for it, run it
    // and are enabled exactly when it is. A command that needs the whole
    // text is disabled, with everything that shows it, while a text loads.
    template <typename Menu>
    QAction *addCommand(FormBuilder<TForm1> &build, Menu *menu, const QString &caption, void (TForm1::*method)(),
                        DocumentState::Needs needs, std::initializer_list<QPushButton *> buttons = {},
                        Dispatch dispatch = Dispatch::AtOnce);
    // Adds an entry captioned `caption` to `menu` that shows `command` under
    // another caption: choosing it runs the command, and it is enabled
    // exactly when the command is.
    QAction *addEntryFor(FormBuilder<TForm1> &build, QMenu *menu, const QString &caption, QAction *command);
    void popUpEditorMenu(const QPoint &position);
    // A command of this window: a handler that runs `method` once the
    // document allows it (see runCommand).
    std::function<void()> command(void (TForm1::*method)(), DocumentState::Needs needs);
    // Runs `steps` as a command: only when no other command runs (and, for
    // one that needs the whole text, no text is loading), with its failure
    // reported before the next command may start. A command that cannot run
    // now is refused with a beep, and the dialog in the way comes forward.
    void runCommand(DocumentState::Needs needs, const std::function<void()> &steps);
    void setUpDialogs();
    QString messagesFolder() const;
    void setAccessibleNames();
    // Schedules the start-of-work jobs (Unit1Startup.cpp) for the message
    // loop the first time the window is on the screen and not minimised.
    void scheduleStartupWork();
    void runStartupWork();

    // A later start asked this instance to come forward and maybe open a file.
    void activationRequested(const QString &file, const QByteArray &activationToken);
    // A later start asked this instance to come forward and open `paths` as
    // one table.
    void tableRequested(const QStringList &paths, const QByteArray &activationToken);
    // Opens the files and tables that wait (handed over or dropped) in order
    // of arrival, once the start-of-work jobs are done and the document is
    // idle.
    void takePendingOpens();
    void takePendingOpen(const DocumentState::PendingOpen &open);
    void showPendingOpens();
    // Asks whether `folder`, named where a file was expected, is to be
    // opened as a table in the Submissions window, and does so.
    void offerFolderAsTable(const QString &folder);
    // Asks whether the user's unsaved edits may be replaced by `file`.
    bool mayReplaceEdits(const QString &file);

    // The commands that need the whole text; disabled while a text loads.
    QActionGroup *m_wholeTextCommands = nullptr;
    // The encoding menu's entries, and whether the text shown again in
    // another encoding had unsaved edits.
    std::vector<std::pair<QAction *, textcodec::Encoding>> m_encodingActions;
    bool m_reshownModified = false;
    // What a load puts in the editor, as the Submissions window follows it:
    // a row of its table, the same text again (in another encoding), or
    // anything else. Set before the load begins, taken when it does.
    enum class LoadOrigin { Other, ChosenRow, SameText };
    LoadOrigin m_nextLoad = LoadOrigin::Other;
    LoadOrigin m_load = LoadOrigin::Other;
    SubmissionsWindow *m_submissions = nullptr;
    // Shows how far the document's load has come; only while it loads.
    QProgressDialog *m_loadProgress = nullptr;

    // The first run's association, while it runs and after (Unit1Startup).
    FirstRunAssociation *m_firstRunAssociation = nullptr;
    enum class StartupWork { Waiting, Scheduled, Done };
    StartupWork m_startup = StartupWork::Waiting;
    DocumentState *m_document = nullptr;
    // Alt+S was taken for the save button; its key press is swallowed.
    bool m_altSTaken = false;
};
