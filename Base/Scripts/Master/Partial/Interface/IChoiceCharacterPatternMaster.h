#pragma once
#include <string>

namespace MyProject {

// A sentence with a blank: shown with the asked part in red, and filled with a chosen character.
class IChoiceCharacterPatternMaster {
public:
    virtual ~IChoiceCharacterPatternMaster() = default;
    virtual const std::string& MultilineSentenceMarkAsRed() const = 0;
    virtual std::string GetSentence(const std::string& choiceCharacter) const = 0;
};

}  // namespace MyProject
