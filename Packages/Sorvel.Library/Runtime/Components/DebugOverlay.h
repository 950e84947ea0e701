#pragma once
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"

namespace Sorvel {

// What the developer overlays (debug panel, debug text) share: an open and a closed look, a group
// opacity, a safe-area panel, and app-wide state per overlay type T: the look last set, whether the type
// is disabled, and its live overlays. The live list holds weak references, so an overlay destroyed with
// its scene stays listed, and is skipped, until IsDisable empties the list. State is per run (engine).
// T::IsBuilt() says whether its build flag is set: without it the buttons and the wake-up do nothing, and
// T hides SetState and SetVisible behind empty ones.
template <class T>
class DebugOverlay : public CacheableBehaviour {
public:
    static bool IsDisable() { return s_isDisable.Get(); }
    // Either value destroys every live overlay of the type.
    static void IsDisable(bool isDisable) {
        s_isDisable = isDisable;
        std::vector<Platform::Ref<T>> live = std::move(s_live.Mutable());
        s_live.Mutable().clear();
        for (const Platform::Ref<T>& overlay : live)
            if (T* alive = overlay.Get()) Platform::Destroy(alive->GetNode());
    }
    static bool IsOpen() { return s_isOpen.Get(); }
    static size_t LiveCount() { return s_live.Get().size(); }

    // Once: shows the safe-area panel, then either destroys the overlay (the type is disabled) or lists it.
    void Initialize() {
        if (m_isInitialize) return;
        m_isInitialize = true;
        if (Platform::Node* area = m_safePanelArea.Get()) area->SetActive(true);
        if (s_isDisable.Get()) {
            Platform::Destroy(GetNode());
            return;
        }
        s_live.Mutable().emplace_back(static_cast<T*>(this));
        if (T::IsBuilt()) ListenToStateButtons();
    }
    bool IsInitialized() const { return m_isInitialize; }

    // Open (true) or closed look, for this overlay and as the type's state.
    void SetState(bool isOpen) {
        if (Ready()) ApplyState(isOpen);
    }
    void SetVisible(bool isVisible) {
        if (!Ready()) return;
        if (Platform::CanvasGroup* group = m_canvasGroup.Get()) group->SetAlpha(isVisible ? 1.0f : 0.0f);
    }

protected:
    // An overlay of a new screen takes the look the last one was left in.
    void Awake() override {
        if (T::IsBuilt()) SetState(IsOpen());
    }

    bool Gone() const { return GetNode() == nullptr || GetNode()->IsDestroyQueued(); }
    // Every changing operation starts here: nothing on a destroyed overlay, else initialised.
    bool Ready() {
        if (Gone()) return false;
        Initialize();
        return !Gone();
    }
    void ApplyState(bool isOpen) {
        s_isOpen = isOpen;
        if (Platform::Node* open = m_openBaseUI.Get()) open->SetActive(isOpen);
        if (Platform::Node* close = m_closeBaseUI.Get()) close->SetActive(!isOpen);
    }
    void ListenToStateButtons() {
        if (Platform::Button* close = m_closeButtonUI.Get()) close->onClick().AddListener([this] { SetState(false); });
        if (Platform::Button* open = m_openButtonUI.Get()) open->onClick().AddListener([this] { SetState(true); });
    }

    Platform::Ref<Platform::Node> m_closeBaseUI;
    Platform::Ref<Platform::Node> m_openBaseUI;
    Platform::Ref<Platform::Button> m_closeButtonUI;
    Platform::Ref<Platform::Button> m_openButtonUI;
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<Platform::Node> m_safePanelArea;
    bool m_isInitialize = false;

private:
    static inline Platform::EngineLocal<bool> s_isOpen = false;
    static inline Platform::EngineLocal<bool> s_isDisable = false;
    static inline Platform::EngineLocal<std::vector<Platform::Ref<T>>> s_live;
};

}  // namespace Sorvel
