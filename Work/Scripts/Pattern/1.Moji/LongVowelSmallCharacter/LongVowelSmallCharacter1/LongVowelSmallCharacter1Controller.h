#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Common/LongVowelSmallCharacterPatterns.h"

namespace MyProject {

class IWorkMixScene;
class WorkLongVowelSmallCharacter1PatternMaster;
class WorkVoicePlayer;

// A picture and two sentences, one rightly written and one with the wrong kana (both kana in red);
// the child taps the right one. A wrong tap is one miss.
class LongVowelSmallCharacter1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    LongVowelSmallCharacterPatterns& Patterns() { return m_patterns; }
    const std::vector<ClickableCharacterText*>& TextButtons() const { return m_textButtons; }
    // The right sentence as its button shows it before the answer.
    const std::string& CorrectSentence() const { return m_correctSentence; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.6f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    LongVowelSmallCharacterPatterns m_patterns;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const WorkLongVowelSmallCharacter1PatternMaster* m_pattern = nullptr;
    std::vector<std::string> m_sentences;
    std::string m_correctSentence;
    std::vector<ClickableCharacterText*> m_textButtons;

public:
    PLATFORM_FIELDS(LongVowelSmallCharacter1Controller, m_spriteRenderer, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject
