// The interface in the user's language: which catalogue the user's list of
// languages chooses, Qt's own texts following it, and every caption of every
// form whole in each language the program speaks.

#include "Application.h"
#include "FindDialog.h"
#include "Globals.h"
#include "SubmissionsLoader.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Translations.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Each code becomes one row of everyCaptionIsWhole(), so a language added here has its forms
// checked at once. English is left out because its forms are what the others are measured against.
const QStringList kLanguages = {
    QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("pt"),
    QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("uk"), QStringLiteral("ja"), QStringLiteral("zh_CN")};

// Names a widget by its way down from its window: a button "b" in an unnamed QFrame of the window
// "w" gives "w/QFrame/b". No caption goes into the path, so a control has the same path in every
// language and its faults can be compared between two of them.
QString pathOf(const QWidget *widget)
{
    QStringList names;
    // The window test comes after the name is taken, so the window itself is the first part of the
    // path, and a dialog's path does not go on into the form that owns it.
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(QLatin1Char('/'));
}

// Where a shown control of the forms cuts its caption, leaves its parent or
// covers a sibling.
struct Look
{
    // One sentence for each fault. Being a set, it holds a repeated sentence once, and its order
    // is not fixed.
    QSet<QString> faults;
};

// Empty for any other kind of control, which is how look() leaves edit fields and plain containers
// out of its search for captions that cover each other.
QString captionOf(const QWidget *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    return {};
}

// Each kind of control needs its own measure of the room its caption takes. Push buttons are asked
// about before the other buttons because they are QAbstractButtons too and would otherwise be
// judged by their size hint.
bool captionCut(const QWidget *control)
{
    if (auto *button = qobject_cast<const QPushButton *>(control)) {
        // The caption and icon with the style's margin and frame around them
        // (the size hint also holds the least width of any button).
        const QStyle *style = button->style();
        // TextShowMnemonic keeps the "&" of a shortcut out of the width. With a caption of 60
        // pixels, a margin of 6 and a frame of 2, the need is 60 + 6 + 2 * 2 = 70; an icon 16 wide
        // makes it 90, so a button 80 wide passes without the icon and fails with it.
        int need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width()
            + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (!button->icon().isNull())
            need += button->iconSize().width() + 4;
        return need > button->width();
    }
    // For check boxes and radio buttons the size hint is the right measure, as it counts the
    // indicator beside the text.
    if (qobject_cast<const QAbstractButton *>(control))
        return control->sizeHint().width() > control->width();
    // A label that wraps its words may be narrower than its text, so its width says nothing about
    // a cut.
    if (auto *label = qobject_cast<const QLabel *>(control))
        return !label->wordWrap() && !label->text().isEmpty() && label->sizeHint().width() > label->width();
    if (auto *group = qobject_cast<const QGroupBox *>(control)) {
        // initFrom() takes over only what every widget has, such as its rectangle and font; the
        // title and the part asked for have to be set by hand before the style can place the
        // label.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                                           group);
        // QRect::right() is the last pixel inside the rectangle. In a box 100 wide, a title from 8
        // with a width of 92 ends at 99 and fits; one pixel more ends at 100 and is cut.
        return title.right() >= group->width();
    }
    return false;
}

// Goes down the tree of shown controls and adds what it finds to `seen`. The form must already be
// on screen, since hidden controls are passed over together with everything inside them.
void look(const QWidget *parent, Look &seen)
{
    QList<const QWidget *> shown;
    for (const QObject *child : parent->children()) {
        auto *control = qobject_cast<const QWidget *>(child);
        // A child that is a window of its own, such as a dialog, has its geometry in screen
        // coordinates and cannot be compared with this parent.
        if (!control || control->isWindow() || !control->isVisible())
            continue;
        shown << control;
        const QString path = pathOf(control);
        if (captionCut(control))
            seen.faults << QStringLiteral("%1 cuts its caption \"%2\" (%3 of %4 pixels)")
                               .arg(path, captionOf(control))
                               .arg(control->width())
                               .arg(control->sizeHint().width());
        // A scroll bar with somewhere to go means that lines lie outside the view. Only read-only
        // texts count, as an editable one may well hold more than it shows.
        if (auto *text = qobject_cast<const QPlainTextEdit *>(control);
            text && text->isReadOnly() && text->verticalScrollBar()->maximum() > 0)
            seen.faults << QStringLiteral("%1 shows its text only in part").arg(path);
        // A child's geometry is in its parent's coordinates, so it is held against rect(), which
        // starts at 0,0: in a parent 200 wide, a child at 150 with a width of 60 sticks out.
        if (!parent->rect().contains(control->geometry()))
            seen.faults << QStringLiteral("%1 leaves its parent").arg(path);
        look(control, seen);
    }
    // Compares siblings only, whose geometries share one coordinate system. The strict order of
    // the paths keeps a control from being compared with itself and reports a pair once, not again
    // with its names swapped.
    for (const QWidget *a : shown) {
        for (const QWidget *b : shown) {
            if (pathOf(a) < pathOf(b) && !captionOf(a).isEmpty() && !captionOf(b).isEmpty()
                && a->geometry().intersects(b->geometry()))
                seen.faults << QStringLiteral("%1 and %2 cover each other").arg(pathOf(a), pathOf(b));
        }
    }
}

// Looks into Form1, so it may be called only after the program has been started.
QList<QWidget *> forms() { return {Form1, Form2, Form3, Form4, Form1->findChild<FindDialog *>()}; }

// The forms built and shown in `language` ("en" for the program's own).
Look showForms(testsupport::ProgramState &program, const QString &language)
{
    // The language goes in before the start, so that captions looked up while the forms are built
    // come from it.
    translations::install(*qApp, {language});
    program.start();
    Look seen;
    for (QWidget *form : forms()) {
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            seen.faults << QStringLiteral("%1 is not shown").arg(form->objectName());
        look(form, seen);
        if (form->width() > 1000)
            seen.faults << QStringLiteral("%1 is %2 pixels wide").arg(form->objectName()).arg(form->width());
    }
    // A menu bar too narrow for its menus hides the last behind a button.
    if (Form1->menuBar()->sizeHint().width() > Form1->menuBar()->width())
        seen.faults << QStringLiteral("the menu bar hides menus");
    // Pictures are taken only when the variable names a folder, as LANGUAGE-FORM.png; a later run
    // in the same language writes over them.
    if (const QString folder = qEnvironmentVariable("FORMWREN_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        for (QWidget *form : forms())
            form->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, language, form->objectName()));
    }
    return seen;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, failed ones too, so no
    // language or open form reaches the next. Some tests never start the program, so end() has to
    // bear being called without a start.
    void cleanup()
    {
        m_program.end();
        translations::install(*qApp, {QStringLiteral("en")});
    }

    void theUsersOrderChooses_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("fileMenu");
        const QString english = QStringLiteral("&File");
        QTest::newRow("German") << QStringList{"de"} << "de"
                                << "&Datei";
        QTest::newRow("German of Austria") << QStringList{"de-AT", "de-Latn-AT", "de"} << "de"
                                           << "&Datei";
        QTest::newRow("Russian of Russia") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << "ru"
                                           << "&Файл";
        QTest::newRow("Chinese of China") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN"
                                          << "文件(&F)";
        QTest::newRow("Portuguese of Brazil") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt"
                                              << "&Arquivo";
        // The unknown "eo" is passed over and the search ends at the first language spoken,
        // although German follows.
        QTest::newRow("one not spoken, then French") << QStringList{"eo", "fr-FR", "fr", "de"} << "fr"
                                                     << "&Fichier";
        // English needs no catalogue, hence the empty name. It still counts as spoken and ends the
        // search, or the German behind it would win.
        QTest::newRow("English before German") << QStringList{"en-GB", "en", "de"} << "" << english;
        QTest::newRow("the C locale") << QStringList{"C"} << "" << english;
        QTest::newRow("none at all") << QStringList{} << "" << english;
    }

    void theUsersOrderChooses()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QFETCH(QString, fileMenu);
        // Whatever an earlier choice installed gives way.
        translations::install(*qApp, {QStringLiteral("uk")});
        QCOMPARE(translations::install(*qApp, languages), chosen);
        // Asks for a real text as well, since the returned name alone does not show that the
        // catalogue is in use. A text without a translation comes back as its source, which is
        // what the English rows expect.
        QCOMPARE(QCoreApplication::translate("TForm1", "&File"), fileMenu);
    }

    void qtsOwnTextsFollow()
    {
        // Builds a new box on each call, so that its button gets its text after the language was
        // changed.
        const auto yes = [] {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Formwren"), QStringLiteral("?"),
                            QMessageBox::Yes | QMessageBox::No);
            return box.button(QMessageBox::Yes)->text();
        };
        translations::install(*qApp, {QStringLiteral("de")});
        QCOMPARE(yes(), QStringLiteral("&Ja"));
        translations::install(*qApp, {QStringLiteral("ja")});
        QCOMPARE(yes(), QStringLiteral("はい(&Y)"));
        translations::install(*qApp, {QStringLiteral("en")});
        QCOMPARE(yes(), QStringLiteral("&Yes"));
    }

    // What the plain-C++ readers say about a file comes in the interface's
    // language, with the file's name as it is.
    void theReadersReasonsFollow_data()
    {
        QTest::addColumn<QString>("language");
        // The test puts the two files' paths in for %1 and %2; the lines stand in the order in
        // which the files are handed to the loader.
        QTest::addColumn<QString>("reasons");
        QTest::newRow("English") << "en"
                                 << "%1: it is empty: no form data\n"
                                    "%2: the mail is damaged: it ends before its last part does";
        QTest::newRow("German") << "de"
                                << "%1: leer: keine Formulardaten\n"
                                   "%2: die Mail ist beschädigt: sie endet vor ihrem letzten Teil";
        QTest::newRow("Russian") << "ru"
                                 << "%1: пусто: нет данных формы\n"
                                    "%2: письмо повреждено: оно обрывается раньше своей последней части";
    }

    // Runs the real loader over two files it must complain about and compares its list of reasons,
    // the second argument of finished(), as one text.
    void theReadersReasonsFollow()
    {
        QFETCH(QString, language);
        QFETCH(QString, reasons);
        translations::install(*qApp, {language});
        QTemporaryDir folder;
        const QString empty = folder.filePath(QStringLiteral("empty.att"));
        testsupport::writeBytes(empty, "");
        // A mail cut inside its form attachment.
        const QString cut = folder.filePath(QStringLiteral("cut.eml"));
        // The boundary XX opens a part and never closes it: the data stops after "a=1", with no
        // "--XX--" behind it.
        testsupport::writeBytes(cut,
                                "From: a@example.org\r\nSubject: s\r\nMIME-Version: 1.0\r\n"
                                "Content-Type: multipart/mixed; boundary=XX\r\n\r\n--XX\r\n"
                                "Content-Type: application/octet-stream; name=Postdata.att\r\n\r\na=1");
        SubmissionsLoader loader;
        QSignalSpy finished(&loader, &SubmissionsLoader::finished);
        loader.start({empty, cut});
        // wait() counts only a signal that arrives while it runs, so the loader has to report
        // through the event loop and not from within start().
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(1).toStringList().join(QLatin1Char('\n')), reasons.arg(empty, cut));
    }

    void everyCaptionIsWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // Nothing is cut, nothing leaves its window, no caption covers another,
    // where the English forms have none of it either; and the English forms
    // keep their places.
    void everyCaptionIsWhole()
    {
        QFETCH(QString, language);
        // The English forms are shown anew for each language, and the second call starts the
        // program again without an end() between the two.
        const Look english = showForms(m_program, QStringLiteral("en"));
        const Look translated = showForms(m_program, language);
        QStringList faults(translated.faults.cbegin(), translated.faults.cend());
        // A fault is dropped only when its whole sentence, path and numbers included, was also
        // found in English.
        for (const QString &fault : english.faults)
            faults.removeAll(fault);
        // The set gives its sentences in no fixed order; sorted, a failure reads the same from run
        // to run.
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The English captions fit their places: every control keeps its size,
    // and a dialog widened for its title moves all its controls alike.
    void theEnglishFormsKeepTheirPlaces()
    {
        translations::install(*qApp, {QStringLiteral("en")});
        m_program.start();
        for (QWidget *form : forms()) {
            QHash<QWidget *, QRect> places;
            // The controls of the form's rows, not the parts Qt makes.
            for (QWidget *control : form->findChildren<QWidget *>()) {
                // WA_Resized marks a widget that was given a size explicitly. The places are noted
                // before show(), because showing the form is what may move them.
                if (control->testAttribute(Qt::WA_Resized) && !control->objectName().isEmpty()
                    && !control->objectName().startsWith(QLatin1String("qt_")))
                    places.insert(control, control->geometry());
            }
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form));
            std::optional<QPoint> offset;
            for (auto place = places.cbegin(); place != places.cend(); ++place) {
                const QRect now = place.key()->geometry();
                const QString what = QStringLiteral("%1 at %2,%3 %4x%5")
                                         .arg(pathOf(place.key()))
                                         .arg(now.x())
                                         .arg(now.y())
                                         .arg(now.width())
                                         .arg(now.height());
                QVERIFY2(now.size() == place.value().size(), qPrintable(what));
                // A control inside another container moves with it, and its geometry, relative to
                // that container, does not tell of the move; so only its size is checked.
                if (place.key()->parentWidget() != form)
                    continue;
                // The first direct child met sets the shift for the whole form. If it went from
                // 8,10 to 20,10, the shift is 12,0 and a control once at 100,10 must now be at
                // 112,10. Which child comes first does not matter, as all must agree.
                if (!offset)
                    offset = now.topLeft() - place.value().topLeft();
                QVERIFY2(now.topLeft() - place.value().topLeft() == *offset, qPrintable(what));
            }
        }
    }

private:
    // Shared by all tests of the class: those that need forms start it, and cleanup() ends it.
    testsupport::ProgramState m_program;
};

FORMWREN_TEST_MAIN_WITH_APP(TestTranslations, TApplication)
#include "tst_translations.moc"
