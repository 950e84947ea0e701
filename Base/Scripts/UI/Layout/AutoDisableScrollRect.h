#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject {

// Turns its scroll rect off while the content fits in the viewport, so a short list does not wobble.
class AutoDisableScrollRect final : public Platform::Component {
protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

public:
    void Apply();

private:
    Platform::Ref<Platform::ScrollRect> m_scrollRect;

public:
    PLATFORM_FIELDS(AutoDisableScrollRect, m_scrollRect)
};

}  // namespace MyProject
