#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHundred/Scripts/NumberHundred4/NumberHundred4Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderFinish.h"

namespace MyProject::NumberHundred::NumberHundred4 {

PLATFORM_REGISTER_COMPONENT(NumberHundred4Controller, NumberHundred4Controller);

Platform::Task<> NumberHundred4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_asked = setupData.Row().Int("asked");
    const int last = setupData.Row().Int("last");
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositionsLeftTop(last, m_numberButtonLayoutSpacing);
    CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberLineSource.Get(), last, positions);
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberButtonSource.Get(), last, positions);
    for (int i = 0; i < last; ++i) {
        ClickableCharacterText* button = m_buttons[static_cast<size_t>(i)];
        button->Setup(i + 1, [this, i, button] { AnswerAsync(i, button).Forget(); });
    }
    m_scrollRect->onValueChanged().AddListener([this](glm::vec2) {
        if (m_dragTutorial) m_dragTutorial->Stop();
    });
    setupData.SetRowTitle({{"asked", std::to_string(m_asked), ""}});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    m_dragTutorial->Setup(setupData.TaskId() == 1, m_dragTutorialStartComponent.Get(), m_dragTutorialEndComponent.Get());
    co_return;
}

Platform::Task<> NumberHundred4Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    auto block = TapBlocker::Block("NumberHundred4.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    const int number = index + 1;
    VoiceNumberTypeExtensionMethods::Play(this, number);
    if (!NumberOrderFinish::JudgeTap(*m_scene, button, number == m_asked)) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    Platform::Task<> finish = NumberOrderFinish::FinishAsync(this, *m_scene, {});
    co_await finish;
}

}  // namespace MyProject::NumberHundred::NumberHundred4
