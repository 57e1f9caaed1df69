#pragma once

// How much text the main window shows, so that its memory follows the text
// it holds rather than what a sender chose to put in a file.
//
// The editor keeps every character as UTF-16 (two bytes) and the bytes the
// text came from as RawText (one more), and about 130 bytes for every line
// of its document, however short: a file of 256 MiB costs about 800 MB in
// the window, and a file of a few megabytes of "&" would cost gigabytes.
// So a file over kMaxFileBytes is refused before it is read, and a text of
// more than kMaxLines lines before it goes into the editor; below both the
// window's peak stays under about three times the file plus a fixed
// allowance. formwren-decode decodes a file of any size in a few megabytes.

#include "DisplaySlices.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace shownlimits {

// The largest file the window opens, in bytes: the same as for a mail file.
inline constexpr qint64 kMaxFileBytes = qint64(256) << 20;
// The most lines (paragraphs) a text shown in the window may have.
inline constexpr qsizetype kMaxLines = 2'000'000;

// Why a file larger than kMaxFileBytes, to be shown as `kind`, is not
// opened. The file's size is checked before it is read (readWholeFile).
QString tooLarge(DisplaySlices::Source kind);

// Why the text of `slices` (counted up to kMaxLines) is not shown; empty
// when it may be.
QString linesRefusal(const DisplaySlices &slices);

// The slices of `source` shown as `kind`, its lines counted up to kMaxLines.
std::unique_ptr<DisplaySlices> slicesOf(QByteArray source, DisplaySlices::Source kind,
                                        DisplaySlices::Declared declared = {});

} // namespace shownlimits
