/*
 * Builds one board from a map and a list of tiles, then lets its car drive the route. Setup has to
 * come first, as the drive uses the map and tiles it stores.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/RoadPuzzle1/MapButton.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::RoadPuzzle::RoadPuzzle1 {

PLATFORM_REGISTER_COMPONENT(MapButton, RoadPuzzle1MapButton);

void MapButton::Setup(const JsonMap& jsonMap, float layoutSpacing, const std::vector<JsonMapCellWithSpriteMaster>& cells,
                      std::function<void()> onClick) {
    m_jsonMap = jsonMap;
    if (ButtonEvent* button = m_buttonEvent.Get()) button->SetOnClick(std::move(onClick));
    if (Platform::BoxCollider2D* box = m_boxCollider2D.Get()) box->SetSize(jsonMap.GetSize(layoutSpacing));
    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) {
        // The corner is measured from the centre: 4 by 3 tiles at spacing 1 give (2, -1.5) before
        // the offset.
        const glm::vec2 at = jsonMap.GetRightBottomPosition(layoutSpacing) + m_tweenCheckmarkOffset;
        Platform::Node* node = checkmark->GetNode();
        node->SetLocalPosition({at.x, at.y, node->LocalPosition().z});
    }
    m_roads = CloneExtensionMethods::Clone(m_roadSource.Get(), jsonMap.Count(), jsonMap.width, layoutSpacing);
    RoadExtensionMethods::Setup(m_roads, cells);
    // Comes after the tiles exist, because the car looks up its first tile in m_roads.
    m_car->Setup(m_jsonMap, m_roads);
}

void MapButton::SetCarEnabled() { m_car->SetIsEnabled(true); }

// The drive refers to m_roads while it runs, so Setup must not refill it meanwhile.
Platform::Task<> MapButton::PlayCorrectAsync() { return m_car->PlayCorrectAsync(m_jsonMap, m_roads); }

}  // namespace MyProject::RoadPuzzle::RoadPuzzle1
