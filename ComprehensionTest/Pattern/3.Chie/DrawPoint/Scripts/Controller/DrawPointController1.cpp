/*
 * Runs the copy question in two steps. SetupAsync waits for the creator's question, keeps it in
 * m_setupData, draws the model from it and hands the stage, its dot positions and its lines to the
 * base's Open. Feedback then shows whether the answer was right.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/Controller/DrawPointController1.h"
#include <utility>
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointController1, DrawPointController1);

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> DrawPointController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    TakeScene(setupData, m_setupDataCreator && m_sampleArea);
    const Platform::Ref<DrawPointController1> self(this);
    DrawPointSetupData1 data = co_await m_setupDataCreator->CreateAsync(setupData);
    // The component can be destroyed while the creator is awaited. The empty return comes before
    // the next use of a member, which would then be gone.
    if (!self) co_return ComprehensionTestWorkPatternSetupReturnData();
    m_setupData = std::move(data);
    // A reference into m_setupData, so it can only be taken after the move has filled it.
    const DrawPoint::DrawPointStageData& stage = m_setupData->m_stageData;
    const std::vector<glm::vec2> positions = stage.GetLayoutPositionsByScale(m_scale);
    m_sampleArea->Setup(stage, positions, m_setupData->m_angle, m_setupData->m_color);
    co_return Open(stage, positions, stage.LineDatas(), DrawPointQuestion::Sound::CLIP, m_audioClip);
}

void DrawPointController1::Feedback(bool isCorrect) {
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, isCorrect);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAllIf(m_sampleArea.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_sampleArea.Get(), isCorrect);
    // Without a voice player only the sound is skipped; the icon and the tweens still play.
    if (IWorkVoicePlayer* voice = VoicePlayer()) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*voice, isCorrect);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutIf(Dots(), isCorrect);
}

}  // namespace MyProject
