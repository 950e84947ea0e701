#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// A picture's name with one kana shown as an aqua circle; the child taps the kana that belongs there.
//
// The driver hands over the kana of the circle (the name must hold it; its first occurrence is the
// circle), the script of the name and the choices in the order they are shown (the right kana among
// them). The core owns the title and its voice, the judging (a choice equal to the kana is right),
// one miss per wrong tap, and calls the host's Answer() itself. The setup task ends once the screen
// is ready.
class FillCharacterCoreController final : public Sorvel::CacheableBehaviour {
public:
    // The record must outlive the task (a row of the shared catalogue does).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string correctCharacter, bool isKatakana,
                                std::vector<std::string> characters, const CommonSpriteMaster* commonSpriteMaster);

    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_hintText;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<TweenTextInOut> m_tweenTextInOut;
    Platform::Ref<CharTweenerJump> m_charTweenScaleJump;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    Platform::Ref<ButtonEvent> m_nameButton;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    float m_layoutSpacing = 3.375f;

private:
    Platform::Task<> AnswerAsync(int index);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    std::vector<std::string> m_characters;
    std::string m_correctCharacter;
    std::string m_name;
    int m_fillIndex = -1;
    std::vector<ClickableCharacterText*> m_characterButtons;

public:
    PLATFORM_FIELDS(FillCharacterCoreController, m_spriteRenderer, m_spriteButton, m_hintText, m_nameText, m_tweenTextInOut, m_charTweenScaleJump,
                    m_charTweenerScale, m_nameButton, m_characterButtonSource, m_layoutSpacing)
};

}  // namespace MyProject
