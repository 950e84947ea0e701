#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"

namespace Platform {

// One pose of a node: the local scale it eases to on entering the state.
struct AnimatorState {
    std::string name;
    glm::vec3 localScale{1.0f, 1.0f, 1.0f};
    float duration = 0.0f;  // 0: the pose is taken at once
    Ease ease = Ease::OutCubic;
    PLATFORM_RECORD(AnimatorState, name, localScale, duration, ease)
};

// A named trigger that moves from one state (any, when from is empty) to another.
struct AnimatorTransition {
    std::string from;
    std::string trigger;
    std::string to;
    PLATFORM_RECORD(AnimatorTransition, from, trigger, to)
};

// A small state machine of poses switched by named triggers. The first state is the entry state,
// taken at once when the component starts. A trigger acts at once: the first transition from the
// current state (or from any) with that trigger is taken, and a trigger none takes is dropped, so an
// old trigger never fires a transition later. Every pose tween is linked to the node.
class Animator final : public Component {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // The same name always gives the same id, in every run.
    static int StringToHash(std::string_view name);

    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    // The current state's name; empty before the start or without states.
    const std::string& CurrentStateName() const;
    bool IsInTransition() const { return m_tween.IsActive(); }

    void Start() override;
    void OnDestroy() override;

private:
    void Enter(int state);

    int m_current = -1;
    Tween m_tween;
    PLATFORM_FIELDS(Animator, states, transitions)
};

}  // namespace Platform
