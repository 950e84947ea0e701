#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Tween.h"

namespace Platform {
class RectTransform;
}

namespace MyProject {

// Owns one entrance animation of its node that can be readied (paused at its start), played,
// awaited and skipped. A derived class only builds the tween.
class TweenControllerBase : public Platform::Component {
public:
    // Completes any held tween, then builds a new one paused at its start.
    void Ready();
    void Play() { PlayAsync().Forget(); }
    // Plays the readied tween or a new one. Cancelled when the node is (or becomes) destroyed.
    Platform::Task<> PlayAsync();
    // The node takes the tween's end state; a tween is built when none is held.
    void Complete();

protected:
    Platform::RectTransform* RectTransform();
    // A new tween of the node on every call.
    virtual Platform::Tween PlayCore() = 0;

private:
    Platform::Tween m_tween;
    Platform::Ref<Platform::RectTransform> m_rectTransformCache;
};

}  // namespace MyProject
