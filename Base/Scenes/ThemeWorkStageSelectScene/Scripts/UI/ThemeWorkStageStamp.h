#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"


namespace MyProject {

namespace ThemeWorkStageSelect {

// The stamp at the end of a page's path, earned when the page's ten stages are cleared.
class ThemeWorkStageStamp final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isOn, std::function<void()> onClick);
    bool IsOn() const { return m_isOn; }
    // The earned look, keeping the tap set up before.
    void Show();

private:
    Platform::Ref<Platform::Node> m_offBase;
    Platform::Ref<Platform::Node> m_onBase;
    Platform::Ref<ButtonEvent> m_onButton;
    bool m_isOn = false;

public:
    PLATFORM_FIELDS(ThemeWorkStageStamp, m_offBase, m_onBase, m_onButton)
};

}  // namespace ThemeWorkStageSelect

}  // namespace MyProject
