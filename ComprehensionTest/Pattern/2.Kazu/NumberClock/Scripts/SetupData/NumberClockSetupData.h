#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSpriteMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"

namespace MyProject::NumberClock {

// Hour and half-hour clocks are the shared rows of the clock table (held, not owned); minute clocks are made
// for the question. Choices are told apart by identity.
using ClockPtr = std::shared_ptr<const ClockMaster>;

// One clock question, stored whole in its result so that a review shows the very same screen.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<ClockPtr> choiceClockMasters, std::vector<ClockPtr> pairClockMasters,
               std::vector<const ClockSpriteMaster*> clockSpriteMasters)
        : m_correctIndex(correctIndex),
          m_correctClockMaster(choiceClockMasters.at(static_cast<size_t>(correctIndex))),
          m_choiceClockMasters(std::move(choiceClockMasters)),
          m_pairClockMasters(std::move(pairClockMasters)),
          m_clockSpriteMasters(std::move(clockSpriteMasters)) {}
    int m_correctIndex = 0;
    ClockPtr m_correctClockMaster;
    // In screen order.
    std::vector<ClockPtr> m_choiceClockMasters;
    // One time per choice: the choice itself at the correct place, another time elsewhere (the true-clock labels).
    std::vector<ClockPtr> m_pairClockMasters;
    // ChoiceCount faces, even when fewer choices could be drawn; face i belongs to choice i.
    std::vector<const ClockSpriteMaster*> m_clockSpriteMasters;
};

}  // namespace MyProject::NumberClock
