// The floor for Formwren's start-up: a plain Qt window with the same controls
// as the main window (the buttons, the editor box, the labels, the menus and
// the context menu, the same font) and none of the program's work. It ends as
// soon as it is first shown, as "formwren autoexit" does, so that
// bench_startup can time both from process start to exit.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

class FloorWindow : public QMainWindow
{
public:
    FloorWindow()
    {
        setWindowTitle(QStringLiteral("Floor 1.0"));
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        setFont(font);
        auto *client = new QWidget(this);
        client->setFixedSize(524, 332);
        setCentralWidget(client);
        auto *bevel = new QFrame(client);
        bevel->setFrameShape(QFrame::HLine);
        bevel->setGeometry(0, 0, 529, 9);
        const struct
        {
            const char *caption;
            QRect geometry;
        } buttons[] = {{"open Postdata.att", {24, 8, 105, 25}},
                       {"open .txt", {152, 8, 65, 25}},
                       {"&save as .txt", {240, 8, 73, 25}},
                       {"clear", {336, 8, 75, 25}},
                       {"print", {432, 8, 65, 25}},
                       {"&Exit", {432, 295, 67, 25}}};
        for (const auto &button : buttons)
            (new QPushButton(QString::fromLatin1(button.caption), client))->setGeometry(button.geometry);
        auto *editor = new QPlainTextEdit(client);
        editor->setGeometry(24, 40, 473, 241);
        editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        (new QLabel(client))->setGeometry(16, 288, 106, 38);
        (new QLabel(QStringLiteral("Copyright"), client))->setGeometry(148, 301, 254, 13);

        QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
        QMenu *open = file->addMenu(QStringLiteral("&Open"));
        open->addAction(QStringLiteral("Post&data"));
        open->addAction(QStringLiteral(".tx&t"));
        file->addAction(QStringLiteral("&Save as .txt"));
        file->addSeparator();
        file->addAction(QStringLiteral("&Print"));
        file->addSeparator();
        file->addAction(QStringLiteral("&Exit"));
        menuBar()->addAction(QStringLiteral("&Clear"));
        menuBar()->addAction(QStringLiteral("&Setup"));
        menuBar()->addAction(QStringLiteral("&Info"));
        auto *popup = new QMenu(this);
        for (const char *item : {"Cancel", "Copy", "Paste", "Select all", "Clear all"})
            popup->addAction(QString::fromLatin1(item));
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMainWindow::showEvent(event);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FloorWindow window;
    window.show();
    return QApplication::exec();
}
