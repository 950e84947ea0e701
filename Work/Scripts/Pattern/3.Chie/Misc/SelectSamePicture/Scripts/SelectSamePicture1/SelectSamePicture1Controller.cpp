/*
 * Shows a sample picture and two buttons, one with the sample's sprite and one with the other
 * sprite of the pair, and judges a tap by its button index. SetupAsync draws the pair through the
 * base class, picks the correct position at random and then places and fills the buttons.
 * m_correctIndex links the two halves: it decides which sprite a button gets and later whether
 * AnswerAsync counts the tap as right.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSamePicture/Scripts/SelectSamePicture1/SelectSamePicture1Controller.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SelectSamePicture::SelectSamePicture1 {

PLATFORM_REGISTER_COMPONENT(SelectSamePicture1Controller, SelectSamePicture1Controller);

namespace {
// The picture through the pair's window, at the picture's own scale.
void Show(const Platform::Component* target, const std::shared_ptr<Platform::Sprite>& sprite, const std::shared_ptr<Platform::Material>& material) {
    // The material goes on the renderer that sits beside the child SetSpriteComponent, not on the
    // target's own node, so a target needs that component on itself or below it and a
    // SpriteRenderer next to it.
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(target, sprite);
    target->GetNode()->GetComponentInChildren<SetSpriteComponent>()->GetNode()->GetComponent<Platform::SpriteRenderer>()->SetMaterial(material);
}
}  // namespace

Platform::Task<> SelectSamePicture1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy is kept because the reference parameter may not outlive the co_await, while the row
    // and the title are needed after it.
    const WorkMixPatternSetupData data = setupData;
    // The task's rows are checked before anything is built. The first picture of the drawn pair is the sample's.
    const Pair pair = co_await DrawPairAsync(data);
    // Next(2) gives 0 or 1, the board position of the matching button. It must be set before the
    // loop below, which hands out the sprites by it.
    m_correctIndex = Sorvel::EnumerableExtensionMethods::Random().Next(2);
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::LoadExcludeNames(2, m_maxColumnRowData.Data());
    // A missing layout stops the setup here, before the pointer is used for the positions.
    if (!layout) throw Platform::InvalidOperationException(data.Row().Id() + ": no layout for 2 buttons");
    m_choiceButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_choiceButtonSource.Get(), 2, layout->GetLocalPositions(m_layoutSpacing));
    const auto* sample = m_sampleTransform->GetComponent<SetSpriteComponent>();
    Show(sample, pair.sprites[0], pair.material);
    for (int i = 0; i < 2; ++i) {
        ChoiceButtonComponent* button = m_choiceButtons[static_cast<size_t>(i)];
        // With m_correctIndex 1, button 0 gets sprites[1] and button 1 gets sprites[0], the
        // sample's picture. All three views share one material, so only the sprite can tell them
        // apart.
        Show(button, pair.sprites[i == m_correctIndex ? 0 : 1], pair.material);
        ButtonEventExtensionMethods::SetOnClick2(button, [this, i] { AnswerAsync(i).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_choiceButtons, true);
    data.SetRowTitle({});
}

Platform::Task<> SelectSamePicture1Controller::AnswerAsync(int index) {
    // The block is a local of the coroutine, so it lasts through the co_await at the end and a
    // second tap cannot start another answer meanwhile.
    auto block = TapBlocker::Block("SelectSamePicture1.Answer");
    const bool isCorrect = index == m_correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(Scene());
    ChoiceButtonComponent* button = m_choiceButtons[static_cast<size_t>(index)];
    // The sample and the tapped button play the same effect, right or wrong, so the child sees
    // which two were compared.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_sampleTransform->GetComponent<SetSpriteComponent>(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    co_await FinishAnswerAsync(isCorrect, button);
}

}  // namespace MyProject::SelectSamePicture::SelectSamePicture1
