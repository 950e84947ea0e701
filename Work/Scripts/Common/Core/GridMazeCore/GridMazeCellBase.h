#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/ICollisionHandler2D.h"
#include "Platform/Render/SpriteRenderer.h"

namespace Platform {
class Collider2D;
}

namespace MyProject {

// What the cells of both grid maze cores share: a cell reacts once, when the maze cursor's collider
// (a node named "Circle") first enters its own trigger after the play-in, and gives its own reaction
// (a wrong cell shows what it truly is, as a right one does). A cell off the road, which the cursor
// only reaches down a dead end, adds the miss on top (the wrong chime and the wobble; no miss is
// counted, the cursor cannot pass it) and its square takes the off-road colour, so a visited wrong
// cell never looks like a visited right one.
class GridMazeCellBase : public Sorvel::CacheableBehaviour, public Platform::ICollisionHandler2D {
public:
    static constexpr const char* CursorColliderName = "Circle";

    bool CanHit() const { return m_canHit; }
    void SetCanHit(bool canHit) { m_canHit = canHit; }
    bool IsHit() const { return m_isHit; }
    bool IsOnRoad() const { return m_isOnRoad; }
    // Set by the core: the cell is off the road; its square shows offRoadColour once the cursor reaches it.
    void SetOffRoad(Platform::SpriteRenderer* square, Platform::Color offRoadColour) {
        m_isOnRoad = false;
        m_square = square;
        m_offRoadColour = offRoadColour;
    }

    void OnTriggerEnter2D(Platform::Collider2D* other) override;

protected:
    virtual void DoOnHit(Platform::Collider2D* other) = 0;

private:
    void PlayOffRoad();

    bool m_isHit = false;
    bool m_canHit = false;
    bool m_isOnRoad = true;
    Platform::Ref<Platform::SpriteRenderer> m_square;
    Platform::Color m_offRoadColour{};
    PLATFORM_FIELDS(GridMazeCellBase, m_isHit)
};

}  // namespace MyProject
