#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::HiraganaIncorrect::HiraganaIncorrect4 {

// A picture and its name as kana buttons, one kana drawn turned; the child writes that kana upright
// on the canvas, which tells it apart from the name's other kana.
class HiraganaIncorrect4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The name's kana the writing is told apart from, the asked one among them. A small kana is its
    // full-size kana drawn smaller: where a name holds both, the recogniser took a well-written
    // full-size kana for the small one, so small kana are no rivals.
    static std::vector<std::string> Rivals(const std::vector<std::string>& nameCharacters);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    float m_layoutSpacing = 0.0f;
    float m_rotateRate = 90.0f;
    float m_rotateDuration = 0.75f;

private:
    Platform::Task<> PlayCorrectAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_kana;
    const CommonSpriteMaster* m_picture = nullptr;
    std::vector<ClickableCharacterText*> m_buttons;
    ClickableCharacterText* m_rotatedButton = nullptr;

public:
    PLATFORM_FIELDS(HiraganaIncorrect4Controller, m_spriteRenderer, m_spriteButton, m_characterButtonSource, m_drawCharacterComponent,
                    m_layoutSpacing, m_rotateRate, m_rotateDuration)
};

}  // namespace MyProject::HiraganaIncorrect::HiraganaIncorrect4
