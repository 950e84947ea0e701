#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class IWorkVoicePlayer;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

namespace CharacterIncorrectCore2 {

// One picture with its name as a row of tappable kana, one of which may be turned over.
class CharacterPanel final : public Sorvel::CacheableBehaviour {
public:
    // reverseIndex -1 turns none.
    void Setup(std::shared_ptr<Platform::Sprite> commonSprite, const std::vector<std::string>& katakanas, int reverseIndex,
               std::function<void()> onClickSprite, std::function<void(int)> onClickCharacter);
    void SetColor(int index, CommonSpriteColorType colorType);
    void SetColor(int index, const Platform::Color& color);
    void PlayAnswerCharacter(int index, bool isCorrect);
    // The turned kana back upright; ends when the turn does.
    Platform::Task<> PlayCorrectAsync(int index);
    // The kana hop in turn over what the player is playing.
    Platform::Task<> PlayJumpAsync(IWorkVoicePlayer* workVoicePlayer);

    const std::vector<Platform::TextMesh*>& CharacterTexts() const { return m_characterTexts; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    float m_layoutSpacing = 1.6f;

private:
    std::vector<Platform::TextMesh*> m_characterTexts;

public:
    PLATFORM_FIELDS(CharacterPanel, m_spriteRenderer, m_spriteButton, m_characterTextSource, m_layoutSpacing)
};

}  // namespace CharacterIncorrectCore2

// Two pictures with their names; in one of them a kana is written as its mirror image and the
// child taps it.
//
// The driver hands over the kana (its script picks the names' script and the title) and two
// pictures, at least one of whose names holds it. The core draws which of those gets the turned kana
// (its first occurrence), owns the title and its voice, the judging, one miss per wrong tap, and
// calls the host's Answer() itself. The setup task ends once the screen is ready.
class CharacterIncorrectCore2Controller final : public Sorvel::CacheableBehaviour {
public:
    // The records must outlive the task (rows of the shared catalogue do). Neither name holding the
    // kana is a caller's fault: InvalidOperationException.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string character,
                                std::vector<const CommonSpriteMaster*> commonSpriteMasters);

    const std::vector<CharacterIncorrectCore2::CharacterPanel*>& Panels() const { return m_panels; }
    int ReversePanelIndex() const { return m_reversePanelIndex; }
    int ReverseIndex() const { return m_reverseIndex; }

    Platform::Ref<CharacterIncorrectCore2::CharacterPanel> m_characterPanelSource;
    float m_layoutSpacing = 4.0f;

private:
    Platform::Task<> AnswerAsync(int panelIndex, int index);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::vector<const CommonSpriteMaster*> m_commonSpriteMasters;
    std::vector<std::vector<std::string>> m_names;
    std::vector<CharacterIncorrectCore2::CharacterPanel*> m_panels;
    int m_reversePanelIndex = -1;
    int m_reverseIndex = -1;

public:
    PLATFORM_FIELDS(CharacterIncorrectCore2Controller, m_characterPanelSource, m_layoutSpacing)
};

}  // namespace MyProject
