#pragma once
#include <string>
#include <vector>
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaSame/Common/HiraganaSameController.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject::HiraganaSame::HiraganaSame2 {

// The kana of every circle picked among five kana buttons, voiced kana among the wrong ones.
class HiraganaSame2Controller final : public HiraganaSameController {
public:
    static constexpr int CHOICE_COUNT = 5;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The kana and four other kana of its script, the voiced ones included, shuffled.
    static std::vector<std::string> Choices(const std::string& kana);

    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_layoutSpacing = 3.375f;

private:
    Platform::Task<> TapAsync(int index, ClickableCharacterText* button);

    std::vector<std::string> m_choices;

public:
    PLATFORM_FIELDS_BASE(HiraganaSame2Controller, HiraganaSameController, m_textButtonSource, m_layoutSpacing)
};

}  // namespace MyProject::HiraganaSame::HiraganaSame2
