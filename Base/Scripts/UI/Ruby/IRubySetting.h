#pragma once
#include <string>

namespace MyProject {

// Layout numbers of the readings written above katakana.
class IRubySetting {
public:
    virtual ~IRubySetting() = default;
    // A markup length such as "1em".
    virtual const std::string& RubyVoffset() const = 0;
    // A markup size such as "50%".
    virtual const std::string& RubySize() const = 0;
    // In em.
    virtual float BeforeSpaceBase() const = 0;
    virtual float AfterSpaceBase() const = 0;
    // Factors of the text's character spacing.
    virtual float BeforeCharacterSpacingCorrection() const = 0;
    virtual float AfterCharacterSpacingCorrection() const = 0;
};

}  // namespace MyProject
