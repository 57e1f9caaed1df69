/*
 * Makes one allocation of a chosen size fail through a replaced global operator new, and checks
 * how the preview copes when that allocation is a page. The test sets failingSize to the size of
 * TPageCanvas right before BeginDoc or NewPage. The preview must then throw OutOfMemoryError,
 * return to Idle without a canvas, and still be able to record a new document.
 */
#include "Error.h"
#include "PrintPreview.h"
#include "TestSupport.h"

#include <QSignalSpy>

#include <cstdlib>
#include <new>

namespace {

// When set, the next allocation of exactly this many bytes fails, as it
// would when memory runs out.
std::size_t failingSize = 0;

} // namespace

void *operator new(std::size_t size)
{
    if (failingSize != 0 && size == failingSize) {
        // Cleared before the throw, so only one allocation fails and the error handling that
        // follows can allocate again.
        failingSize = 0;
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would look like exhausted memory, so at least one byte is
    // requested.
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept { std::free(memory); }
void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }

class TestPageMemory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPageThatCannotBeMadeIsAnOutOfMemoryError_data();
    void aPageThatCannotBeMadeIsAnOutOfMemoryError();
};

void TestPageMemory::aPageThatCannotBeMadeIsAnOutOfMemoryError_data()
{
    QTest::addColumn<int>("failingCall");
    QTest::newRow("BeginDoc cannot open the first page") << 0;
    QTest::newRow("NewPage cannot open the next page") << 1;
}

void TestPageMemory::aPageThatCannotBeMadeIsAnOutOfMemoryError()
{
    QFETCH(int, failingCall);
    TPrintPreview preview;
    // The first page is opened before the failure is armed, so NewPage is the call that meets it.
    if (failingCall == 1)
        preview.BeginDoc();
    failingSize = sizeof(TPageCanvas);
    try {
        if (failingCall == 0)
            preview.BeginDoc();
        else
            preview.NewPage();
        failingSize = 0;
        QFAIL("no error for a page that could not be made");
    } catch (const OutOfMemoryError &error) {
        QCOMPARE(error.message(), QStringLiteral("Not enough memory to create a new page"));
    }
    QCOMPARE(preview.State(), PreviewState::Idle);
    QVERIFY(preview.Canvas() == nullptr);

    // The next document starts afresh.
    QSignalSpy changes(&preview, &TPrintPreview::OnChange);
    preview.BeginDoc();
    QCOMPARE(preview.State(), PreviewState::Recording);
    QCOMPARE(preview.TotalPages(), 0);
    preview.EndDoc();
    QCOMPARE(preview.TotalPages(), 1);
    QCOMPARE(changes.count(), 2);
}

FORMWREN_TEST_MAIN(TestPageMemory)
#include "tst_pagememory.moc"
