#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;

// A screen where the child finds every given character (a kana or a numeral) among pictures and,
// maybe, other numerals. The driver picks the characters and the counts and sets the title; the core
// builds the screen, judges, counts the misses and answers the host once the last character is found.
class ISelectAnyCharacterCore {
public:
    // More items than this cannot be told apart by colour.
    static constexpr int MAX_ITEMS = 9;

    virtual ~ISelectAnyCharacterCore() = default;

    // characters: exactly correctCount of them. The task ends once the screen is built.
    virtual Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int totalCount, int correctCount,
                                        std::vector<std::string> characters, bool useNumber) = 0;
    // Empty when the screen can hold totalCount items, correctCount of them the characters; else why not.
    virtual std::string CountFault(int totalCount, int correctCount) const = 0;
};

}  // namespace MyProject
