#pragma once
#include "Base/Scripts/System/AgingTest/IAgingDropTarget.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"

namespace Platform {
class Collider2D;
}

namespace MyProject {

// A place a piece can be dropped on. It takes drops while the collider on its node is on: a target
// that has taken its piece turns the collider off and so drops out of every overlap query.
class DropComponent final : public Sorvel::CacheableBehaviour, public IAgingDropTarget {
public:
    bool CanDrop() override;
    void SetCanDrop(bool canDrop);

private:
    Platform::Collider2D* Collider();
    Platform::Ref<Platform::Collider2D> m_collider2D;
};

}  // namespace MyProject
