/*
 * Connects a plus and minus counter to a number line and its arrow. Start writes the formula,
 * numbers the line, puts the arrow under the minuend and hands the counter a set of callbacks.
 * From then on the counter drives the screen: it calls Follow with a new value, and the other
 * callbacks recolour or fade the arrow and play the hops. The numerals and the arrow share one
 * rule, that a numeral's index is its distance from minNumber divided by the step.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractArrowCounter.h"
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractCounter.h"

namespace MyProject::NumberSubtractArrowCounter {

namespace {
constexpr float kArrowSeconds = 0.375f;
}  // namespace

// The parts are copied into the screen but stay raw pointers, so the scene objects must outlive
// it. The step must not be zero, since it divides here and in Follow.
std::shared_ptr<Screen> Start(const Parts& parts, IWorkMixScene* scene, const WorkNumberSubtract1PatternMaster& problem, int minNumber, int maxNumber) {
    auto screen = std::make_shared<Screen>();
    screen->m_parts = parts;
    screen->m_minNumber = minNumber;
    screen->m_step = parts.step;
    CountingChoice::ShowNumber(parts.leftText, problem.LeftNumber());
    CountingChoice::ShowNumber(parts.rightText, problem.RightNumber());
    CountingChoice::ShowNumber(parts.currentText, problem.LeftNumber());
    NumberLineSubtractLessThan* line = parts.numberLine;
    line->Setup(minNumber, maxNumber, parts.step);
    line->HighlightLeftNumberText(problem);
    Platform::Node* arrow = parts.arrow->GetNode();
    const glm::vec3 at = arrow->LocalPosition();
    // With minNumber 10, step 2 and a minuend of 16, the index is (16 - 10) / 2 = 3, the fourth
    // numeral. The index is not checked here, so the minuend has to lie on the line. Only x is
    // taken over; the arrow keeps its own height and depth.
    const float leftX = line->NumberTexts()[static_cast<size_t>((problem.LeftNumber() - minNumber) / parts.step)]->AsComponent()->GetNode()->LocalPosition().x;
    arrow->SetLocalPosition({leftX, at.y, at.z});

    // Raw: the screen owns the counter whose routine calls back into it.
    Screen* self = screen.get();
    Platform::SpriteRenderer* arrowRenderer = parts.arrow;
    // The fields are filled by position, so the order of the callbacks matters. Those that need
    // the problem capture a copy of it, because the reference passed to Start may be gone when
    // they run.
    NumberSubtractCounter::Screen counter{parts.owner,
                                          scene,
                                          parts.currentText,
                                          parts.questionText,
                                          [self](int value) { self->Follow(value); },
                                          [line, arrowRenderer, problem] {
                                              line->HighlightResultNumberText(problem);
                                              SetColorComponentExtensionMethods::MarkAsRed2(arrowRenderer);
                                          },
                                          [arrowRenderer] { TweenFadeOutOneShotExtensionMethods::PlayFadeOut(arrowRenderer); },
                                          [line, problem, hopSeconds = parts.hopSeconds] { return line->PlayAsync(problem, hopSeconds); }};
    screen->m_counter = NumberSubtractCounter::Start(std::move(counter), parts.plusButton, parts.minusButton, problem.LeftNumber(), minNumber, maxNumber,
                                                     problem.ResultNumber(), parts.step);
    return screen;
}

// Moves the arrow to the numeral of value and makes that numeral pulse. An index outside the
// numerals is ignored, so nothing moves.
void Screen::Follow(int value) {
    const std::vector<Platform::TextBase*> numerals = m_parts.numberLine->NumberTexts();
    const int index = (value - m_minNumber) / m_step;
    if (index < 0 || index >= static_cast<int>(numerals.size())) return;
    Platform::Component* numeral = numerals[static_cast<size_t>(index)]->AsComponent();
    TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(numeral);
    Platform::SpriteRenderer* arrow = m_parts.arrow;
    // The running glide is stopped first, or two tweens would pull the arrow's x towards different
    // numerals. The new one starts from wherever the arrow is.
    m_tween.Kill();
    m_tween = Platform::DOLocalMoveX(arrow->GetNode(), numeral->GetNode()->LocalPosition().x, kArrowSeconds)
                  .SetEase(Platform::Ease::OutCubic)
                  .SetLink(m_parts.owner->GetNode());
    // Brings the arrow back to full opacity, which undoes the fade-out that Start gave the counter
    // as a callback.
    Platform::DOFade(arrow, 1.0f, kArrowSeconds).SetLink(m_parts.owner->GetNode());
}

}  // namespace MyProject::NumberSubtractArrowCounter
