#pragma once
#include "Base/Scripts/UserData/PlayTime/PlayTimeState.h"

namespace MyProject {

class IPlayerPreference;

// What screens read of a child's play-time clock. Lengths are seconds, limits come in as seconds.
class IReadOnlyPlayTime {
public:
    virtual ~IReadOnlyPlayTime() = default;
    virtual PlayTimeState State() const = 0;
    // Length of the current break; 0 unless ENDING.
    virtual double StopTimeSeconds() const = 0;
    virtual bool IsRestTime(double timeLimitOnceSeconds) const = 0;
    virtual double GetPlayTimeSeconds(double timeLimitOnceSeconds) const = 0;
    virtual double GetLeftPlayTimeSeconds(double timeLimitOnceSeconds) const = 0;
    // A child that is not resting counts as fully rested.
    virtual double GetRestTimeSeconds(double restTimeSeconds) const = 0;
    virtual double GetLeftRestTimeSeconds(double restTimeSeconds) const = 0;

    bool IsRestTime(const IPlayerPreference& preference) const;
    double GetPlayTimeSeconds(const IPlayerPreference& preference) const;
    double GetLeftPlayTimeSeconds(const IPlayerPreference& preference) const;
    double GetRestTimeSeconds(const IPlayerPreference& preference) const;
    double GetLeftRestTimeSeconds(const IPlayerPreference& preference) const;
};

}  // namespace MyProject
