/*
 * Turns a compressed picture file into a checked MarkerDataAsset. FromFile inflates the bytes and
 * hands the text to Parse, which reads key by key through small typed readers and finally asks
 * Fault whether the picture can be played. Wrong types and broken rules end in Refuse, so those
 * messages share one prefix with the picture's name. Missing keys are not errors in themselves;
 * the defaults they leave behind are judged by Fault.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataAsset.h"
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsPath.h"

namespace MyProject::ConnectTheDots {

namespace {

// Does not return, so the readers can go straight on to use the value after a failed check has
// been ruled out.
[[noreturn]] void Refuse(const std::string& name, const std::string& reason) {
    throw Platform::FormatException("dot-to-dot picture " + name + ": " + reason);
}

// Each reader leaves `value` as it is when the key is missing.
void ReadInt(const nlohmann::json& object, const char* key, int& value, const std::string& name, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    // A number written with a fraction, such as 3.0, is refused too: the JSON library stores it as
    // floating point.
    if (!it->is_number_integer()) Refuse(name, where + key + " is not an integer");
    value = MasterJson::ReadValue<int>(*it, "dot-to-dot picture " + name + ": " + where + key);
}

void ReadFloat(const nlohmann::json& object, const char* key, float& value, const std::string& name, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    // Whole numbers are accepted here as well, so a rotation may be written as 90 or 90.0.
    if (!it->is_number()) Refuse(name, where + key + " is not a number");
    value = MasterJson::ReadValue<float>(*it, "dot-to-dot picture " + name + ": " + where + key);
}

// Each coordinate is optional by itself: {"x": 2} changes x and leaves y alone. The key is added
// to `where`, so a bad value in the third dot reads "dot 3 b.x is not a number".
void ReadPoint(const nlohmann::json& object, const char* key, glm::vec2& value, const std::string& name, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_object()) Refuse(name, where + key + " is not a point");
    ReadFloat(*it, "x", value.x, name, where + key + ".");
    ReadFloat(*it, "y", value.y, name, where + key + ".");
}

void ReadText(const nlohmann::json& object, const char* key, std::string& value, const std::string& name) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_string()) Refuse(name, std::string(key) + " is not a text");
    value = it->get<std::string>();
}

// Text without a single character counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

MarkerDataAsset MarkerDataAsset::Parse(std::string_view json, const std::string& name) {
    // The last argument turns the library's exceptions off; malformed text comes back as a
    // discarded value and is reported below as a FormatException with the picture's name.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) Refuse(name, "not a JSON object");
    MarkerDataAsset asset;
    ReadText(root, "a", asset.CommonSpriteId, name);
    ReadPoint(root, "b", asset.SpritePosition, name, "");
    ReadFloat(root, "c", asset.SpriteRotation, name, "");
    ReadFloat(root, "d", asset.SpriteScale, name, "");
    ReadFloat(root, "e", asset.CircleLargeScale, name, "");
    if (const auto cap = root.find("f"); cap != root.end()) {
        if (!cap->is_boolean()) Refuse(name, "f is not true or false");
        asset.IsCap = cap->get<bool>();
    }
    ReadInt(root, "g", asset.CapNumber, name, "");
    // A missing list leaves Markers empty, which Fault refuses at the end.
    if (const auto markers = root.find("h"); markers != root.end()) {
        if (!markers->is_array()) Refuse(name, "h is not a list of dots");
        for (size_t k = 0; k < markers->size(); ++k) {
            const nlohmann::json& record = (*markers)[k];
            // Counts from 1 by place in the file. The dot's own number cannot serve here, as it
            // may be the very value that fails to read.
            const std::string where = "dot " + std::to_string(k + 1) + " ";
            if (!record.is_object()) Refuse(name, where + "is not an object");
            MarkerData marker;
            // When the number is missing it stays 0, which Fault rejects as outside 1 to N.
            ReadInt(record, "a", marker.Number, name, where);
            ReadPoint(record, "b", marker.Position, name, where);
            asset.Markers.push_back(marker);
        }
    }
    ReadText(root, "i", asset.OverrideBaseCommonSpriteId, name);
    // Has to come after all the reads, because the closing marker is checked against the full
    // number of dots.
    if (const auto fault = asset.Fault()) Refuse(name, *fault);
    return asset;
}

MarkerDataAsset MarkerDataAsset::FromFile(std::span<const uint8_t> bytes, const std::string& path) {
    // The path goes to both steps, so a damaged archive and a faulty picture can each be traced to
    // the file.
    return Parse(Sorvel::GZipCompressor::Decompress(bytes, path), path);
}

std::optional<std::string> MarkerDataAsset::Fault() const {
    if (IsBlank(CommonSpriteId)) return std::string("no picture id");
    if (Markers.empty()) return std::string("no dot");
    // One flag per number, with slot 0 unused so that a number is its own index. N numbers that
    // all lie in 1 to N without a repeat must cover each once: with three dots, 1, 2, 4 fails on
    // the range and 1, 3, 3 on the repeat.
    std::vector<bool> seen(Markers.size() + 1, false);
    for (const MarkerData& marker : Markers) {
        // Must stay ahead of the lookup in `seen`, which does no bounds check of its own.
        if (marker.Number < 1 || marker.Number > Count())
            return "dot number " + std::to_string(marker.Number) + " is outside 1 to " + std::to_string(Count());
        if (seen[static_cast<size_t>(marker.Number)]) return "dot number " + std::to_string(marker.Number) + " appears twice";
        seen[static_cast<size_t>(marker.Number)] = true;
    }
    // Checked only for closed pictures, so an open one may carry any closing number. The default
    // -1 becomes 1 and passes, while 0 is refused.
    if (IsCap && (CapStartNumber() < 1 || CapStartNumber() > Count()))
        return "the closing line starts at dot " + std::to_string(CapNumber) + ", not one of 1 to " + std::to_string(Count());
    return std::nullopt;
}

const std::string& MarkerDataAsset::BaseCommonSpriteId() const {
    // The result refers to a member of this object, so it must not outlive the asset.
    return IsBlank(OverrideBaseCommonSpriteId) ? CommonSpriteId : OverrideBaseCommonSpriteId;
}

const std::string& MarkerDataAsset::BaseSpritePath() const {
    // Built on the first call and kept. Changing either picture id afterwards does not change the
    // path, and a copy of the asset takes the stored path along.
    if (!m_baseSpritePath) m_baseSpritePath = WorkConnectTheDotsPath::GetBaseSpritePath(BaseCommonSpriteId());
    return *m_baseSpritePath;
}

}  // namespace MyProject::ConnectTheDots
