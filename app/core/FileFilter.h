#pragma once

// File-dialog filters are written the classic way, as one string of
// description and pattern pairs separated by "|". Qt's file dialog wants one
// "Description (patterns)" entry per pair; this turns the one into the other.

#include <QString>
#include <QStringList>

// "message (*.txt)|*.txt|all files (*.*)|*.*" gives
// {"message (*.txt)", "all files (*)"}: a description that already ends with
// its pattern in brackets is kept, any other gets the pattern added, and
// "*.*" becomes "*" because names on this system need not have a dot.
QStringList qtNameFilters(const QString &pairs);

// The suffix that a Qt filter's first pattern gives a name: "jsonl" for
// "JSON Lines (*.jsonl)", empty for "all files (*)" or "Form files
// (Postdata.att)".
QString filterSuffix(const QString &qtFilter);
