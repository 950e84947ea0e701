#pragma once
#include <array>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace SplineGroup {
class SplineGroupRenderer;
}

namespace MyProject {

// Marks a colourable part of a trace template; the part's colour marker sits on its node or below.
class TraceTemplate final : public Sorvel::CacheableBehaviour {
public:
    static constexpr std::array<CommonSpriteColorType, 6> COLOR_TYPES = {CommonSpriteColorType::RED,    CommonSpriteColorType::GREEN,
                                                                         CommonSpriteColorType::BLUE,   CommonSpriteColorType::ORANGE,
                                                                         CommonSpriteColorType::AQUA,   CommonSpriteColorType::PURPLE};

    // Every part under the renderer takes one colour, drawn without repeats over the run: all six
    // before any comes again, and never the last one twice in a row. Nothing without parts.
    static void Apply(const SplineGroup::SplineGroupRenderer& splineGroupRenderer);
    // The next colour of the run's picker.
    static CommonSpriteColorType NextColorType();
};

}  // namespace MyProject
