#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageLineData.h"

namespace MyProject::DrawPoint {

// One point-drawing stage: a Width x Height grid of dots and the figure to draw on it. The file form
// is {"a": width, "b": random rotate, "c": [{"a": {"x", "y"}, "b": {"x", "y"}}, ...], "d": height
// (0: as wide), "e": random swap}.
class DrawPointStageData {
public:
    // Grids up to this size are judged exactly by DrawPointUtils::GetLineDatas.
    static constexpr int MAX_SIZE = 10;
    // The hand hint goes from the first to the third dot.
    static constexpr int MIN_DOT_COUNT = 3;

    DrawPointStageData() = default;
    // Stored unchanged; a height of 0 keeps its meaning.
    DrawPointStageData(int width, int height, bool isRandomRotate, std::vector<DrawPointStageLineData> lineDatas, bool isRandomSwap);

    // The file's text read and checked: Platform::FormatException naming `name` for text that is not the
    // form above or a stage that Fault() refuses.
    static DrawPointStageData Parse(std::string_view json, const std::string& name);

    int Width() const { return m_width; }
    int Height() const { return m_height != 0 ? m_height : m_width; }
    int DotCount() const { return Width() * Height(); }
    bool IsRandomRotate() const { return m_isRandomRotate; }
    bool IsRandomSwap() const { return m_isRandomSwap; }
    const std::vector<DrawPointStageLineData>& LineDatas() const { return m_lineDatas; }

    // Why the stage cannot be played, or none: a grid outside 1..MAX_SIZE or of fewer than
    // MIN_DOT_COUNT dots, no line, a line with an end off the grid, of no length, or with a grid point
    // strictly inside it (such a line is never matched, so the task could not end).
    std::optional<std::string> Fault() const;

    // One position per dot in index order: Width columns centred on the origin, spacing scale / Width.
    std::vector<glm::vec2> GetLayoutPositionsByScale(float scale) const;
    std::vector<glm::vec2> GetLayoutPositionsByLayoutSpacing(float layoutSpacing) const;

private:
    int m_width = 0;
    bool m_isRandomRotate = false;
    std::vector<DrawPointStageLineData> m_lineDatas;
    int m_height = 0;
    bool m_isRandomSwap = false;
};

}  // namespace MyProject::DrawPoint
