/*
 * Hides the hint button, waits m_delay seconds, then shows it and slides it to its placed height.
 * Each Setup raises m_generation, and a wait that wakes with an older number gives up.
 */
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintButton.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::Work::Machigaisagashi2Controller {

PLATFORM_REGISTER_COMPONENT(HintButton, HintButton);

void HintButton::Setup(std::function<void()> onClick) {
    ButtonEvent* button = m_button.Get();
    if (!button) throw Platform::NullReferenceException();
    button->SetOnClick(std::move(onClick));
    // Where the template put it, even when an earlier slide is still under way.
    if (!m_placedY) m_placedY = localPosition().y;
    // Two setups in a row start waits 1 and 2; when wait 1 wakes, m_generation is 2, so only wait
    // 2 shows the button.
    ShowAfterDelayAsync(++m_generation).Forget();
}

Platform::Task<> HintButton::ShowAfterDelayAsync(int generation) {
    // The component may be destroyed during the wait, so it is reached afterwards through this
    // reference and not through this.
    Platform::Ref<HintButton> self = this;
    Platform::CancellationToken token = GetNode()->DestroyToken();
    GetNode()->SetActive(false);
    try {
        co_await Platform::DelaySeconds(m_delay, false, Platform::PlayerLoopTiming::Update, token);
    } catch (const Platform::OperationCanceledException&) {
        // Cancelled by the node's destruction: nothing is left to show.
        co_return;
    }
    HintButton* button = self.Get();
    if (!button || generation != button->m_generation) co_return;
    button->GetNode()->SetActive(true);
    // Despite its name, m_endValue is where the slide starts: at the default 5.25 the button jumps
    // to y 5.25 and then eases to m_placedY.
    button->SetLocalPositionY(button->m_endValue);
    Platform::DOLocalMoveY(button->transform(), *button->m_placedY, button->m_duration).SetEase(button->m_ease).SetLink(button->GetNode());
}

}  // namespace MyProject::Work::Machigaisagashi2Controller
