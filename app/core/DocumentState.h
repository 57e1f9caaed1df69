#pragma once

// The state of the main window's document that every way in asks first: a
// command, a file or table handed over by a later start, a drop, a paste.
//
// The document is idle, loading (a text goes into the editor from the event
// loop; this state is the one place that says so, and the window's commands
// follow it) or busy with a command (a command runs, often with a modal dialog or
// a question whose nested event loop would otherwise take whatever else
// arrives meanwhile). A command starts only when no other command runs;
// files that should replace the document wait in a queue until the document
// is idle, and are taken in the order they came. Nothing here knows about
// widgets: the window asks and acts.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QList>

#include <optional>

class DocumentState : public QObject
{
    Q_OBJECT

public:
    // A file waiting to replace the document, or a table waiting to open.
    struct PendingOpen
    {
        enum class Kind {
            Decode,  // opened and decoded, as "open Postdata.att" does
            Message, // opened as it is, as "open .txt" does
            Table,   // `tablePaths` opened in the Submissions window, as
                     // "Mailbox or folder..." does
        };
        QString path;
        Kind kind = Kind::Decode;
        // A file from elsewhere (a later start) asks before it replaces
        // edits; one the user dropped replaces them as the open commands do.
        // A table replaces no edits.
        bool askFirst = true;
        QStringList tablePaths;
    };

    explicit DocumentState(QObject *parent = nullptr);

    bool isIdle() const { return !m_loading && m_commands == 0; }
    bool isLoading() const { return m_loading; }
    bool commandRunning() const { return m_commands > 0; }

    // What a command needs of the document.
    enum class Needs {
        NoOtherCommand, // it may run while a text loads (copy, Setup, Info)
        WholeText,      // it works on the whole text, so not while one loads
    };
    // Starts a command; false, and nothing changes, when it cannot run now.
    bool beginCommand(Needs needs);
    void endCommand();

    // A text begins to go into the editor, before any of it is shown. Once
    // it is all in, `rawText` (when given) becomes RawText; a cancelled load
    // changes nothing.
    void beginLoad(std::optional<QByteArray> rawText);
    // The load ended: complete, or cancelled with the old text back.
    void endLoad(bool completed);

    // Files and tables that wait for their turn, taken in the order they came.
    void enqueue(PendingOpen open);
    bool hasPending() const { return !m_pending.isEmpty(); }
    // The next file to take, once the document is idle; empty otherwise.
    std::optional<PendingOpen> takeNext();
    // The names of the waiting files, as people read them, for the window to show.
    QStringList pendingNames() const;

Q_SIGNALS:
    // A load began or ended.
    void loadingChanged(bool loading);
    // The document became idle: neither a load nor a command is under way.
    void becameIdle();
    // The waiting files changed.
    void pendingChanged();

private:
    void emitIfIdle();

    int m_commands = 0;
    bool m_loading = false;
    // What RawText takes when the load under way completes.
    std::optional<QByteArray> m_loadingRawText;
    QList<PendingOpen> m_pending;
};

// Runs a command while the state is busy with it; see DocumentState.
class DocumentCommand
{
public:
    DocumentCommand(DocumentState &state, DocumentState::Needs needs)
        : m_state(state)
        , m_started(state.beginCommand(needs))
    {}
    ~DocumentCommand()
    {
        if (m_started)
            m_state.endCommand();
    }
    DocumentCommand(const DocumentCommand &) = delete;
    DocumentCommand &operator=(const DocumentCommand &) = delete;

    explicit operator bool() const { return m_started; }

private:
    DocumentState &m_state;
    bool m_started;
};
