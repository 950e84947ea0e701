#pragma once
#include <array>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Color.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageLineData.h"

namespace MyProject::DrawPoint {

class IPointDot;

class DrawPointUtils final {
public:
    DrawPointUtils() = delete;

    // The line colours of the works, one a task in turn.
    static constexpr std::array<CommonSpriteColorType, 8> ColorTypes{
        CommonSpriteColorType::RED,          CommonSpriteColorType::GREEN, CommonSpriteColorType::BLUE,   CommonSpriteColorType::ORANGE,
        CommonSpriteColorType::YELLOW_GREEN, CommonSpriteColorType::AQUA,  CommonSpriteColorType::PURPLE, CommonSpriteColorType::BROWN};
    // Their colours in the common colour table, read on first use.
    static const std::vector<Platform::Color>& Colors();

    // The primitive pieces of the straight line between the two dots, from the first: how a drawn line
    // is compared with a figure. Empty when both stand on one point.
    static std::vector<DrawPointStageLineData> GetLineDatas(const IPointDot& startDot, const IPointDot& endDot);
    static std::vector<DrawPointStageLineData> GetLineDatas(glm::ivec2 start, glm::ivec2 end);

    // Every grid point on the segment in order from start, start and end included.
    static std::vector<glm::ivec2> GetLines(glm::ivec2 start, glm::ivec2 end);
};

}  // namespace MyProject::DrawPoint
