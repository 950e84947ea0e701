#pragma once
#include <cstdint>

namespace MyProject {

// A child's time settings, stored in minutes; the seconds forms are what the clocks use.
class IPlayerPreference {
public:
    virtual ~IPlayerPreference() = default;

    // One continuous play in minutes; 0 means no limit.
    virtual int32_t TimeLimitOnce() const = 0;
    virtual int32_t RestTime() const = 0;

    int32_t TimeLimitOnceSeconds() const { return TimeLimitOnce() * 60; }
    int32_t RestTimeSeconds() const { return RestTime() * 60; }
};

}  // namespace MyProject
