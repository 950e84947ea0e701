#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;

// The look-alike task's picture and its name with the asked kana as a circle; the child taps which of
// the kana and its look-alike fills it. A wrong tap is a miss at once; the right one shows the whole
// name, pops the kana, reads the name with its characters hopping, and answers after the row's delay.
class SimilarCharacterSelect1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<std::string>& SimilarCharacters() const { return m_similarCharacters; }
    const std::string& CorrectCharacter() const { return m_similarCharacter1; }
    const std::string& CorrectName() const { return m_correctName; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteButtonRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<ButtonEvent> m_nameButton;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    std::vector<Platform::Ref<ClickableCharacterText>> m_characterButtons;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* characterButton);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_picture = nullptr;
    std::string m_correctName;
    std::string m_similarCharacter1;
    std::vector<std::string> m_similarCharacters;
    float m_answerDelay = 0.0f;
    bool m_isCorrected = false;

public:
    PLATFORM_FIELDS(SimilarCharacterSelect1Controller, m_spriteButtonRenderer, m_nameText, m_spriteButton, m_nameButton, m_tweenSpriteCorrect,
                    m_characterButtons)
};

}  // namespace MyProject
