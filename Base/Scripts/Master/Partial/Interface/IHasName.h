#pragma once
#include <string>

namespace MyProject {

// A row with a display name.
class IHasName {
public:
    virtual ~IHasName() = default;
    virtual const std::string& Name() const = 0;
    // The name as a sentence writes it (a catalogue picture's loanword in katakana).
    virtual const std::string& SentenceName() const { return Name(); }
};

}  // namespace MyProject
