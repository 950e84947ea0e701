#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan1/NumberSubtractLessThan1Controller.h"
#include <utility>
#include <vector>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionCoreFrame.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractCounter.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractLessThan1Controller, NumberSubtractLessThan1Controller);

namespace {
namespace Frame = NumberAdditionCore::Frame;
constexpr float kArrowSeconds = 0.375f;
}  // namespace

Platform::Task<> NumberSubtractLessThan1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The problem takes at least one and leaves at least 1: the counter starts at L, and only a change is judged.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    IWorkMixScene* scene = setupData.WorkMixScene();
    const int lineEnd = setupData.Row().Int("line_end");
    m_lineStart = setupData.Row().Int("line_start");
    m_step = NumberSubtractRowPicker::Step(setupData.Row());
    const float hopSeconds = setupData.Row().Float("hop_seconds");

    Frame::ShowNumber(m_leftNumberText.Get(), problem.LeftNumber());
    Frame::ShowNumber(m_rightNumberText.Get(), problem.RightNumber());
    Frame::ShowNumber(m_currentNumberText.Get(), problem.LeftNumber());
    m_numberLine->Setup(m_lineStart, lineEnd, m_step);
    m_numberLine->HighlightLeftNumberText(problem);
    Platform::Node* arrow = m_currentNumberArrow->GetNode();
    const glm::vec3 at = arrow->LocalPosition();
    const float leftX = m_numberLine->NumberTexts()[static_cast<size_t>((problem.LeftNumber() - m_lineStart) / m_step)]->AsComponent()->GetNode()->LocalPosition().x;
    arrow->SetLocalPosition({leftX, at.y, at.z});

    NumberSubtractCounter::Screen screen{this, scene, m_currentNumberText.Get(), m_questionText.Get(), [this](int value) { Follow(value); },
                                         [this, problem] {
                                             m_numberLine->HighlightResultNumberText(problem);
                                             SetColorComponentExtensionMethods::MarkAsRed2(m_currentNumberArrow.Get());
                                         },
                                         [this] { TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_currentNumberArrow.Get()); },
                                         [this, problem, hopSeconds] { return m_numberLine->PlayAsync(problem, hopSeconds); }};
    m_counter = NumberSubtractCounter::Start(std::move(screen), m_plusButton.Get(), m_minusButton.Get(), problem.LeftNumber(), m_lineStart, lineEnd,
                                             problem.ResultNumber(), m_step);

    NumberSubtractRowPicker::SetNumbersTitle(setupData, problem.LeftNumber(), problem.RightNumber());
    co_return;
}

void NumberSubtractLessThan1Controller::Follow(int value) {
    const std::vector<Platform::TextBase*> numerals = m_numberLine->NumberTexts();
    const int index = (value - m_lineStart) / m_step;
    if (index < 0 || index >= static_cast<int>(numerals.size())) return;
    Platform::Component* numeral = numerals[static_cast<size_t>(index)]->AsComponent();
    TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(numeral);
    Platform::SpriteRenderer* arrow = m_currentNumberArrow.Get();
    m_tween.Kill();
    m_tween =
        Platform::DOLocalMoveX(arrow->GetNode(), numeral->GetNode()->LocalPosition().x, kArrowSeconds).SetEase(Platform::Ease::OutCubic).SetLink(GetNode());
    Platform::DOFade(arrow, 1.0f, kArrowSeconds).SetLink(GetNode());
}

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan1
