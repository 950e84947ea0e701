#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace MyProject {

// The local day of a child's daily play count: the clock it is read from and the "yyyy-MM-dd" day key.
class WorkPlayCountClock final {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    WorkPlayCountClock() = delete;

    static TimePoint Now();
    // The local date of the moment as "yyyy-MM-dd".
    static std::string ToDayKey(TimePoint moment);
    // Tests move the day by hand; nullptr puts the system clock back.
    static void SetNowForTests(std::function<TimePoint()> now);
};

}  // namespace MyProject
