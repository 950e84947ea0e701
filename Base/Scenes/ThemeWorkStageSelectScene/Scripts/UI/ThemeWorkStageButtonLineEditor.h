#pragma once
#include <cstdint>
#include <string>
#include <span>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/RectTransform.h"


namespace MyProject::ThemeWorkStageSelect {

// Places a page's stage buttons from its map layout file (gzip-compressed JSON; "a" holds one
// integer point per button in the map content).
class ThemeWorkStageButtonLineEditor final : public Sorvel::CacheableBehaviour {
public:
    // The button places of a layout file; fails on a broken file or one with fewer than ten places.
    static std::vector<glm::vec2> ReadButtonLocalPositions(std::span<const uint8_t> bytes, const std::string& path);
    void Restore(std::span<const uint8_t> bytes, const std::string& path);

private:
    std::vector<Platform::Ref<Platform::RectTransform>> m_buttons;

public:
    PLATFORM_FIELDS(ThemeWorkStageButtonLineEditor, m_buttons)
};

}  // namespace MyProject::ThemeWorkStageSelect
