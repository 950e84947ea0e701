/*
 * Shows a sample and two picture buttons and judges the tap. SetupAsync shuffles the drawn pair,
 * puts each picture on the button of the same index and repeats the one at m_correctIndex as the
 * sample. A tap hands its index to AnswerAsync, which compares it with m_correctIndex, plays the
 * feedback and leaves the ending to the base class.
 */
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/SamplePicture1/SamplePicture1Controller.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SamplePicture1Controller, SamplePicture1Controller);

Platform::Task<> SamplePicture1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const Pair pair = co_await DrawPairAsync(setupData);
    m_spriteButtons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), 2, m_layoutSpacing);

    // Gives 0 or 1, kept as a member because taps arrive after setup.
    m_correctIndex = Sorvel::EnumerableExtensionMethods::Random().Next(2);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites(pair.sprites.begin(), pair.sprites.end());
    // Shuffled before the sample is chosen, so the index refers to the final button order. With
    // index 1 and the order b, a, the sample and button 1 both show a.
    Sorvel::EnumerableExtensionMethods::Shuffle(sprites);
    m_sampleSpriteRenderer->SetSprite(sprites[static_cast<size_t>(m_correctIndex)]);
    m_sampleSpriteRenderer->SetMaterial(pair.material);
    for (size_t i = 0; i < m_spriteButtons.size(); ++i) {
        // The index is captured by value, so each button reports its own. Forget starts the answer
        // without waiting, as the click callback cannot await it.
        m_spriteButtons[i]->Setup(sprites[i], [this, i] { AnswerAsync(static_cast<int>(i)).Forget(); });
        // Sharing the sample's material gives the buttons the same window.
        m_spriteButtons[i]->SpriteRenderer()->SetMaterial(pair.material);
    }
    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    IWorkMixSceneExtensionMethods::SetTitleText(Scene(), title.text, title.voices);
}

Platform::Task<> SamplePicture1Controller::AnswerAsync(int index) {
    // A local of the coroutine, so it lives until the shared ending has finished, pause included.
    auto block = TapBlocker::Block("SamplePicture1.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(Scene());
    const bool isCorrect = index == m_correctIndex;
    SpriteButtonWithCheckmark* button = m_spriteButtons[static_cast<size_t>(index)];
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_sampleSpriteRenderer.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    co_await FinishAnswerAsync(isCorrect, button);
}

}  // namespace MyProject
