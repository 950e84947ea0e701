#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// A picture's name with one kana written as its mirror image; the child taps that kana.
//
// The driver hands over the kana to turn (its script picks the name's script and the title) and a
// picture whose name holds it; its first occurrence is the turned one and the only right tap. The
// core owns the title and its voice, the judging, one miss per wrong tap, and calls the host's
// Answer() itself. The setup task ends once the screen is ready.
class CharacterIncorrectCore1Controller final : public Sorvel::CacheableBehaviour {
public:
    // The record must outlive the task (a row of the shared catalogue does).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string character, const CommonSpriteMaster* commonSpriteMaster);

    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }
    // Where the turned kana sits in the name; -1 when the name lacks it.
    int ReverseIndex() const { return m_reverseIndex; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    float m_layoutSpacing = 2.0f;

private:
    Platform::Task<> AnswerAsync(int index);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    std::vector<std::string> m_characters;
    std::vector<ClickableCharacterText*> m_characterButtons;
    int m_reverseIndex = -1;

public:
    PLATFORM_FIELDS(CharacterIncorrectCore1Controller, m_spriteRenderer, m_spriteButton, m_characterButtonSource, m_layoutSpacing)
};

}  // namespace MyProject
