#include "ShownLimits.h"

#include <QCoreApplication>
#include <QLocale>

namespace shownlimits {
namespace {

// A text that is decoded for the window can be decoded by formwren-decode
// whatever its size; a message shown as it is has no such way out.
QString withWayOut(QString reason, DisplaySlices::Source kind)
{
    if (kind == DisplaySlices::Source::FormData)
        reason += QCoreApplication::translate("ShownLimits", "; formwren-decode decodes files of any size");
    return reason;
}

} // namespace

QString tooLarge(DisplaySlices::Source kind)
{
    return withWayOut(
        QCoreApplication::translate("ShownLimits", "it is larger than %1 MiB, the limit for a file shown in the window")
            .arg(kMaxFileBytes >> 20),
        kind);
}

QString linesRefusal(const DisplaySlices &slices)
{
    if (slices.lines() <= kMaxLines)
        return {};
    // Grouped by commas whatever the user's language, as the mail limits are.
    const QString limit = QLocale(QLocale::English, QLocale::UnitedStates).toString(kMaxLines);
    const QString what = slices.kind() == DisplaySlices::Source::FormData
        ? QCoreApplication::translate("ShownLimits", "its decoded text")
        : QCoreApplication::translate("ShownLimits", "it");
    return withWayOut(QCoreApplication::translate("ShownLimits",
                                                  "%1 has more than %2 lines, the limit for a text shown in the window")
                          .arg(what, limit),
                      slices.kind());
}

std::unique_ptr<DisplaySlices> slicesOf(QByteArray source, DisplaySlices::Source kind, DisplaySlices::Declared declared)
{
    return std::make_unique<DisplaySlices>(std::move(source), kind, kMaxLines, std::move(declared));
}

} // namespace shownlimits
