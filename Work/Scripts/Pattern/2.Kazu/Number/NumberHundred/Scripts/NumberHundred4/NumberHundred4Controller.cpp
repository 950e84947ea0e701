/*
 * Lays out a scrollable number line and judges the tap on the asked number. Setup places ticks and
 * number buttons at shared positions, records the full extent of the bar and listens to the scroll
 * view. Every scroll change runs ClipToViewport, which shows or hides the pieces and recuts the
 * bar from the recorded extent. A tap goes to AnswerAsync, where a right one is marked and leads
 * to the finish.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHundred/Scripts/NumberHundred4/NumberHundred4Controller.h"
#include <algorithm>
#include <array>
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
    // Ticks and buttons use the same positions list, so index i is number i + 1 in both.
    m_ticks = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberLineSource.Get(), last, positions);
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberButtonSource.Get(), last, positions);
    for (int i = 0; i < last; ++i) {
        ClickableCharacterText* button = m_buttons[static_cast<size_t>(i)];
        button->Setup(i + 1, [this, i, button] { AnswerAsync(i, button).Forget(); });
    }
    Platform::Node* bar = m_lineBar->GetNode();
    // The ends must be read before the first ClipToViewport, which overwrites the bar's size and
    // position. A bar centred at x 800 and 1600 wide runs from 0 to 1600.
    m_barLeft = bar->LocalPosition().x - m_lineBar->size().x / 2;
    m_barRight = bar->LocalPosition().x + m_lineBar->size().x / 2;
    m_scrollRect->onValueChanged().AddListener([this](glm::vec2) {
        if (m_dragTutorial) m_dragTutorial->Stop();
        ClipToViewport();
    });
    // The listener runs only on a change of scroll position, so the starting view needs its own
    // clipping.
    ClipToViewport();
    setupData.SetRowTitle({{"asked", std::to_string(m_asked), ""}});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    m_dragTutorial->Setup(setupData.TaskId() == 1, m_dragTutorialStartComponent.Get(), m_dragTutorialEndComponent.Get());
    co_return;
}

void NumberHundred4Controller::ClipToViewport() {
    const std::array<glm::vec3, 4> corners = m_scrollRect->viewport()->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites; min and max sort out which is left and which is
    // right.
    const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
    // A number is shown only while it stands wholly inside.
    const float margin = m_numberButtonLayoutSpacing / 2;
    // With a spacing of 160 the margin is 80, so a viewport from -500 to 500 shows pieces whose
    // centres lie between -420 and 420.
    auto inside = [&](Platform::Node* node) {
        const float x = node->Position().x;
        return x >= left + margin && x <= right - margin;
    };
    for (ClickableCharacterText* button : m_buttons) button->GetNode()->SetActive(inside(button->GetNode()));
    for (Platform::SpriteRenderer* tick : m_ticks) tick->GetNode()->SetActive(inside(tick->GetNode()));
    Platform::Node* bar = m_lineBar->GetNode();
    // The bar's parent is at world scale 1 along the line.
    const float offset = bar->Position().x - bar->LocalPosition().x;
    // The viewport edges are world values and the bar's ends are local, so the offset is
    // subtracted before they are compared. The bar's inset is only half the numbers' margin: in
    // the same viewport, with offset 0, a long bar is cut to -460 and 460.
    const float from = std::max(m_barLeft, left + margin / 2 - offset), to = std::min(m_barRight, right - margin / 2 - offset);
    bar->SetActive(to > from);
    // Leaving here keeps an empty or negative width from being set. The hidden bar returns on a
    // later scroll, because the cut starts from m_barLeft and m_barRight and not from its last
    // size.
    if (to <= from) return;
    m_lineBar->SetSize({to - from, m_lineBar->size().y});
    glm::vec3 p = bar->LocalPosition();
    // The size grows about the centre, so the bar has to move to the middle of the visible
    // stretch: a cut from 0 to 460 is centred at 230.
    p.x = (from + to) / 2;
    bar->SetLocalPosition(p);
}

Platform::Task<> NumberHundred4Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    auto block = TapBlocker::Block("NumberHundred4.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    const int number = index + 1;
    VoiceNumberTypeExtensionMethods::Play(this, number);
    // A wrong tap ends here, before the checkmark and the red colouring, so the line stays open
    // for another try.
    if (!NumberOrderFinish::JudgeTap(*m_scene, button, number == m_asked)) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    Platform::Task<> finish = NumberOrderFinish::FinishAsync(this, *m_scene, {});
    co_await finish;
}

}  // namespace MyProject::NumberHundred::NumberHundred4
