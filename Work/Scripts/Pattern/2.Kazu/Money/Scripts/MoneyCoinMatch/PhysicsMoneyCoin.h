#pragma once
#include <functional>
#include <memory>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/CircleCollider2D.h"
#include "Platform/Physics/ICollisionHandler2D.h"
#include "Work/Scripts/Common/Common/Component/MoveObjectCore/MoveObjectCore.h"

namespace MyProject {
class MoneyMaster;
class WorkArea;
}  // namespace MyProject

namespace MyProject::MoneyCoinMatch {

// A coin or note lying on the table as a physics body: dragged by the shared move-object widget on
// its node, it tells when its collider enters or leaves the tray's trigger.
class PhysicsMoneyCoin final : public Sorvel::CacheableBehaviour, public Platform::ICollisionHandler2D {
public:
    // Placed at (x, y, 0) locally, turned to a random angle.
    void Setup(glm::vec2 localPosition, const MoneyMaster& moneyMaster, std::function<void()> onBeginDrag, std::function<void()> onEndDrag,
               std::function<void()> onEnterTray, std::function<void()> onExitTray, const WorkArea* workArea = nullptr);
    const MoneyMaster* GetMoneyMaster() const { return m_moneyMaster; }
    float Radius() const;

    void OnTriggerEnter2D(Platform::Collider2D* other) override;
    void OnTriggerExit2D(Platform::Collider2D* other) override;
    // A piece pushed by another one is kept on the table: off the work area a child could not take
    // it back, and the price might then not be payable.
    void LateUpdate() override;
    ~PhysicsMoneyCoin() override;

private:
    std::unique_ptr<WorkArea> m_workArea;
    Platform::Ref<MoveObjectCore::MoveObjectCore> m_moveObject;
    Platform::Ref<Platform::CircleCollider2D> m_circleCollider2D;
    std::function<void()> m_onEnterTray;
    std::function<void()> m_onExitTray;
    const MoneyMaster* m_moneyMaster = nullptr;
    PLATFORM_FIELDS(PhysicsMoneyCoin, m_moveObject, m_circleCollider2D)
};

}  // namespace MyProject::MoneyCoinMatch
