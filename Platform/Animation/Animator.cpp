#include "Platform/Animation/Animator.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(Animator, Animator);

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::Start() {
    if (m_current < 0 && !states.empty()) Enter(0);
}

void Animator::SetTrigger(int id) {
    if (m_current < 0) Start();
    if (m_current < 0) return;
    const std::string& current = states[static_cast<size_t>(m_current)].name;
    for (const AnimatorTransition& t : transitions) {
        if (StringToHash(t.trigger) != id || (!t.from.empty() && t.from != current)) continue;
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i].name == t.to) {
                Enter(static_cast<int>(i));
                return;
            }
        }
        return;  // a transition to a missing state leaves the pose as it is
    }
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return m_current < 0 ? none : states[static_cast<size_t>(m_current)].name;
}

void Animator::Enter(int state) {
    m_current = state;
    const AnimatorState& s = states[static_cast<size_t>(state)];
    // A new pose starts from wherever the last one had got to.
    m_tween.Kill();
    Node* node = GetNode();
    if (s.duration <= 0.0f) {
        node->SetLocalScale(s.localScale);
        return;
    }
    m_tween = DOScale(node, s.localScale, s.duration).SetEase(s.ease).SetLink(node);
}

void Animator::OnDestroy() { m_tween.Kill(); }

}  // namespace Platform
