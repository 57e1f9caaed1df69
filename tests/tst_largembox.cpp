#include "SourceReader.h"
#include "SubmissionSetFixture.h"
#include "TestMain.h"

// An mbox over 256 MiB, the limit of one mail, is read whole: a mailbox has
// no size limit. The file is made of 272 mails of about a mebibyte each (a
// text part of filler and a small form), written in a few tenths of a
// second; reading it takes a few seconds.
class TestLargeMbox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAnMboxOver256MiBWhole();
};

void TestLargeMbox::readsAnMboxOver256MiBWhole()
{
    constexpr int kMails = 272;
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Inbox"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray filler = QByteArray("All work and no play makes a large mailbox.\n").repeated(23800);
        for (int i = 1; i <= kMails; ++i) {
            const QByteArray mail = mailfixtures::multipartMail(
                "From: m" + QByteArray::number(i) + "@example.org\r\nSubject: Form\r\n",
                {{"Content-Type: text/plain\r\n", filler},
                 mailfixtures::attachment("Postdata.att", "n=" + QByteArray::number(i))});
            QVERIFY(file.write(submissionfixtures::mboxEntry(mail)) > 0);
        }
    }
    QVERIFY(QFileInfo(path).size() > (qint64(256) << 20));

    struct Counting : submissions::ReadListener
    {
        int submissions = 0;
        bool inOrder = true;
        QStringList problems;
        submissions::SourceCounts counts;
        void submission(table::Submission &&submission) override
        {
            ++submissions;
            inOrder = inOrder && submission.message == submissions
                && submission.formData == "n=" + std::to_string(submissions);
        }
        void problem(submissions::Problem &&problem) override
        {
            problems << QString::fromStdString(problem.text.english());
        }
        void sourceRead(const submissions::SourceCounts &source) override { counts = source; }
    } read;
    QVERIFY(submissions::readSources({QFile::encodeName(path).toStdString()}, read));
    QCOMPARE(read.problems, QStringList());
    QCOMPARE(read.submissions, kMails);
    QVERIFY(read.inOrder);
    QCOMPARE(read.counts.mails, std::uint64_t(kMails));
    QCOMPARE(read.counts.refused, 0u);
}

FORMWREN_TEST_GUILESS_MAIN(TestLargeMbox)
#include "tst_largembox.moc"
