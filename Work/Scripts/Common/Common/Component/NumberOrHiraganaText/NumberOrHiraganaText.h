#pragma once
#include <string>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"

namespace MyProject::Number {

// A number shown in digits or as its reading.
class NumberOrHiraganaText final : public Platform::Component {
public:
    // The reading of 1 to 10; ArgumentOutOfRangeException naming "number" otherwise.
    static std::string NumberToHiragana(int number);
    // Both texts are written, so number is 1 to 10 in either mode.
    void Setup(bool isDisplayHiragana, int number);

private:
    Platform::Ref<Platform::TextBase> m_numberText;
    Platform::Ref<Platform::TextBase> m_hiraganaText;
    PLATFORM_FIELDS(NumberOrHiraganaText, m_numberText, m_hiraganaText)
};

}  // namespace MyProject::Number
