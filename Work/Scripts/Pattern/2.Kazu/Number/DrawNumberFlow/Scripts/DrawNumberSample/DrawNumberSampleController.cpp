/*
 * Sets up one numeral to be written by hand, with a button that speaks it and a stroke-order
 * picture that reacts on success. SetupAsync stores the setup data and numeral first, since the
 * button and success callbacks read them later. It waits for the stroke-order picture before it
 * wires the button, sets the title and starts the canvas, which receives PlayCorrectAsync as its
 * success callback.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSample/DrawNumberSampleController.h"
#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::DrawNumberSample {

PLATFORM_REGISTER_COMPONENT(DrawNumberSampleController, DrawNumberSampleController);

Platform::Task<> DrawNumberSampleController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    m_numeral = setupData.TaskId();
    co_await m_strokeOrderSpriteRenderer->SetupAsync(m_numeral);
    m_sampleButton->SetOnClick([this] { VoiceUtils::Play(this, m_numeral, m_setupData->WorkMixScene(), false); });
    m_setupData->SetRowTitle({{"number", std::to_string(m_numeral), VoiceUtils::GetVoiceFileName(m_numeral)}});
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this] { return PlayCorrectAsync(); };
    // Matched against its own patterns alone, other numerals passed (a 1 for a 3, a 4 for a 9): the neighbours are weighed too.
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(*m_setupData, m_numeral, true, std::move(onPlayCorrect), false);
    co_await canvas;
}

// Voice and picture effect start together; the task ends only after the delay, so whoever awaits
// it leaves them time to play.
Platform::Task<> DrawNumberSampleController::PlayCorrectAsync() {
    VoiceUtils::Play(this, m_numeral, m_setupData->WorkMixScene(), false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_strokeOrderSpriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::DrawNumberSample
