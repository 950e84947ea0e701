#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class TweenSequenceIn;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::WhichCharacterCore {

// One name and a row of pictures; the child taps the picture the name belongs to. Every tap reads the
// tapped picture's own name and pops its label, so a wrong tap teaches what that thing is called. The
// core sets its title and answers the host.
class WhichCharacterCoreController final : public Sorvel::CacheableBehaviour {
public:
    // correct must be one of pictures, as the same record (a picture of the same name is still wrong);
    // the pictures stand left to right in the given order. Names are the katakana ones when isKatakana;
    // isUseRuby writes the hiragana reading above every katakana letter of the shown name.
    // InvalidOperationException for a correct picture missing from the list. The rows must outlive
    // the task (rows of the shared catalogue do).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster* correct,
                                std::vector<const CommonSpriteMaster*> pictures, bool isKatakana, bool isUseRuby);

    const CommonSpriteMaster* Correct() const { return m_correct; }
    const std::vector<const CommonSpriteMaster*>& Pictures() const { return m_pictures; }
    const std::vector<SpriteButtonWithCheckmark*>& SpriteButtons() const { return m_spriteButtons; }

    Platform::Ref<ButtonEvent> m_nameButton;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    float m_layoutSpacing = 3.6f;
    RubySetting m_rubySetting;

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* spriteButton);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const CommonSpriteMaster* m_correct = nullptr;
    std::vector<const CommonSpriteMaster*> m_pictures;
    std::vector<SpriteButtonWithCheckmark*> m_spriteButtons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(WhichCharacterCoreController, m_nameButton, m_nameText, m_spriteButtonSource, m_tweenSpriteCorrect, m_layoutSpacing,
                    m_rubySetting)
};

}  // namespace MyProject::WhichCharacterCore
