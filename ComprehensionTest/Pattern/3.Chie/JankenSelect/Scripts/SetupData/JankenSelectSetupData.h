#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/ChieMaster/Master/Generated/Scripts/Runtime/JankenTypeMaster.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::JankenSelect {

// One question: the hands in screen order and the right one. The rows live in the hand table loaded for the
// run of the app.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<const JankenTypeMaster*> choicePatternMasters)
        : m_correctIndex(correctIndex), m_choicePatternMasters(std::move(choicePatternMasters)) {
        if (correctIndex < 0 || static_cast<size_t>(correctIndex) >= m_choicePatternMasters.size())
            throw Platform::ArgumentOutOfRangeException("correctIndex: " + std::to_string(correctIndex) + " is not a choice");
        m_correctPatternMaster = m_choicePatternMasters[static_cast<size_t>(correctIndex)];
    }
    int m_correctIndex = 0;
    const JankenTypeMaster* m_correctPatternMaster = nullptr;
    std::vector<const JankenTypeMaster*> m_choicePatternMasters;
};

}  // namespace MyProject::JankenSelect
