#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Tween.h"

namespace Platform {
class CanvasGroup;
}

namespace MyProject {

// Shows and hides a dialog's node: the window drops in from above while window and backdrop fade in;
// closing fades both out, then hides the node. Taps are blocked app-wide while either runs, so a
// half-open dialog cannot be tapped through and no button fires twice.
class DialogAnimation final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<void> OpenAsync();
    void Open();
    // false: only shown, at once, without a tap block or tween.
    Platform::Task<void> OpenIfAsync(bool condition);
    Platform::Task<void> OpenOrCompleteOpenAsync(bool isCompleteOpen);
    // Opened in this frame; the open's wait ends at once.
    void CompleteOpen();

    Platform::Task<void> CloseAsync();
    void Close();
    // Hidden in this frame.
    void CompleteClose();

    // Once only: hides the node, so a dialog stays hidden from creation until it is opened.
    void Initialize();

    bool IsInitialized() const { return m_isInitialized; }
    Platform::RectTransform* Window() const { return m_window.Get(); }
    Platform::RectTransform* FadeRect() const { return m_fade.Get(); }
    void SetTargets(Platform::RectTransform* window, Platform::RectTransform* fade) {
        m_window = window;
        m_fade = fade;
    }

protected:
    void Awake() override { Initialize(); }

private:
    Platform::CanvasGroup* GroupOf(Platform::RectTransform* rect);
    void CompleteTweens();
    Platform::Task<void> PlayAsync(Platform::Tween sequence);

    Platform::Ref<Platform::RectTransform> m_window;
    Platform::Ref<Platform::RectTransform> m_fade;
    std::vector<Platform::Tween> m_tweenList;
    bool m_isInitialized = false;
    PLATFORM_FIELDS(DialogAnimation, m_window, m_fade)
};

}  // namespace MyProject
