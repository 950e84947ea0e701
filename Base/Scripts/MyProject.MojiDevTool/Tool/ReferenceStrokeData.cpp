/*
 * Reads reference strokes from JSON text and flattens a character's strokes into the same form as
 * a drawing. Reading is all or nothing: the first malformed entry throws a FormatException that
 * names the source and the entry, and no partial list is returned.
 */
#include "Base/Scripts/MyProject.MojiDevTool/Tool/ReferenceStrokeData.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/Exceptions.h"

namespace MyProject::MojiDevTool {

namespace {

// The caller passes where the point sits, so that the message can name the source and entry.
CGPoint ReadPoint(const nlohmann::json& json, const std::string& where) {
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
        throw Platform::FormatException(where + ": a point is [x, y]");
    return CGPoint(json[0].get<double>(), json[1].get<double>());
}

}  // namespace

// The frame number keeps rising across strokes, while the stroke index marks where one ends:
// strokes of 2 and 3 points give frames 0, 1 and 2, 3, 4.
std::vector<StrokePoint> ReferenceStrokeData::ToDrawing() const {
    std::vector<StrokePoint> drawing;
    int32_t frame = 0;
    for (size_t s = 0; s < strokes.size(); ++s)
        for (const CGPoint& p : strokes[s]) drawing.emplace_back(static_cast<int32_t>(s), frame++, p);
    return drawing;
}

std::vector<ReferenceStrokeData> ReferenceStrokeData::ReadAll(const std::string& text, const std::string& sourceName) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw Platform::FormatException(sourceName + ": not JSON");
    if (!json.is_object() || !json.contains("characters") || !json["characters"].is_array())
        throw Platform::FormatException(sourceName + ": no \"characters\" array");
    std::vector<ReferenceStrokeData> all;
    for (const nlohmann::json& entry : json["characters"]) {
        // Every earlier entry was either stored or ended the call, so the size of the list is this
        // entry's index, from 0.
        const std::string where = sourceName + " entry " + std::to_string(all.size());
        if (!entry.is_object() || !entry.contains("character") || !entry["character"].is_string() || !entry.contains("codePoint") ||
            !entry["codePoint"].is_string() || !entry.contains("strokes") || !entry["strokes"].is_array() || entry["strokes"].empty())
            throw Platform::FormatException(where + ": needs a character, its code point and strokes");
        ReferenceStrokeData data;
        data.character = entry["character"].get<std::string>();
        data.codePoint = entry["codePoint"].get<std::string>();
        for (const nlohmann::json& stroke : entry["strokes"]) {
            if (!stroke.is_array() || stroke.empty()) throw Platform::FormatException(where + ": an empty stroke");
            // The reference stays valid while the points are read, because data.strokes grows
            // again only at the next stroke.
            std::vector<CGPoint>& points = data.strokes.emplace_back();
            for (const nlohmann::json& p : stroke) points.push_back(ReadPoint(p, where));
        }
        // Labels are optional; without them the list stays empty.
        if (entry.contains("labels"))
            for (const nlohmann::json& p : entry["labels"]) data.labels.push_back(ReadPoint(p, where));
        all.push_back(std::move(data));
    }
    return all;
}

}  // namespace MyProject::MojiDevTool
