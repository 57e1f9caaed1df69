#include "Unit1.h"

#include "ByteTextEdit.h"
#include "Globals.h"
#include "JustOne.h"
#include "NativePath.h"
#include "SubmissionsWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

// What reaches the main window from outside its own commands: files and
// tables handed over by a later start, and files dropped on it. Each runs
// as a command of its own: a drop at once when the document is idle, the
// rest from the document's queue once it is.

void TForm1::activationRequested(const QString &file, const QByteArray &activationToken)
{
    TXJustOne::bringForward(this, activationToken);
    if (file.isEmpty())
        return;
    m_document->enqueue({file, DocumentState::PendingOpen::Kind::Decode, true, {}});
    // Taken from the message loop, not inside the channel's own handler: the
    // question before replacing edits runs a nested loop, in which the
    // connection that brought the request may close and be deleted.
    QMetaObject::invokeMethod(this, &TForm1::takePendingOpens, Qt::QueuedConnection);
}

void TForm1::tableRequested(const QStringList &paths, const QByteArray &activationToken)
{
    TXJustOne::bringForward(this, activationToken);
    // The table waits as a handed-over file does: a dialog open in the
    // Submissions window or here must not see it change under it.
    m_document->enqueue({QString(), DocumentState::PendingOpen::Kind::Table, false, paths});
    QMetaObject::invokeMethod(this, &TForm1::takePendingOpens, Qt::QueuedConnection);
}

void TForm1::takePendingOpens()
{
    // A file that arrives while a command runs (its dialog or question runs
    // a nested message loop) or while a text loads waits in the queue; the
    // document says when it is idle again. Each file is taken as a command,
    // so that the next one waits for its question and for its load.
    if (m_startup != StartupWork::Done)
        return;
    while (const std::optional<DocumentState::PendingOpen> next = m_document->takeNext())
        runCommand(DocumentState::Needs::WholeText, [&] { takePendingOpen(*next); });
}

void TForm1::takePendingOpen(const DocumentState::PendingOpen &open)
{
    if (open.kind == DocumentState::PendingOpen::Kind::Table) {
        openSubmissions(open.tablePaths);
        return;
    }
    // A folder replaces no text: it is offered as a table, without asking
    // about the edits first.
    if (open.kind == DocumentState::PendingOpen::Kind::Decode && QFileInfo(open.path).isDir()) {
        offerFolderAsTable(open.path);
        return;
    }
    if (open.askFirst && !mayReplaceEdits(open.path))
        return;
    if (open.kind == DocumentState::PendingOpen::Kind::Message)
        RichEdit1->loadFromFile(open.path);
    else
        openAndDecode(open.path);
}

void TForm1::showPendingOpens()
{
    const QStringList names = m_document->pendingNames();
    Label2->setText(names.isEmpty() ? QString() : tr("Waiting to open: %1").arg(names.join(QStringLiteral(", "))));
    Label2->setToolTip(Label2->text());
    // A screen reader reads the label by its name: what waits, or what the
    // label is for while nothing does.
    Label2->setAccessibleName(names.isEmpty() ? tr("Waiting files") : Label2->text());
    Label2->setVisible(!names.isEmpty());
    Label1->setVisible(names.isEmpty());
}

bool TForm1::mayReplaceEdits(const QString &file)
{
    if (!RichEdit1->document()->isModified() || RichEdit1->document()->isEmpty())
        return true;
    // Asked as the Clear confirmation is: no owner window, kept above the others.
    QMessageBox box(
        QMessageBox::Question, kApplicationTitle,
        tr("The text has been changed. Replace it with %1?").arg(nativepath::display(QDir::toNativeSeparators(file))),
        QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("ReplaceConfirmation"));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Enter keeps the edits: losing them takes a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TForm1::offerFolderAsTable(const QString &folder)
{
    // A folder named where a file was expected (on the command line, or
    // handed over) holds mails or forms more often than not.
    QMessageBox box(QMessageBox::Question, kApplicationTitle,
                    tr("%1 is a folder. Open the mails and forms in it as a table?")
                        .arg(nativepath::display(QDir::toNativeSeparators(folder))),
                    QMessageBox::Cancel);
    box.setObjectName(QStringLiteral("FolderAsTable"));
    QPushButton *open = box.addButton(tr("Open as &Table"), QMessageBox::AcceptRole);
    box.setDefaultButton(open);
    box.exec();
    if (box.clickedButton() == open)
        openSubmissions({folder});
}

void TForm1::openDroppedFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    if (SubmissionsWindow::wantsTable(paths)) {
        openSubmissions(paths);
        return;
    }
    // A drop is opened as a handed-over file is: at once when the document
    // is idle, otherwise after what is under way.
    const QString &path = paths.constFirst();
    const bool message = QFileInfo(path).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
    using Kind = DocumentState::PendingOpen::Kind;
    const DocumentState::PendingOpen open{path, message ? Kind::Message : Kind::Decode, false, {}};
    if (m_document->isIdle() && !m_document->hasPending()) {
        runCommand(DocumentState::Needs::WholeText, [&] { takePendingOpen(open); });
        return;
    }
    m_document->enqueue(open);
    takePendingOpens();
}
