#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/CircleLineRenderer.h"

namespace MyProject::WisdomSelectPart1 {

// The red rings around a found difference, sized to the part found.
class RedCircleLineRenderer final : public Sorvel::CacheableBehaviour {
public:
    // The rings clear the part by this much.
    static constexpr float MARGIN = 0.25f;

    void Setup(glm::vec2 size);

private:
    std::vector<Platform::Ref<CircleLineRenderer>> m_circleLineRenderers;
    PLATFORM_FIELDS(RedCircleLineRenderer, m_circleLineRenderers)
};

}  // namespace MyProject::WisdomSelectPart1
