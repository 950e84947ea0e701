/*
 * Declares the controller that shows a level 1 question and takes its answer. The template fills
 * the serialized fields, SetupAsync fills the rest, and the answer routine started by a tap reads
 * both, so setup has to come first.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/SetupDataCreator/CharacterSmallSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {
class IWorkVoicePlayer;
}

namespace MyProject::CharacterSmall {

// Level 1: a picture and its name's characters as a row of buttons; the child taps the small kana. The
// title is the level row's, of the name's script ("hiragana" or "katakana").
class CharacterSmallController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // Null until SetupAsync has drawn a question. The pointer leads into the controller's own
    // member, so it must not be kept beyond the controller or a new setup.
    const SetupData1* Question() const { return m_question ? &*m_question : nullptr; }
    // In the order of the name's characters; empty before the setup.
    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }

private:
    Platform::Task<> AnswerAsync(int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 2.0f;

    // Not owned. SetupAsync refuses a null scene, so the answer routine uses it untested, whereas
    // the voice player may stay null.
    IComprehensionTestWorkScene* m_scene = nullptr;
    IWorkVoicePlayer* m_workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    // Optional because there is no question before the setup.
    std::optional<SetupData1> m_question;
    std::vector<ChoiceButtonComponent*> m_buttons;

public:
    PLATFORM_FIELDS(CharacterSmallController1, m_spriteRenderer, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

}  // namespace MyProject::CharacterSmall
