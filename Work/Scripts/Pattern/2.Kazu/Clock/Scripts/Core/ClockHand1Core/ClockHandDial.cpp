/*
 * Keeps the state of the clock's hands as a minute from 0 to below 60 and an hour counter that may
 * run past 12 or below 1. MinuteAt turns a touch into a minute, MoveTo applies it and counts
 * passes over twelve, and the Shown methods wrap the result into a clock reading.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockHand1Core/ClockHandDial.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject {

ClockHandDial ClockHandDial::Start(const ClockMaster& right, std::optional<int> startHourRange) {
    ClockHandDial dial;
    if (startHourRange) {
        const int range = *startHourRange;
        if (range < 0) throw Platform::ArgumentOutOfRangeException("startHourRange " + std::to_string(range));
        std::vector<int> candidates;
        for (int k = 0; k < range; ++k) {
            // Right hour 2 with range 5 gives 12, 1, 2, 3, 4. Right hour 12 gives 10 to 14, and
            // the modulo below turns 13 into 1.
            const int candidate = right.Hour() - range / 2 + k;
            candidates.push_back(candidate < 1 ? candidate + 12 : candidate);
        }
        const int start = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(candidates, right.Hour());
        // Start 0 (no other hour) keeps the counter at 0.
        dial.hour = (start - 1) % 12 + 1;
        dial.totalMinutes = static_cast<float>(dial.hour * 60 + right.Minute());
    }
    dial.prevMinute = std::fmod(std::floor(dial.totalMinutes), 60.0f);
    return dial;
}

void ClockHandDial::MoveTo(float minute) {
    // The top of the dial is minute 0 whichever side the finger came from.
    if (minute >= 60.0f) minute = 0.0f;
    // From 58 to 2 the hour goes up, as 2 is below 28; from 2 to 58 it goes down. A jump of
    // exactly 30 leaves it alone.
    if (minute < prevMinute - 30.0f) ++hour;
    else if (minute > prevMinute + 30.0f) --hour;
    prevMinute = minute;
    totalMinutes = minute + static_cast<float>(hour * 60);
}

// The added 12 keeps the remainder from being negative: counter 0 reads 12, -1 reads 11 and 13
// reads 1.
int ClockHandDial::ShownHour() const { return ((hour - 1) % 12 + 12) % 12 + 1; }

int ClockHandDial::ShownMinute() const { return static_cast<int>(prevMinute); }

bool ClockHandDial::Shows(const ClockMaster& time) const { return ShownHour() == time.Hour() && ShownMinute() == time.Minute(); }

// With dx first, atan2 measures clockwise from the top: a point straight right is 90 degrees,
// minute 15. Straight left is -90, made 270, minute 45.
float ClockHandDial::MinuteAt(float dx, float dy) {
    float angle = std::atan2(dx, dy) * 57.29578f;
    if (angle < 0.0f) angle += 360.0f;
    return std::clamp(angle / 360.0f, 0.0f, 1.0f) * 60.0f;
}

}  // namespace MyProject
