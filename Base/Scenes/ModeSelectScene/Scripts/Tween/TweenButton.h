#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Sequence.h"

namespace MyProject {

// The mode buttons popping in one after another, each with its sound.
class TweenButton final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float INTERVAL = 0.2f;
    static constexpr float DURATION = 0.2f;

    // Builds the paused pop-in when the condition holds; the buttons wait at scale 0.
    void Ready(bool condition);
    // Completes at once when nothing was made ready.
    Platform::Task<void> PlayAsync();
    bool IsReady() const { return m_sequence.IsActive(); }

private:
    std::vector<Platform::Ref<Platform::Node>> m_buttons;
    Platform::Sequence m_sequence;

public:
    PLATFORM_FIELDS(TweenButton, m_buttons)
};

}  // namespace MyProject
