#pragma once
#include <optional>

namespace MyProject {

class ClockMaster;

// What the hands of a setting clock show: minutes from twelve, never wrapped, and an hour counter that
// the minute hand moves by one at every pass over twelve.
struct ClockHandDial {
    float totalMinutes = 0.0f;
    int hour = 0;
    float prevMinute = 0.0f;  // 0 to below 60

    // With a range, the hands start on the right minute at another hour of the range's window around
    // the right hour (hour 0 when the window holds no other); without one, at twelve with the counter 0.
    // A negative range: ArgumentOutOfRangeException.
    static ClockHandDial Start(const ClockMaster& right, std::optional<int> startHourRange);

    // Moves the minute hand to minute (0 to 60); a jump of more than half the dial is taken as the
    // short way across twelve.
    void MoveTo(float minute);

    // The reading after a touch, 1 to 12 and 0 to 59.
    int ShownHour() const;
    int ShownMinute() const;
    bool Shows(const ClockMaster& time) const;

    // The minute under a screen point around the dial's centre: 0 at twelve, growing clockwise.
    static float MinuteAt(float dx, float dy);
};

}  // namespace MyProject
