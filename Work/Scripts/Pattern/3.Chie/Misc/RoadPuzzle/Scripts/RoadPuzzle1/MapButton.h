#pragma once
#include <functional>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleComponents.h"

namespace MyProject::RoadPuzzle::RoadPuzzle1 {

// One tappable road map: its tiles, its car on the route's first tile and its checkmark.
class MapButton final : public Sorvel::CacheableBehaviour {
public:
    // Keeps the map, lays out its tiles spacing apart showing cells, puts the car on the route and
    // sizes the touch area to the map; onClick runs on a tap.
    void Setup(const JsonMap& jsonMap, float layoutSpacing, const std::vector<JsonMapCellWithSpriteMaster>& cells, std::function<void()> onClick);
    void SetCarEnabled();
    // The car drives the route; ends at its last tile.
    Platform::Task<> PlayCorrectAsync();

    const std::vector<Road*>& Roads() const { return m_roads; }
    Car* GetCar() const { return m_car.Get(); }

    Platform::Ref<Road> m_roadSource;
    Platform::Ref<Car> m_car;
    Platform::Ref<ButtonEvent> m_buttonEvent;
    Platform::Ref<Platform::BoxCollider2D> m_boxCollider2D;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    glm::vec2 m_tweenCheckmarkOffset{0.0f, 0.0f};

private:
    JsonMap m_jsonMap;
    std::vector<Road*> m_roads;

public:
    PLATFORM_FIELDS(MapButton, m_roadSource, m_car, m_buttonEvent, m_boxCollider2D, m_tweenCheckmark, m_tweenCheckmarkOffset)
};

}  // namespace MyProject::RoadPuzzle::RoadPuzzle1
