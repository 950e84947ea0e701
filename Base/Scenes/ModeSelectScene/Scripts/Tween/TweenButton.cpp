/*
 * Pops the mode buttons in one by one. Ready must come first: it shrinks the buttons to nothing
 * and builds the sequence that PlayAsync then starts and waits for.
 */
#include "Base/Scenes/ModeSelectScene/Scripts/Tween/TweenButton.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenButton, TweenButton);

void TweenButton::Ready(bool condition) {
    if (!condition) return;
    m_sequence = Platform::Sequence::Create().SetLink(GetNode());
    // Without the pause the buttons could start to appear before PlayAsync is called.
    m_sequence.Pause();
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        Platform::Node* button = m_buttons[i].Get();
        if (!button) continue;
        button->SetLocalScale({0, 0, 0});
        // The start time follows the slot index, so slots 0, 1 and 2 begin at 0, 0.2 and 0.4
        // seconds. An empty slot leaves its gap in the rhythm.
        m_sequence.Insert(static_cast<float>(i) * INTERVAL, Platform::DOScale(button, 1.0f, DURATION)
                                                                 .SetEase(Platform::Ease::OutBack)
                                                                 .OnStart([] { SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR); }));
    }
}

Platform::Task<void> TweenButton::PlayAsync() {
    if (!m_sequence.IsActive()) co_return;
    m_sequence.Play();
    Platform::Task<> done = Platform::ToTask(m_sequence, GetNode()->DestroyToken());
    co_await std::move(done);
}

}  // namespace MyProject
