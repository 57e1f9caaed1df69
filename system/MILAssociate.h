#pragma once

// TMILAssociate registers a file extension with the shell, and removes that
// registration again, from a handful of properties: the file type's
// description, its icon, the command for one verb, the Quick View mark and
// the New-menu entry. The registration is written into HKEY_CLASSES_ROOT by
// the shell's convention (the extension's key names a file type; the type's
// key holds its description, "DefaultIcon" and "shell\<verb>\command"), and
// the shell is told afterwards, which on Linux brings the desktop's MIME and
// application files in line (see ShellNotify).
//
// An icon and command that another program had registered for the type are
// saved beside the new ones and put back by Unassociate. The component keeps
// no state between calls beyond its properties and what the last Associate
// could not check.

#include <QObject>
#include <QString>
#include <QStringList>

class TMILAssociate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString KeyName MEMBER KeyName)
    Q_PROPERTY(QString PathToApp MEMBER PathToApp)
    Q_PROPERTY(QString IconPath MEMBER IconPath)
    Q_PROPERTY(int Icon MEMBER Icon)
    Q_PROPERTY(QString ShellCmd MEMBER ShellCmd)
    Q_PROPERTY(QString Shell MEMBER Shell)
    Q_PROPERTY(QString TypeName MEMBER TypeName)
    Q_PROPERTY(bool ShowInNew MEMBER ShowInNew)
    Q_PROPERTY(bool QuickView MEMBER QuickView)

public:
    explicit TMILAssociate(QObject *Owner = nullptr);

    // Registers `Extension` (with its dot, e.g. ".ATT"). Throws RegistryError
    // "Failed to set data for '%s'" when a write is refused, followed by the
    // hive file or folder and the reason in parentheses; what was written
    // before stays and the shell is not told. Throws AssociationError when
    // the desktop, once told, still does not open such files with `Shell`.
    // What the desktop's tools could not judge is no failure; doubts() says
    // what it was.
    void Associate(const QString &Extension);
    // Removes the extension's registration, or puts back the icon and command
    // that Associate saved. An extension without a registration is no error.
    // Throws like Associate, or "Failed to delete key '%s'" when a key may not
    // be removed.
    void Unassociate(const QString &Extension);

    QString KeyName;
    QString PathToApp;
    QString IconPath;
    int Icon = 0;
    QString ShellCmd = QStringLiteral("Open");
    QString Shell;
    QString TypeName;
    bool ShowInNew = false;
    bool QuickView = false;

    // What the last Associate could not check (a desktop tool that does not
    // tell file types by name, say), one line each; empty when all was
    // checked.
    const QStringList &doubts() const { return m_doubts; }

private:
    QStringList m_doubts;
};
