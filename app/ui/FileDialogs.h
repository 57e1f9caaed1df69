#pragma once

// The main window's file dialogs, kept as plain settings until one opens.
//
// A Qt file dialog is costly to keep: once built it starts watching and
// scanning its folder in threads, and it reads and writes its state (history,
// last folder, view) in Qt's own settings file. So the window keeps only what
// each dialog is set up with, and runFileDialog() builds the dialog when the
// user opens it and destroys it when it closes. The dialog carries the
// settings' name as its object name, so that a test can find it as it opens.
// Which dialog a command runs, and what it does with the file, is the
// command's business.

#include <QFileDialog>
#include <QString>

class QWidget;

// Written with designated initializers; a member left out keeps its default.
struct FileDialogSettings
{
    QString name = {}; // "OpenDialog1"
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QString filter = {};        // pairs, as "message (*.txt)|*.txt"; the first is selected
    QString folder = {};        // where it starts; empty: where the last one was left
    QString fileName = {};      // the name it proposes
    QString defaultSuffix = {}; // added to a name typed without one, until the
                                // user chooses a type: then that type's
};

// Builds a dialog from `settings`, runs it modally over `parent` and returns
// the chosen file, or an empty string when the user cancels. Save dialogs ask
// before replacing a file. The dialog leaves no state behind: neither
// Qt's settings file nor anything else is written.
QString runFileDialog(QWidget *parent, const FileDialogSettings &settings);

// The same for an open dialog that takes several files at once, or one
// folder; empty when the user cancels.
QStringList runFilesOrFolderDialog(QWidget *parent, const FileDialogSettings &settings);
