#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject::ConnectTheDots {

// One dot: its place in the connecting order and its local position under the marker group.
struct MarkerData {
    int Number = 0;
    glm::vec2 Position{0.0f, 0.0f};
};

// One dot-to-dot picture. The file form is {"a": picture id, "b": {"x", "y"}, "c": rotation in degrees,
// "d": scale, "e": large circle scale, "f": closed, "g": closing marker (-1: marker 1), "h": [{"a": number,
// "b": {"x", "y"}}, ...], "i": base picture id instead of "a"}; missing keys keep the defaults below.
class MarkerDataAsset {
public:
    std::string CommonSpriteId;
    glm::vec2 SpritePosition{0.0f, 0.0f};
    float SpriteRotation = 0.0f;
    float SpriteScale = 1.0f;
    float CircleLargeScale = 1.0f;
    bool IsCap = false;
    int CapNumber = -1;
    std::vector<MarkerData> Markers;
    std::string OverrideBaseCommonSpriteId;

    // The inflated file text read and checked: Platform::FormatException naming `name` for text that is
    // not the form above or a picture that Fault() refuses.
    static MarkerDataAsset Parse(std::string_view json, const std::string& name);

    // Why the picture cannot be finished, or none: no picture id, no dot, numbers that are not 1 to N
    // each once (the work ends at N, the record count), or a closing marker that is not one of them.
    std::optional<std::string> Fault() const;
    // The file's gzip bytes inflated and parsed; any fault names `path`.
    static MarkerDataAsset FromFile(std::span<const uint8_t> bytes, const std::string& path);

    int Count() const { return static_cast<int>(Markers.size()); }
    // The override when it is not blank, else CommonSpriteId.
    const std::string& BaseCommonSpriteId() const;
    const std::string& BaseSpritePath() const;
    // The marker the closing line starts from.
    int CapStartNumber() const { return CapNumber == -1 ? 1 : CapNumber; }

    auto begin() const { return Markers.begin(); }
    auto end() const { return Markers.end(); }

private:
    mutable std::optional<std::string> m_baseSpritePath;
};

}  // namespace MyProject::ConnectTheDots
