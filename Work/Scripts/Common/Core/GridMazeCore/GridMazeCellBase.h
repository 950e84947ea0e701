#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/ICollisionHandler2D.h"

namespace Platform {
class Collider2D;
}

namespace MyProject {

// What the cells of both grid maze cores share: a cell reacts once, when the maze cursor's collider
// (a node named "Circle") first enters its own trigger after the play-in.
class GridMazeCellBase : public Sorvel::CacheableBehaviour, public Platform::ICollisionHandler2D {
public:
    static constexpr const char* CursorColliderName = "Circle";

    bool CanHit() const { return m_canHit; }
    void SetCanHit(bool canHit) { m_canHit = canHit; }
    bool IsHit() const { return m_isHit; }

    void OnTriggerEnter2D(Platform::Collider2D* other) override;

protected:
    virtual void DoOnHit(Platform::Collider2D* other) = 0;

private:
    bool m_isHit = false;
    bool m_canHit = false;
    PLATFORM_FIELDS(GridMazeCellBase, m_isHit)
};

}  // namespace MyProject
