#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class IWorkMixScene;
class WorkOnomatopoeia1PatternMaster;
class WorkVoicePlayer;

// A picture and its sentence with the sound word's last plain kana as a circle; the child writes that
// kana on the canvas, which judges and answers. After the writing the full sentence shows and hops
// along its voice.
class Onomatopoeia3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const std::string& Character() const { return m_character; }
    int HiddenPosition() const { return m_hiddenPosition; }

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    Platform::Ref<CharTweenerJump> m_charTweenerJump;
    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_defaultNameText;
    Platform::Ref<Platform::TextMesh> m_correctNameText;
    Platform::Ref<ButtonEvent> m_nameButton;

private:
    void ShowSentence(const std::shared_ptr<Platform::Sprite>& sprite);
    Platform::Task<> OnPlayCorrectAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const WorkOnomatopoeia1PatternMaster* m_row = nullptr;
    std::string m_character;
    int m_hiddenPosition = 0;

public:
    PLATFORM_FIELDS(Onomatopoeia3Controller, m_drawCharacterComponent, m_charTweenerScale, m_charTweenerJump, m_spriteButton, m_defaultNameText,
                    m_correctNameText, m_nameButton)
};

}  // namespace MyProject
