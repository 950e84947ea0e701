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
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class IWorkMixScene;
class WorkVerbPatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Verb1 {

// The picture of an action and its verb with one hiragana as an aqua circle; the child writes the
// missing hiragana on the canvas, which judges it against the two other kana of its row.
class Verb1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // A character that may be hidden: a basic hiragana, so its kana row gives the two rivals; a voiced
    // or small kana and ー have no row of their own.
    static bool IsHideable(const std::string& character);
    // The word with the first occurrence of character replaced by the aqua circle, and its index.
    static std::string BlankText(const std::vector<std::string>& characters, int fillIndex);
    static int FillIndexOf(const std::vector<std::string>& characters, const std::string& character);
    // Load check of a verb the rows name: it has a character to hide.
    static void CheckVerb(const WorkVerbPatternMaster& verb, const std::string& where);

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

private:
    Platform::Task<> OnPlayCorrectAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const WorkVerbPatternMaster* m_verb = nullptr;
    std::string m_character;
    int m_fillIndex = 0;
    std::vector<std::string> m_samples;

public:
    PLATFORM_FIELDS(Verb1Controller, m_drawCharacterComponent, m_charTweenerScale, m_charTweenerJump, m_tweenSpriteCorrect, m_spriteRenderer,
                    m_spriteButton, m_defaultNameText, m_correctNameText, m_nameButton, m_sampleText)
};

}  // namespace MyProject::Verb1
