/*
 * Reads a drawing stage from JSON text, checks it, and lays out its dots. Parse takes the fields
 * through small readers that throw by way of Refuse, builds the stage, and then asks Fault for a
 * verdict on the whole. The constructor checks nothing, so a stage built directly has to be put to
 * Fault by its caller. The layout methods pass the dot count and column count on to the shared
 * position calculator.
 */
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageData.h"
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::DrawPoint {

namespace {

[[noreturn]] void Refuse(const std::string& name, const std::string& reason) {
    throw Platform::FormatException("point-drawing stage " + name + ": " + reason);
}

// A missing key reads as 0: for the height that means as high as wide, while a width of 0 is
// turned down later by Fault. A number written as 3.0 is refused, because the parser types it as a
// float.
int ReadInt(const nlohmann::json& object, const char* key, const std::string& name, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return 0;
    if (!it->is_number_integer()) Refuse(name, where + key + " is not an integer");
    return MasterJson::ReadValue<int>(*it, "point-drawing stage " + name + ": " + where + key);
}

bool ReadBool(const nlohmann::json& object, const char* key, const std::string& name) {
    const auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) Refuse(name, std::string(key) + " is not true or false");
    return it->get<bool>();
}

glm::ivec2 ReadPoint(const nlohmann::json& line, const char* key, const std::string& name, const std::string& where) {
    const auto it = line.find(key);
    if (it == line.end() || !it->is_object()) Refuse(name, where + key + " is not a point");
    return {ReadInt(*it, "x", name, where + key + "."), ReadInt(*it, "y", name, where + key + ".")};
}

std::string Describe(const DrawPointStageLineData& line) {
    const auto point = [](glm::ivec2 p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; };
    return point(line.Point1()) + "-" + point(line.Point2());
}

}  // namespace

DrawPointStageData::DrawPointStageData(int width, int height, bool isRandomRotate, std::vector<DrawPointStageLineData> lineDatas, bool isRandomSwap)
    : m_width(width), m_isRandomRotate(isRandomRotate), m_lineDatas(std::move(lineDatas)), m_height(height), m_isRandomSwap(isRandomSwap) {}

DrawPointStageData DrawPointStageData::Parse(std::string_view json, const std::string& name) {
    // The false turns off the parser's exceptions: malformed text comes back as a discarded value
    // and is reported under the stage's name like other faults.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) Refuse(name, "not a JSON object");
    const auto lines = root.find("c");
    if (lines != root.end() && !lines->is_array()) Refuse(name, "c is not a list of lines");
    std::vector<DrawPointStageLineData> lineDatas;
    if (lines != root.end()) {
        for (size_t k = 0; k < lines->size(); ++k) {
            const nlohmann::json& line = (*lines)[k];
            const std::string where = "line " + std::to_string(k + 1) + " ";
            if (!line.is_object()) Refuse(name, where + "is not an object");
            // AsStored keeps the ends in the file's order, where the two-point constructor could
            // swap them.
            lineDatas.push_back(DrawPointStageLineData::AsStored(ReadPoint(line, "a", name, where), ReadPoint(line, "b", name, where)));
        }
    }
    DrawPointStageData stage(ReadInt(root, "a", name, ""), ReadInt(root, "d", name, ""), ReadBool(root, "b", name), std::move(lineDatas),
                             ReadBool(root, "e", name));
    if (const auto fault = stage.Fault()) Refuse(name, *fault);
    return stage;
}

// The first fault found is returned, and later checks lean on earlier ones: the side limits keep
// the dot count small, and the on-grid test keeps the differences below from overflowing.
std::optional<std::string> DrawPointStageData::Fault() const {
    const std::string size = std::to_string(m_width) + " x " + std::to_string(Height());
    if (m_width < 1 || m_width > MAX_SIZE || Height() < 1 || Height() > MAX_SIZE)
        return "a grid of " + size + " dots (each side 1 to " + std::to_string(MAX_SIZE) + ")";
    // A 1 x 2 grid passes the side limits but has only two dots.
    if (DotCount() < MIN_DOT_COUNT) return "a grid of " + size + " dots has fewer than " + std::to_string(MIN_DOT_COUNT);
    if (m_lineDatas.empty()) return std::string("no line to draw");
    const auto onGrid = [this](glm::ivec2 p) { return p.x >= 0 && p.x < m_width && p.y >= 0 && p.y < Height(); };
    for (const DrawPointStageLineData& line : m_lineDatas) {
        if (!onGrid(line.Point1()) || !onGrid(line.Point2())) return "line " + Describe(line) + " leaves the " + size + " grid";
        const int dx = std::abs(line.Point2().x - line.Point1().x), dy = std::abs(line.Point2().y - line.Point1().y);
        if (dx == 0 && dy == 0) return "line " + Describe(line) + " has no length";
        // The gcd is the number of equal grid steps in the line: (0,0)-(2,2) gives 2 and passes
        // over (1,1), while (0,0)-(2,1) gives 1 and touches no dot between its ends.
        if (std::gcd(dx, dy) != 1) return "line " + Describe(line) + " passes over a dot: store it as one line per step";
    }
    return std::nullopt;
}

std::vector<glm::vec2> DrawPointStageData::GetLayoutPositionsByScale(float scale) const {
    // Only the width sets the spacing: at scale 6, a 3 x 3 and a 3 x 5 grid both get 2. The width
    // must not be 0, as it is in a default-built stage.
    return GetLayoutPositionsByLayoutSpacing(scale / static_cast<float>(Width()));
}

std::vector<glm::vec2> DrawPointStageData::GetLayoutPositionsByLayoutSpacing(float layoutSpacing) const {
    return LayoutPositionCalculator::GetPositions(DotCount(), Width(), layoutSpacing);
}

}  // namespace MyProject::DrawPoint
