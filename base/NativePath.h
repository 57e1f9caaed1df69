#pragma once

// File names as the system gives them: bytes, which need not be UTF-8.
// Archives and older mail programs still write names in Latin-1, and Qt 6
// decodes every name as UTF-8, turning each stray byte into U+FFFD, so such a
// file could never be opened again by the name Qt gives.
//
// The program keeps names in QStrings all the same, made by fromNative(): the
// bytes that form UTF-8 are decoded as usual, and every other byte B becomes
// the lone low surrogate U+DC00 + B, which decoded text never holds.
// toNative() gives back exactly the bytes, so a name survives any trip
// through the program's strings (the command line, a hand-over, a drop) to
// open(). Such a string goes to the system only through toNative(), and to
// people only through display().

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

class QUrl;

namespace nativepath {

QString fromNative(QByteArrayView bytes);
QByteArray toNative(QStringView name);

// The name for a message: every byte that is not UTF-8 written as \xHH.
QString display(QStringView name);

// The current folder, its own bytes kept.
QString currentFolder();

// `name` made absolute against `folder`, with "." and ".." parts and doubled
// slashes removed.
QString absolute(const QString &name, const QString &folder);
// The same against the current folder.
QString absolute(const QString &name);

// The local file that `url` names, its escapes taken as bytes; empty when
// the URL names no local file.
QString fromLocalFileUrl(const QUrl &url);

// `path` as Qt's own listing would have it (a name from a file dialog, say),
// where every byte that is not UTF-8 has become U+FFFD: the existing file
// whose name Qt shows so, found part by part, when exactly one does;
// otherwise `path` unchanged.
QString recoverListedName(const QString &path);

} // namespace nativepath
