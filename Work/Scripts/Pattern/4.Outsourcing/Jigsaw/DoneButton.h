#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {
class AnswerButtonAnimation;
class ButtonEvent;
}  // namespace MyProject

namespace MyProject::Jigsaw {

// A finish button a jigsaw template may carry: its click action, and its correct look once done.
class DoneButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::function<void()> onClick);
    void Correct();

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<AnswerButtonAnimation> m_animation;
    PLATFORM_FIELDS(DoneButton, m_button, m_animation)
};

}  // namespace MyProject::Jigsaw
