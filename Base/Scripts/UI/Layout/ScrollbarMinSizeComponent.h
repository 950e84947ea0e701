#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Scrollbar.h"

namespace MyProject {

// Keeps a scrollbar's handle from shrinking below a size a finger can hold.
class ScrollbarMinSizeComponent final : public Platform::Component {
protected:
    void LateUpdate() override;

private:
    Platform::Ref<Platform::Scrollbar> m_scrollbar;
    float m_minSize = 0.1f;

public:
    PLATFORM_FIELDS(ScrollbarMinSizeComponent, m_scrollbar, m_minSize)
};

}  // namespace MyProject
