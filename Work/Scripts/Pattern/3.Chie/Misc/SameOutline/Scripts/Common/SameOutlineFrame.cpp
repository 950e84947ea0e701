/*
 * Supplies the two things the outline works share: pictures from groups other than a given one,
 * and a line drawn along a sprite's outline.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SameOutline/Scripts/Common/SameOutlineFrame.h"

#include <string>
#include <glm/vec3.hpp>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/LineRenderer.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"

namespace MyProject::SameOutline {

std::vector<const CommonSpriteMaster*> OtherGroupPictures(const CommonSpriteMaster& picture, int count) {
    const auto others = CommonSpriteMasterExtensionMethods::WhereNotByGroup(CommonSpriteMasterTable::DistinctAll(), picture);
    // Having exactly count groups left is enough. With a count of 2, one other group throws and
    // two are both used, in random order.
    if (static_cast<int>(others.size()) < count)
        throw Platform::InvalidOperationException("the catalogue has " + std::to_string(others.size()) + " picture groups besides " +
                                                  picture.CommonSpriteId() + "'s, " + std::to_string(count) + " wanted");
    return Sorvel::EnumerableExtensionMethods::RandomElements(others, count);
}

// Turns the flat outline corners into line points at z 0, replacing whatever points the line had.
void DrawFrame(Platform::LineRenderer& line, const Platform::Sprite& sprite) {
    std::vector<glm::vec3> points;
    for (glm::vec2 p : OutlineSpline::Corners(sprite)) points.emplace_back(p, 0.0f);
    // The line is sized to the corner count before the points are written, so it has one position
    // for each corner.
    line.SetPositionCount(static_cast<int>(points.size()));
    line.SetPositions(points);
}

}  // namespace MyProject::SameOutline
