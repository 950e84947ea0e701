#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/RectTransform.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/JsonSpline.h"
#include "Platform/Spline/SplineContainer.h"


namespace MyProject::ThemeWorkStageSelect {

// Places a page's stage buttons and shapes its path segments from its map layout file (gzip-compressed
// JSON; "a" holds one integer point per button in the map content, "b" one curve per segment, null
// for a segment that keeps the curve it has).
class ThemeWorkStageButtonLineEditor final : public Sorvel::CacheableBehaviour {
public:
    // The button places of a layout file; fails on a broken file or one with fewer than ten places.
    static std::vector<glm::vec2> ReadButtonLocalPositions(std::span<const uint8_t> bytes, const std::string& path);
    // The curves of a layout file, one per segment; an absent one is null. Fails on a broken curve.
    static std::vector<std::optional<Sorvel::JsonSpline>> ReadSplines(std::span<const uint8_t> bytes, const std::string& path);
    void Restore(std::span<const uint8_t> bytes, const std::string& path);

private:
    std::vector<Platform::Ref<Platform::RectTransform>> m_buttons;
    std::vector<Platform::Ref<Platform::SplineContainer>> m_splineContainers;

public:
    PLATFORM_FIELDS(ThemeWorkStageButtonLineEditor, m_buttons, m_splineContainers)
};

}  // namespace MyProject::ThemeWorkStageSelect
