#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// On a background template: the colour the host clears the work camera with once it has loaded it.
class WorkBackgroundComponent final : public Sorvel::CacheableBehaviour {
public:
    Platform::Color Color() const { return m_color; }

    Platform::Color m_color = Platform::Color(1, 1, 1, 1);

private:
    PLATFORM_FIELDS(WorkBackgroundComponent, m_color)
};

}  // namespace MyProject
