// The main window's Encoding menu: the document's bytes shown again in the
// encoding the user chooses, or in the one decided for them (Auto).

#include "ByteTextEdit.h"
#include "EncodingMenu.h"
#include "Error.h"
#include "FormBuilder.h"
#include "ShownLimits.h"
#include "Unit1.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

void TForm1::createEncodingMenu(FormBuilder<TForm1> &build)
{
    using Needs = DocumentState::Needs;
    Encoding1 = menuBar()->addMenu(tr("E&ncoding"));
    Encoding1->setObjectName(QStringLiteral("Encoding1"));
    encodingmenu::nameByTitle(Encoding1);
    auto choose = [this](std::optional<textcodec::Encoding> chosen) {
        return [this, chosen] { runCommand(Needs::WholeText, [this, chosen] { showInEncoding(chosen); }); };
    };
    EncodingAuto1 = build.addAction(Encoding1, tr("&Auto"), choose(std::nullopt));
    EncodingAuto1->setCheckable(true);
    Encoding1->addSeparator();
    // One check among the encodings: the one the text is shown in.
    auto *shownIn = new QActionGroup(this);
    encodingmenu::addEncodings(Encoding1, [&](QMenu *into, const QString &name, textcodec::Encoding encoding) {
        QAction *action = build.addAction(into, name, choose(encoding));
        action->setCheckable(true);
        shownIn->addAction(action);
        m_encodingActions.emplace_back(action, encoding);
    });
    connect(Encoding1, &QMenu::aboutToShow, this, &TForm1::updateEncodingMenu);
    // Not while a text goes in.
    m_wholeTextCommands->addAction(Encoding1->menuAction());
}

void TForm1::updateEncodingMenu()
{
    EncodingAuto1->setChecked(!RichEdit1->declaredEncoding().chosen);
    for (const auto &[action, encoding] : m_encodingActions)
        action->setChecked(encoding == RichEdit1->encoding());
}

void TForm1::showInEncoding(std::optional<textcodec::Encoding> chosen)
{
    // The document's bytes, with the user's edits, read again: a character
    // typed that the present encoding cannot hold has no bytes yet.
    const QString outside = RichEdit1->characterOutsideEncoding();
    if (!outside.isEmpty())
        throw Error(tr("The text has characters that %1 cannot hold, such as “%2”. "
                       "Save it before showing it in another encoding")
                        .arg(textcodec::encodingName(RichEdit1->encoding()), outside));
    DisplaySlices::Declared declared{RichEdit1->declaredEncoding().mailCharset, chosen};
    std::unique_ptr<DisplaySlices> slices = shownlimits::slicesOf(*RichEdit1->bytes(RichEdit1->encoding()),
                                                                  DisplaySlices::Source::Message, std::move(declared));
    m_reshownModified = RichEdit1->document()->isModified();
    m_nextLoad = LoadOrigin::SameText;
    RichEdit1->beginLoad(std::move(slices));
}
