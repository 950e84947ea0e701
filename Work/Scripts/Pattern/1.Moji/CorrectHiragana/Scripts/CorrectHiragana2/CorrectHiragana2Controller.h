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
#include "Work/Scripts/Pattern/1.Moji/CorrectHiragana/Scripts/Common/CorrectHiraganaPatterns.h"

namespace MyProject {

class IWorkMixScene;
class WorkVoicePlayer;

namespace CorrectHiragana::CorrectHiragana2 {

// A picture and its sentence with a circle in the blank, one kana per button, and the two kana that
// compete for it one above the other; the child taps the right one, which then fills the circle in red.
class CorrectHiragana2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    CorrectHiraganaPatterns& Patterns() { return m_patterns; }
    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }
    const std::vector<ClickableCharacterText*>& ChoiceButtons() const { return m_choiceButtons; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    Platform::Ref<ClickableCharacterText> m_choiceButtonSource;
    float m_characterButtonLayoutSpacing = 1.28f;
    float m_choiceButtonLayoutSpacing = 1.28f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    CorrectHiraganaPatterns m_patterns;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_correctCharacter;
    std::string m_voiceFileName;
    std::vector<std::string> m_choices;
    std::vector<ClickableCharacterText*> m_characterButtons;
    std::vector<ClickableCharacterText*> m_choiceButtons;
    ClickableCharacterText* m_blankButton = nullptr;

public:
    PLATFORM_FIELDS(CorrectHiragana2Controller, m_spriteRenderer, m_characterButtonSource, m_choiceButtonSource, m_characterButtonLayoutSpacing,
                    m_choiceButtonLayoutSpacing)
};

}  // namespace CorrectHiragana::CorrectHiragana2

}  // namespace MyProject
