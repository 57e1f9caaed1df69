#include "FileDialogs.h"

#include "FileFilter.h"
#include "NativePath.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Qt's file dialog reads its state from the user's Qt settings when it is
// built and writes it back when it is destroyed. This program keeps no
// dialog state, so for the dialog's lifetime Qt's per-user settings live in a
// private temporary folder that is removed afterwards. Nothing else in the
// program uses QSettings, so pointing them back at the usual folder
// afterwards restores what was there.
class PrivateQtSettings
{
public:
    PrivateQtSettings()
    {
        if (m_folder.isValid())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }
    ~PrivateQtSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    PrivateQtSettings(const PrivateQtSettings &) = delete;
    PrivateQtSettings &operator=(const PrivateQtSettings &) = delete;

private:
    QTemporaryDir m_folder;
};

// Qt lists a file whose name is not UTF-8 with U+FFFD in place of each stray
// byte, and then cannot find the file it listed: its own check would refuse
// the choice. A file to open is taken back to its own name first.
// A folder's name typed in a save dialog goes into that folder, as in Qt's
// own; the name box then proposes the dialog's name for the file there,
// chosen for typing over, instead of keeping the folder's name, which the
// next press of Save would take for the file's.
class OpenByListedName : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;
    QString proposedName;

    QString chosen() const
    {
        const QStringList files = selectedFiles();
        return !m_recovered.isEmpty() ? m_recovered : files.isEmpty() ? QString() : files.constFirst();
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (acceptMode() == QFileDialog::AcceptSave && files.size() == 1 && QFileInfo(files.constFirst()).isDir()) {
            setDirectory(files.constFirst());
            selectFile(proposedName);
            if (auto *nameBox = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
                nameBox->setText(proposedName);
                nameBox->selectAll();
                nameBox->setFocus();
            }
            return;
        }
        if (acceptMode() == QFileDialog::AcceptOpen && files.size() == 1) {
            const QString recovered = nativepath::recoverListedName(files.constFirst());
            if (recovered != files.constFirst()) {
                m_recovered = recovered;
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    QString m_recovered;
};

// An open dialog that takes several files, or a folder: a folder chosen in
// the list (or, with nothing chosen, the folder shown) is the answer itself
// when the user presses Open; a double click still goes into it.
class FilesOrFolderDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;
    QStringList folder;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && QFileInfo(files.constFirst()).isDir()) {
            folder = files;
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

void setUp(QFileDialog &dialog, const FileDialogSettings &settings)
{
    dialog.setObjectName(settings.name);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(settings.mode);
    dialog.setFileMode(settings.mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = qtNameFilters(settings.filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.constFirst());
    if (!settings.folder.isEmpty())
        dialog.setDirectory(settings.folder);
    if (!settings.defaultSuffix.isEmpty()) {
        dialog.setDefaultSuffix(settings.defaultSuffix);
        // A name given without a suffix takes that of the type chosen, so
        // that choosing the type is enough to choose what is written: Qt
        // only changes a suffix that the name already has.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
            if (const QString suffix = filterSuffix(filter); !suffix.isEmpty())
                dialog.setDefaultSuffix(suffix);
        });
    }
    if (!settings.fileName.isEmpty())
        dialog.selectFile(settings.fileName);
}

} // namespace

QString runFileDialog(QWidget *parent, const FileDialogSettings &settings)
{
    const PrivateQtSettings privateSettings;
    OpenByListedName dialog(parent);
    setUp(dialog, settings);
    dialog.proposedName = settings.fileName;
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.chosen();
}

QStringList runFilesOrFolderDialog(QWidget *parent, const FileDialogSettings &settings)
{
    const PrivateQtSettings privateSettings;
    FilesOrFolderDialog dialog(parent);
    setUp(dialog, settings);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.folder.isEmpty() ? dialog.selectedFiles() : dialog.folder;
}
