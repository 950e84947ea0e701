/*
 * Turns a page's compressed layout into button places and curve shapes. The bytes are unpacked and
 * parsed into JSON, from which one helper takes the places and another the curves; the static
 * readers offer each result alone, while Restore takes both from a single parse. Places are
 * required, but a layout without "b" simply leaves the curves alone. The path names the file in
 * the errors thrown here.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButtonLineEditor.h"

#include <nlohmann/json.hpp>

#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/ThemeWorkStageSelectSceneUtils.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(ThemeWorkStageButtonLineEditor, ThemeWorkStageSelectThemeWorkStageButtonLineEditor);

namespace {

nlohmann::json ReadLayout(std::span<const uint8_t> bytes, const std::string& path) {
    // The last argument turns off parse exceptions: broken text comes back as a discarded value,
    // which PlacesOf rejects with the file's path in the message.
    return nlohmann::json::parse(Sorvel::GZipCompressor::Decompress(bytes, path), nullptr, false);
}

std::vector<glm::vec2> PlacesOf(const nlohmann::json& json, const std::string& path) {
    if (json.is_discarded() || !json.is_object() || !json.contains("a") || !json["a"].is_array())
        throw Platform::InvalidOperationException("the map layout " + path + " is not a layout file");
    std::vector<glm::vec2> positions;
    for (const nlohmann::json& point : json["a"]) {
        // Only whole numbers pass: 12 is accepted, while 12.0 parses as a float and throws.
        if (!point.is_object() || !point.contains("x") || !point.contains("y") || !point["x"].is_number_integer() || !point["y"].is_number_integer())
            throw Platform::InvalidOperationException("the map layout " + path + " has a place that is not an integer point");
        // The count so far is the zero-based index of this place, so an error at the third point
        // names place 2.
        const std::string where = "the map layout " + path + " place " + std::to_string(positions.size());
        positions.emplace_back(MasterJson::ReadValue<int>(point["x"], where + " x"), MasterJson::ReadValue<int>(point["y"], where + " y"));
    }
    // More places than buttons are allowed; Restore ignores the extra ones.
    if (positions.size() < static_cast<size_t>(ThemeWorkStageSelectSceneUtils::STAGE_BUTTON_COUNT))
        throw Platform::InvalidOperationException("the map layout " + path + " has fewer than ten places");
    return positions;
}

std::vector<std::optional<Sorvel::JsonSpline>> CurvesOf(const nlohmann::json& json, const std::string& path) {
    std::vector<std::optional<Sorvel::JsonSpline>> splines;
    if (json.is_discarded() || !json.is_object() || !json.contains("b")) return splines;
    if (!json["b"].is_array()) throw Platform::InvalidOperationException("the map layout " + path + " has curves that are not a list");
    for (const nlohmann::json& curve : json["b"]) {
        if (curve.is_null()) {
            // The empty entry keeps list positions equal to segment numbers: for curve, null,
            // curve the last one still lands on container 2.
            splines.emplace_back();
            continue;
        }
        if (!curve.is_object()) throw Platform::InvalidOperationException("the map layout " + path + " has a curve that is not an object");
        // FromJson takes text, so the parsed curve is written out again for it.
        splines.emplace_back(Sorvel::JsonSpline::FromJson(curve.dump()));
    }
    return splines;
}

}  // namespace

std::vector<glm::vec2> ThemeWorkStageButtonLineEditor::ReadButtonLocalPositions(std::span<const uint8_t> bytes, const std::string& path) {
    return PlacesOf(ReadLayout(bytes, path), path);
}

std::vector<std::optional<Sorvel::JsonSpline>> ThemeWorkStageButtonLineEditor::ReadSplines(std::span<const uint8_t> bytes, const std::string& path) {
    return CurvesOf(ReadLayout(bytes, path), path);
}

void ThemeWorkStageButtonLineEditor::Restore(std::span<const uint8_t> bytes, const std::string& path) {
    // One read of the file for the places and the curves.
    const nlohmann::json layout = ReadLayout(bytes, path);
    // The whole place list is checked before the first button moves, so a bad one throws with the
    // page untouched.
    const std::vector<glm::vec2> positions = PlacesOf(layout, path);
    // The shorter list ends the loop: twelve places for ten buttons leave the last two unused.
    for (size_t i = 0; i < m_buttons.size() && i < positions.size(); ++i)
        if (auto* rect = m_buttons[i].Get()) rect->SetAnchoredPosition(positions[i]);
    const std::vector<std::optional<Sorvel::JsonSpline>> splines = CurvesOf(layout, path);
    for (size_t i = 0; i < m_splineContainers.size() && i < splines.size(); ++i)
        if (auto* container = m_splineContainers[i].Get(); container && splines[i]) splines[i]->ApplyTo(container->spline());
}

}  // namespace MyProject::ThemeWorkStageSelect
