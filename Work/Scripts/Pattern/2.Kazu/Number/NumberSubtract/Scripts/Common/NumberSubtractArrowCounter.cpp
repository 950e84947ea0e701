#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractArrowCounter.h"
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionCoreFrame.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractCounter.h"

namespace MyProject::NumberSubtractArrowCounter {

namespace {
namespace Frame = NumberAdditionCore::Frame;
constexpr float kArrowSeconds = 0.375f;
constexpr float kHopInterval = 0.25f;
}  // namespace

void Screen::Start(IWorkMixScene* scene, const WorkNumberSubtract1PatternMaster& problem, int minNumber, int maxNumber) {
    m_minNumber = minNumber;
    Frame::ShowNumber(m_leftNumberText.Get(), problem.LeftNumber());
    Frame::ShowNumber(m_rightNumberText.Get(), problem.RightNumber());
    Frame::ShowNumber(m_currentNumberText.Get(), problem.LeftNumber());
    m_numberLine->Setup(minNumber, maxNumber, 1);
    m_numberLine->HighlightLeftNumberText(problem);
    Platform::Node* arrow = m_currentNumberArrow->GetNode();
    const glm::vec3 at = arrow->LocalPosition();
    const float leftX = m_numberLine->NumberTexts()[static_cast<size_t>(problem.LeftNumber() - minNumber)]->AsComponent()->GetNode()->LocalPosition().x;
    arrow->SetLocalPosition({leftX, at.y, at.z});

    NumberSubtractCounter::Screen counter{this,
                                          scene,
                                          m_currentNumberText.Get(),
                                          m_questionText.Get(),
                                          [this](int value) { Follow(value); },
                                          [this, problem] {
                                              m_numberLine->HighlightResultNumberText(problem);
                                              SetColorComponentExtensionMethods::MarkAsRed2(m_currentNumberArrow.Get());
                                          },
                                          [this] { TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_currentNumberArrow.Get()); },
                                          [this, problem] { return m_numberLine->PlayAsync(problem, kHopInterval); }};
    m_counter = NumberSubtractCounter::Start(std::move(counter), m_plusButton.Get(), m_minusButton.Get(), problem.LeftNumber(), minNumber, maxNumber,
                                             problem.ResultNumber());
}

void Screen::Follow(int value) {
    const std::vector<Platform::TextBase*> numerals = m_numberLine->NumberTexts();
    const int index = value - m_minNumber;
    if (index < 0 || index >= static_cast<int>(numerals.size())) return;
    Platform::Component* numeral = numerals[static_cast<size_t>(index)]->AsComponent();
    TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(numeral);
    Platform::SpriteRenderer* arrow = m_currentNumberArrow.Get();
    m_tween.Kill();
    m_tween =
        Platform::DOLocalMoveX(arrow->GetNode(), numeral->GetNode()->LocalPosition().x, kArrowSeconds).SetEase(Platform::Ease::OutCubic).SetLink(GetNode());
    Platform::DOFade(arrow, 1.0f, kArrowSeconds).SetLink(GetNode());
}

}  // namespace MyProject::NumberSubtractArrowCounter
