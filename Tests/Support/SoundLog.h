/*
 * Replaces the audio seam's lookup with one that records each type it is asked for and finds no
 * row, until the destructor resets the lookups.
 */
#pragma once
#include <algorithm>
#include <optional>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"

namespace TestSupport {

// The sound effects asked for while it lives (none of them sounds).
struct SoundLog {
    SoundLog() {
        MyProject::AudioSeam::FindBySeType = [this](MyProject::AudioSeam::SeType type) -> std::optional<MyProject::AudioSeam::SeRow> {
            asked.push_back(type);
            return std::nullopt;
        };
    }
    ~SoundLog() { MyProject::AudioSeam::ResetLookups(); }
    // The installed lambda captures this object's address, so a copy's list would not receive the
    // requests.
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;
    int Count(MyProject::AudioSeam::SeType type) const { return static_cast<int>(std::count(asked.begin(), asked.end(), type)); }
    std::vector<MyProject::AudioSeam::SeType> asked;
};

}  // namespace TestSupport
