#pragma once
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {
class RectTransform;
}

namespace MyProject::ThemeWorkCertificate {

// Scales the node evenly so a panel laid out at `m_size` fills the area without losing its proportions,
// whatever the screen's shape.
class ExpandPanel final : public Sorvel::CacheableBehaviour {
public:
    float Scale() const;

protected:
    void Update() override;

private:
    Platform::Ref<Platform::RectTransform> m_rectTransform;
    glm::vec2 m_size{1920.0f, 1080.0f};

public:
    PLATFORM_FIELDS(ExpandPanel, m_rectTransform, m_size)
};

}  // namespace MyProject::ThemeWorkCertificate
