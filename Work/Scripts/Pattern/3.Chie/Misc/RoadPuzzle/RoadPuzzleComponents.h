#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleMap.h"

// The scene pieces of the road works: tiles dressed from a map, and the toy car that drives its route.
namespace MyProject::RoadPuzzle {

// The car's four views per colour, RED first.
struct CarSpriteSetting {
    struct Data {
        Platform::AssetRef<Platform::Sprite> m_left;
        Platform::AssetRef<Platform::Sprite> m_right;
        Platform::AssetRef<Platform::Sprite> m_down;
        Platform::AssetRef<Platform::Sprite> m_up;

        // Any other direction: ArgumentOutOfRangeException naming "direction".
        const std::shared_ptr<Platform::Sprite>& GetSprite(NumberSelectOrder::DirectionType direction) const;
        PLATFORM_RECORD(Data, m_left, m_right, m_down, m_up)
    };
    std::vector<Data> m_datas;

    // A colour without views: ArgumentOutOfRangeException naming "carColorType".
    const std::shared_ptr<Platform::Sprite>& GetSprite(CarColorType carColorType, NumberSelectOrder::DirectionType direction) const;
    PLATFORM_RECORD(CarSpriteSetting, m_datas)
};

// The road pictures, found by their file name.
struct RoadSpriteSetting {
    std::vector<Platform::AssetRef<Platform::Sprite>> m_sprites;

    // A random one of those with the name; none when no picture has it.
    std::shared_ptr<Platform::Sprite> GetSprite(const std::string& spriteName) const;
    PLATFORM_RECORD(RoadSpriteSetting, m_sprites)
};

// One tile of the map.
class Road final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const JsonMapCellWithSpriteMaster& cell);
    // The piece the tile shows, for the finders of the tests and the works that read a board back.
    RoadType ShownRoadType() const { return m_roadType; }
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    RoadSpriteSetting m_roadSpriteSetting;

private:
    RoadType m_roadType = RoadType::NONE;

public:
    PLATFORM_FIELDS(Road, m_spriteRenderer, m_roadSpriteSetting)
};

namespace RoadExtensionMethods {
void Setup(const std::vector<Road*>& roads, const std::vector<JsonMapCellWithSpriteMaster>& cells);
}

// The toy car. It faces the way it moves by itself while enabled, from one frame to the next.
class Car final : public Sorvel::CacheableBehaviour {
public:
    using Direction = NumberSelectOrder::DirectionType;

    // On the route's first tile, facing the second. The roads share the car's parent.
    template <class TRoad>
    void Setup(const JsonMap& map, const std::vector<TRoad*>& roads) {
        SetupAt(map, [&roads](int index) { return roads[static_cast<size_t>(index)]->GetNode(); });
    }
    void Setup(Direction direction);
    void SetCarColorType(CarColorType carColorType);

    // Drives the route, 0.5 s a tile; ends on the last tile or when the car goes.
    template <class TRoad>
    Platform::Task<> PlayCorrectAsync(const JsonMap& map, const std::vector<TRoad*>& roads) {
        return PlayCorrectWithCallbackAsync(map, roads, {}, {});
    }
    // The same, calling onTurn as the car reaches each of turnOrders, which are in route order.
    template <class TRoad>
    Platform::Task<> PlayCorrectWithCallbackAsync(const JsonMap& map, const std::vector<TRoad*>& roads, const std::vector<int>& turnOrders,
                                                  std::function<void()> onTurn) {
        return DriveAsync(map, [&roads](int index) { return roads[static_cast<size_t>(index)]->GetNode(); }, turnOrders, std::move(onTurn));
    }

    bool IsEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool value) { m_isEnabled = value; }
    Direction CurrentDirection() const { return m_currentDirectionType; }
    CarColorType CurrentCarColorType() const { return m_currentCarColorType; }

    static constexpr float kSecondsPerTile = 0.5f;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    CarSpriteSetting m_carSpriteSetting;
    float m_distance = 0.01f;  // the least movement in one frame that turns the car

protected:
    void LateUpdate() override;

private:
    void SetupAt(const JsonMap& map, const std::function<Platform::Node*(int)>& roadAt);
    Platform::Task<> DriveAsync(const JsonMap& map, std::function<Platform::Node*(int)> roadAt, const std::vector<int>& turnOrders,
                                std::function<void()> onTurn);
    void Show();

    glm::vec3 m_prevLocalPosition{0.0f};
    CarColorType m_currentCarColorType = CarColorType::RED;
    Direction m_currentDirectionType = Direction::RIGHT;
    bool m_isEnabled = false;

public:
    PLATFORM_FIELDS(Car, m_spriteRenderer, m_carSpriteSetting, m_distance)
};

// The car's bob, up and back over and over while it lives.
class TweenCar final : public Sorvel::CacheableBehaviour {
public:
    Platform::Ref<Platform::Node> m_target;
    float m_moveEndValue = 0.015625f;
    float m_moveDuration = 0.125f;
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::TweenBase m_tween;

public:
    PLATFORM_FIELDS(TweenCar, m_target, m_moveEndValue, m_moveDuration, m_moveEase)
};

}  // namespace MyProject::RoadPuzzle
