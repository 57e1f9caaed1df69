/*
 * Works out window positions by rectangle arithmetic. centreOnScreen() moves a real widget, while
 * besideOwner() and keptOnScreen() only return a frame for the caller to apply. Both of these
 * place it through clampInto(), where the lower bound wins if the length does not fit. Far edges
 * are taken as start plus size, one past the last pixel, because QRect::right() and bottom() give
 * one less.
 */
#include "FormPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

namespace {

// `start` moved along one axis so that `length` pixels from it stay within
// `low`..`high` (exclusive), as far as they fit.
int clampInto(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

} // namespace

QRect besideOwner(const QRect &owner, QSize wanted, const QRect &screen, QSize minimum, int gap)
{
    // The order matters: `minimum` is bounded by the already reduced `wanted`, so minimum <=
    // wanted <= screen holds on both axes.
    wanted = wanted.boundedTo(screen.size());
    minimum = minimum.boundedTo(wanted);
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    const int ownerRight = owner.x() + owner.width();
    const int ownerBottom = owner.y() + owner.height();
    // The room on each side of the owner, and where a window there starts.
    const int rightRoom = screenRight - (ownerRight + gap);
    const int leftRoom = owner.x() - gap - screen.x();
    const int belowRoom = screenBottom - (ownerBottom + gap);
    const int aboveRoom = owner.y() - gap - screen.y();
    const int top = clampInto(owner.y(), wanted.height(), screen.y(), screenBottom);
    const int left = clampInto(owner.x(), wanted.width(), screen.x(), screenRight);
    const auto rightOf = [&](int width) { return QRect(ownerRight + gap, top, width, wanted.height()); };
    const auto leftOf = [&](int width) { return QRect(owner.x() - gap - width, top, width, wanted.height()); };
    const auto below = [&](int height) { return QRect(left, ownerBottom + gap, wanted.width(), height); };
    const auto above = [&](int height) { return QRect(left, owner.y() - gap - height, wanted.width(), height); };

    const std::array<QRect, 4> whole = {rightOf(wanted.width()), leftOf(wanted.width()), below(wanted.height()),
                                        above(wanted.height())};
    const std::array<QRect, 4> fitted = {rightOf(rightRoom), leftOf(leftRoom), below(belowRoom), above(aboveRoom)};
    const std::array<int, 4> room = {rightRoom, leftRoom, belowRoom, aboveRoom};
    // Beside it first, as wide as wanted or less; then below or above it.
    for (const std::size_t first : {std::size_t(0), std::size_t(2)}) {
        const bool across = first == 0;
        const int needed = across ? wanted.width() : wanted.height();
        const int least = across ? minimum.width() : minimum.height();
        for (std::size_t side = first; side < first + 2; ++side) {
            if (room[side] >= needed)
                return whole[side];
        }
        // Example: screen 1000 by 800 at 0,0, owner 600 by 400 at 100,100, gap 10, wanted 300 by
        // 300, minimum width 200. rightRoom is 1000 - 710 = 290 and leftRoom is 90. Neither holds
        // 300, but 290 passes the minimum, so the result is 290 by 300 at 710,100.
        QRect best;
        for (std::size_t side = first; side < first + 2; ++side) {
            const QRect &frame = fitted[side];
            // The strict comparison keeps the earlier side on a tie: right over left, below over
            // above.
            if (room[side] >= least && (best.isNull() || frame.width() * frame.height() > best.width() * best.height()))
                best = frame;
        }
        if (!best.isNull())
            return best;
    }
    // No side has room enough: against the screen's edge where most of the
    // owner stays in sight.
    const int side = int(std::max_element(room.begin(), room.end()) - room.begin());
    // Starts from the owner's clamped position at the full wanted size, then moves along one axis
    // only, so it stays on the screen.
    QRect frame(left, top, wanted.width(), wanted.height());
    if (side == 0)
        frame.moveLeft(screenRight - wanted.width());
    else if (side == 1)
        frame.moveLeft(screen.x());
    else if (side == 2)
        frame.moveTop(screenBottom - wanted.height());
    else
        frame.moveTop(screen.y());
    return frame;
}

QRect keptOnScreen(const QRect &frame, const QRect &screen)
{
    // Reduced before it is placed, so that both edges fit: a frame 400 wide at x 1800, on a screen
    // 1280 wide starting at 0, goes to 1280 - 400 = 880.
    const QSize size = frame.size().boundedTo(screen.size());
    return QRect(clampInto(frame.x(), size.width(), screen.x(), screen.x() + screen.width()),
                 clampInto(frame.y(), size.height(), screen.y(), screen.y() + screen.height()), size.width(),
                 size.height());
}
