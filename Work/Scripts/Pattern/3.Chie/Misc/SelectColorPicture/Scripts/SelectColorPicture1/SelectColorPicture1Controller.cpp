/*
 * Shows the two pictures of one pair and has the child tap the one that belongs to the named
 * colour. SetupAsync draws the pattern through the base class, shuffles the pair's paths and notes
 * in m_correctIndex where the asked path landed. Buttons and sprites follow that shuffled order,
 * so AnswerAsync only has to compare the tapped place with the index before it reports a miss or
 * the answer to the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/SelectColorPicture1/SelectColorPicture1Controller.h"

#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetMaterialComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Master/Generated/Scripts/Runtime/WorkSelectColorPicture1PatternMaster.h"

namespace MyProject::SelectColorPicture::SelectColorPicture1 {

PLATFORM_REGISTER_COMPONENT(SelectColorPicture1Controller, SelectColorPicture1Controller);

Platform::Task<> SelectColorPicture1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The parameter is a reference, and the title is set after an await, so the coroutine keeps
    // its own copy.
    const WorkMixPatternSetupData data = setupData;
    // No partner is needed, because the wrong choice is the other picture of the same pair. No
    // voice player is made either, so VoicePlayer() must not be used in this class.
    Draw(data, false, false);
    const ColorPattern& asked = *Asked();
    const std::string askedPath = PathOf(asked);
    // Either order may come out: the asked picture stands first or second.
    const std::vector<std::string> paths = Sorvel::EnumerableExtensionMethods::ShuffleSafe(SpriteRowOf(asked).SpritePaths());
    // The asked path comes from the same list that was shuffled, so it is found: for the order b,
    // a with a asked, the index is 1.
    m_correctIndex = static_cast<int>(std::find(paths.begin(), paths.end(), askedPath) - paths.begin());
    const std::shared_ptr<Platform::Material> material = MaterialOf(asked);

    m_choiceButtons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), 2, m_layoutSpacing);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadAsync(paths);
    for (int i = 0; i < 2; ++i) {
        ChoiceButtonComponent* button = m_choiceButtons[static_cast<size_t>(i)];
        SetSpriteComponentExtensionMethods::SetSpriteAndScale2(button, sprites[static_cast<size_t>(i)]);
        SetMaterialComponentExtensionMethods::SetMaterial2(button, material);
        // The index is captured by value, so each button keeps its own place. The click handler
        // does not wait for the answer routine.
        ButtonEventExtensionMethods::SetOnClick2(button, [this, i] { AnswerAsync(i).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_choiceButtons);

    // The name and voice come from the colour type, while the tint of the word is the pattern's
    // own colour value.
    const std::string name = ColorTagExtensionMethods::WithColorTag(CommonSpriteColorTypeExtensionMethods::GetName(asked.ColorType()), asked.Color());
    data.SetRowTitle({{"color", name, CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(asked.ColorType())}});
}

// The blocker lives as long as the coroutine, so on a right answer it also covers the pause and
// the scene's answer.
Platform::Task<> SelectColorPicture1Controller::AnswerAsync(int index) {
    auto block = TapBlocker::Block("SelectColorPicture1.Answer");
    const Platform::Ref<SelectColorPicture1Controller> self(this);
    const bool isCorrect = index == m_correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    // Runs for right and wrong taps alike, so the spoken title does not go on after a choice.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(Scene());
    ChoiceButtonComponent* button = m_choiceButtons[static_cast<size_t>(index)];
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // m_correctIndex stays as it is after a miss, so the other picture is still the right one.
    if (!isCorrect) {
        Scene().Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Scene() reads a member of this object, so the screen must be known to be alive first.
    if (!self.Get()) co_return;
    co_await Scene().Answer();
}

}  // namespace MyProject::SelectColorPicture::SelectColorPicture1
