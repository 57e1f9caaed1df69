// A later (or first) start of the program reduced to its single-instance
// guard, for the guard's tests.
//
//   justonehelper [--file F] [--no-terminate] [--no-switch] [--throw]
//
// Runs TXJustOne's check with those settings and prints what it did:
// "already-exist" when the AlreadyExist event came, then either
// "first" followed by "serving" and one "request FILE|TOKEN" line per request,
// until terminated; or "later end=E outcome=O" (O is handed-over,
// not-handed-over, nothing-sent or none); or "check-stopped done=0" when the
// AlreadyExist handler threw (with --throw).

#include "Error.h"
#include "JustOne.h"

#include <QApplication>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString outcomeName(const std::optional<Arrival> &arrival)
{
    if (!arrival)
        return QStringLiteral("none");
    switch (arrival->outcome) {
    case Arrival::Outcome::First:
        return QStringLiteral("first");
    case Arrival::Outcome::HandedOver:
        return QStringLiteral("handed-over");
    case Arrival::Outcome::NotHandedOver:
        return QStringLiteral("not-handed-over");
    case Arrival::Outcome::NothingSent:
        return QStringLiteral("nothing-sent");
    }
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool throwing = arguments.contains(QStringLiteral("--throw"));

    TXJustOne guard(nullptr, QStringLiteral("Formwren"));
    guard.Terminate = !arguments.contains(QStringLiteral("--no-terminate"));
    guard.SwitchToPrevious = !arguments.contains(QStringLiteral("--no-switch"));
    const qsizetype fileAt = arguments.indexOf(QStringLiteral("--file"));
    if (fileAt >= 0)
        guard.HandOverFile = arguments.value(fileAt + 1);
    QObject::connect(&guard, &TXJustOne::AlreadyExist, &guard, [throwing](TXJustOne *) {
        say(QStringLiteral("already-exist"));
        if (throwing)
            throw Error(QStringLiteral("the handler failed"));
    });
    QObject::connect(&guard, &TXJustOne::activationRequested, &guard, [](const QString &file, const QByteArray &token) {
        say(QStringLiteral("request ") + file + QLatin1Char('|') + QString::fromUtf8(token));
    });
    try {
        guard.Loaded();
    } catch (const Error &) {
        say(QStringLiteral("check-stopped done=%1").arg(int(guard.CheckDone)));
        return 0;
    }
    if (!guard.isFirstInstance()) {
        say(QStringLiteral("later end=%1 outcome=%2").arg(int(guard.endRequested())).arg(outcomeName(guard.arrival())));
        return 0;
    }
    say(QStringLiteral("first"));
    say(QStringLiteral("serving"));
    return QCoreApplication::exec();
}
