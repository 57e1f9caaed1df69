// Where the message dialogs start: the installation's messages folder when
// the user may save there, else the user's own folder, made on first use.

#include "MessageFolder.h"
#include "TestFolders.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <unistd.h>

class TestMessageFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void picksTheFolderTheUserMaySaveIn_data();
    void picksTheFolderTheUserMaySaveIn();
    void theUsersOwnFolderIsMadePrivateOnceAndThenKept();
    void aUserFolderThatCannotBeMadeIsStillNamed();

private:
    std::unique_ptr<testsupport::FreshFolders> m_folders;
    QString m_dataHome;
};

void TestMessageFolder::init()
{
    m_folders = std::make_unique<testsupport::FreshFolders>();
    m_folders->useInThisProcess();
    m_dataHome = m_folders->path(testsupport::Folder::DataHome);
}

void TestMessageFolder::picksTheFolderTheUserMaySaveIn_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("startsInTheInstallation");
    QTest::newRow("a writable installed folder is where the dialogs start") << QStringLiteral("writable") << true;
    QTest::newRow("a missing installed folder sends the user to their own") << QStringLiteral("missing") << false;
    QTest::newRow("an installed folder the user may not write sends the user to their own")
        << QStringLiteral("read-only") << false;
    QTest::newRow("a file named messages is no folder to start in") << QStringLiteral("file") << false;
    QTest::newRow("an empty install path sends the user to their own") << QStringLiteral("empty") << false;
}

void TestMessageFolder::picksTheFolderTheUserMaySaveIn()
{
    QFETCH(QString, installed);
    QFETCH(bool, startsInTheInstallation);
    QString installPath = m_folders->filePath(QStringLiteral("share/formwren"));
    const QString installedFolder = installPath + QStringLiteral("/messages");
    std::unique_ptr<testsupport::ImmutableFolder> immutable;
    if (installed == QLatin1String("writable")) {
        QVERIFY(QDir().mkpath(installedFolder));
    } else if (installed == QLatin1String("read-only")) {
        QVERIFY(QDir().mkpath(installedFolder));
        // The mode bits stop an ordinary user. The superuser passes them, so
        // for root the folder keeps its write bit and is made immutable: only
        // asking the system, not reading the bits, tells it is not writable.
        if (::geteuid() == 0) {
            immutable = std::make_unique<testsupport::ImmutableFolder>(installedFolder);
            if (!immutable->ok())
                QSKIP("chattr +i is not available here");
        } else {
            QVERIFY(QFile::setPermissions(installedFolder,
                                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        }
    } else if (installed == QLatin1String("file")) {
        QVERIFY(QDir().mkpath(installPath));
        QFile file(installedFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (installed == QLatin1String("empty")) {
        installPath.clear();
        if (QFileInfo::exists(QStringLiteral("/messages")))
            QSKIP("this machine has a folder /messages");
    }

    const QString own = m_dataHome + QStringLiteral("/formwren/messages");
    const QString expected = startsInTheInstallation ? installedFolder : own;
    QCOMPARE(messageStartFolder(installPath), expected);
    QVERIFY2(QFileInfo(expected).isDir(), qPrintable(expected));
    // The user's own folder is made only when it is the one chosen.
    QCOMPARE(QFileInfo::exists(own), !startsInTheInstallation);
    QCOMPARE(userMessageFolder(), own);
    QCOMPARE(installedMessageFolder(installPath), installPath + QStringLiteral("/messages"));
}

void TestMessageFolder::theUsersOwnFolderIsMadePrivateOnceAndThenKept()
{
    const QString own = messageStartFolder(QString());
    QCOMPARE(QFileInfo(own).permissions()
                 & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                    | QFile::ExeOther),
             QFile::Permissions());

    // A folder the user already has, with the modes they gave it and the
    // messages in it, is used as it is.
    const QFile::Permissions chosen = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::ExeGroup;
    QVERIFY(QFile::setPermissions(own, chosen));
    QFile message(own + QStringLiteral("/kept.txt"));
    QVERIFY(message.open(QIODevice::WriteOnly));
    message.close();
    QCOMPARE(messageStartFolder(QString()), own);
    QCOMPARE(QFileInfo(own).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), chosen);
    QVERIFY(QFileInfo::exists(own + QStringLiteral("/kept.txt")));
}

void TestMessageFolder::aUserFolderThatCannotBeMadeIsStillNamed()
{
    // A data home that is a file: the folder cannot be made below it, and
    // choosing where a dialog opens is no reason to stop the command.
    QVERIFY(QDir(m_dataHome).removeRecursively());
    QFile blocker(m_dataHome);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString own = m_dataHome + QStringLiteral("/formwren/messages");
    QCOMPARE(messageStartFolder(m_folders->filePath(QStringLiteral("nowhere"))), own);
    QVERIFY(!QFileInfo::exists(own));
}

FORMWREN_TEST_GUILESS_MAIN(TestMessageFolder)
#include "tst_messagefolder.moc"
