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
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {

class CommonSpriteMaster;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// A picture and its name with one kana blanked out as a circle; the child writes the missing kana,
// told apart from the sample kana shown beside the canvas. The canvas judges and ends the task; this
// core fills the blank and reads the name out as the right answer.
class DrawCharacterFillCoreController final : public Sorvel::CacheableBehaviour {
public:
    // The picture row must outlive the task (a row of the shared catalogue does).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string character, std::vector<std::string> sampleCharacters,
                                const CommonSpriteMaster* commonSpriteMaster);

    // Where the blank sits in the name, in characters; -1 before a setup or when the name lacks it.
    int FillIndex() const { return m_fillIndex; }

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    Platform::Ref<CharTweenerJump> m_charTweenerJump;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_defaultNameText;
    Platform::Ref<Platform::TextMesh> m_correctNameText;
    Platform::Ref<ButtonEvent> m_nameButton;
    Platform::Ref<Platform::TextMesh> m_sampleText;

    // The blanked name: the first occurrence of the character as an aqua circle. Also the fill index.
    static std::string BlankName(const std::string& name, const std::string& character, int* fillIndex = nullptr);

private:
    void PlayNameVoice();
    Platform::Task<> PlayCorrectAsync();

    // Kept for the voices' stop target: the buttons and the feedback outlive the setup call.
    std::shared_ptr<WorkMixPatternSetupData> m_setupData;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    std::string m_character;
    int m_fillIndex = -1;

public:
    PLATFORM_FIELDS(DrawCharacterFillCoreController, m_drawCharacterComponent, m_charTweenerScale, m_charTweenerJump, m_tweenSpriteCorrect,
                    m_spriteRenderer, m_spriteButton, m_defaultNameText, m_correctNameText, m_nameButton, m_sampleText)
};

}  // namespace MyProject
