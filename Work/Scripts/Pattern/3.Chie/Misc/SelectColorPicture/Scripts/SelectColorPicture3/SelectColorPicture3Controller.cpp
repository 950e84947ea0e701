/*
 * Shows one picture and two colour-name buttons, and scores the tap. Setup shuffles the asked row
 * and its partner, notes where the asked one landed, loads the picture, then fills and wires the
 * buttons. The rows, the buttons and the correct index share one numbering, which each button's
 * handler passes to the answer method. A wrong tap reports a miss and leaves the screen open for
 * another try; a right one waits for the voice and a delay before answering the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/SelectColorPicture3/SelectColorPicture3Controller.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetMaterialComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Master/Generated/Scripts/Runtime/WorkSelectColorPicture1PatternMaster.h"

namespace MyProject::SelectColorPicture::SelectColorPicture3 {

PLATFORM_REGISTER_COMPONENT(SelectColorPicture3Controller, SelectColorPicture3Controller);

Platform::Task<> SelectColorPicture3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The copy lives in the coroutine's frame, so the title can still be set from it after the
    // load has suspended.
    const WorkMixPatternSetupData data = setupData;
    Draw(data, true, true);
    m_choices = {Asked(), Partner()};
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);
    // Found by address after the shuffle: {Partner, Asked} gives 1. The asked row was put in the
    // list just above, so the search can't run off the end.
    m_correctIndex = static_cast<int>(std::find(m_choices.begin(), m_choices.end(), Asked()) - m_choices.begin());
    const std::shared_ptr<Platform::Material> material = MaterialOf(*Asked());

    // Stacked up from the template's place, each the template's height and a gap above the one before;
    // the stack reads top first, and button 0 is the lowest.
    m_choiceButtons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), 2);
    // Turns {top, bottom} into {bottom, top}, so that button i matches m_choices[i]. Without it
    // the correct index would still agree with the labels, but the rows would no longer read
    // bottom first.
    std::reverse(m_choiceButtons.begin(), m_choiceButtons.end());
    // Just the asked picture is loaded; the partner lends no more than its colour and name.
    std::vector<std::string> paths{PathOf(*Asked())};
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadAsync(paths);
    const auto* picture = m_spriteTransform->GetComponent<SetSpriteComponent>();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(picture, sprites[0]);
    SetMaterialComponentExtensionMethods::SetMaterial2(picture, material);
    // The handler captures i by value, so each button keeps its own index after the loop. Handlers
    // are attached after the load, when the rows and the correct index are already set.
    for (int i = 0; i < 2; ++i) {
        ChoiceButtonComponent* button = m_choiceButtons[static_cast<size_t>(i)];
        const ColorPattern& choice = *m_choices[static_cast<size_t>(i)];
        SetTextComponentExtensionMethods::SetText2(button, CommonSpriteColorTypeExtensionMethods::GetName(choice.ColorType()));
        SetColorComponentExtensionMethods::SetColor2(button, choice.Color());
        ButtonEventExtensionMethods::SetOnClick2(button, [this, i] { AnswerAsync(i).Forget(); });
    }
    // Comes after the loop, so the buttons enter with their names, tints and handlers in place.
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_choiceButtons);
    data.SetRowTitle({});
}

Platform::Task<> SelectColorPicture3Controller::AnswerAsync(int index) {
    // Held until the coroutine ends: briefly for a miss, and through the voice, the delay and the
    // scene's answer for a right tap.
    auto block = TapBlocker::Block("SelectColorPicture3.Answer");
    const Platform::Ref<SelectColorPicture3Controller> self(this);
    const bool isCorrect = index == m_correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    // The tapped colour is named whether right or wrong.
    VoicePlayer().PlayAsync(CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(m_choices[static_cast<size_t>(index)]->ColorType()), true).Forget();
    ChoiceButtonComponent* button = m_choiceButtons[static_cast<size_t>(index)];
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteTransform->GetComponent<SetSpriteComponent>(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Returns without waiting for the voice, so the colour's name may still be sounding when the
    // next tap comes.
    if (!isCorrect) {
        Scene().Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The voice was started above without being awaited; waiting on the player here lets the
    // colour's name finish before the delay starts.
    co_await VoicePlayer().Task();
    // Each wait may outlast the screen, so the reference is tested after both of them, before this
    // object is used again.
    if (!self.Get()) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    co_await Scene().Answer();
}

}  // namespace MyProject::SelectColorPicture::SelectColorPicture3
