/*
 * Shows two pictures through one window and asks whether they are the same. SetupAsync decides
 * same or different at random, fills both renderers to suit and gives each button a callback that
 * works out whether it is right. AnswerAsync receives that verdict, plays sound, animation and
 * voice, and passes it to the base class for the ending.
 */
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/SamplePicture2/SamplePicture2Controller.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SamplePicture2Controller, SamplePicture2Controller);

Platform::Task<> SamplePicture2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Checked before anything is drawn. The pair holds two sprites, so a third renderer would
    // index past them in the different case.
    if (m_spriteRenderers.size() != 2) throw Platform::InvalidOperationException("same or different picture: the screen needs two pictures");
    m_isSame = Sorvel::RandomUtils::FalseOrTrue();
    const Pair pair = co_await DrawPairAsync(setupData);
    std::vector<const Platform::Component*> renderers;
    for (size_t i = 0; i < m_spriteRenderers.size(); ++i) {
        Platform::SpriteRenderer* renderer = m_spriteRenderers[i].Get();
        renderer->SetMaterial(pair.material);
        // For same, both renderers take sprites[0]; otherwise the left takes 0 and the right 1.
        // The pair arrives shuffled, so the repeated picture varies too.
        renderer->SetSprite(pair.sprites[m_isSame ? 0 : i]);
        renderers.push_back(renderer);
    }
    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    // The two buttons pass opposite verdicts, so exactly one is right. With m_isSame false, this
    // one passes false and the other true.
    same->SetOnClick([this, same] { AnswerAsync(m_isSame, same, VoiceType::SAME).Forget(); });
    different->SetOnClick([this, different] { AnswerAsync(!m_isSame, different, VoiceType::DIFFERENT).Forget(); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(renderers);
    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    IWorkMixSceneExtensionMethods::SetTitleText(Scene(), title.text, title.voices);
}

Platform::Task<> SamplePicture2Controller::AnswerAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType) {
    // Held until the coroutine ends, which covers the wait inside FinishAnswerAsync.
    auto block = TapBlocker::Block("SamplePicture2.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(Scene());
    SeTypeExtensionMethods::Play(isCorrect);
    // Both pictures react together, since the question is about the two of them.
    for (const Platform::Ref<Platform::SpriteRenderer>& renderer : m_spriteRenderers)
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(renderer.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Not awaited, so the spoken word overlaps the ending instead of delaying it.
    VoiceTypeExtensionMethods::Play(voiceType, this);
    co_await FinishAnswerAsync(isCorrect, button);
}

}  // namespace MyProject
