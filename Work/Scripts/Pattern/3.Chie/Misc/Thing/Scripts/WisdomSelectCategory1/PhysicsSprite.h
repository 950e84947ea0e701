#pragma once
#include <functional>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/MoveObjectCore/MoveObjectCore.h"

namespace MyProject::WisdomSelectCategory1 {

// A picture the child carries: a body of the screen's physics that tells when it lies wholly in the
// tray and when it leaves it.
class PhysicsSprite final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite, std::function<void()> onBeginDrag, std::function<void()> onEndDrag,
               std::function<void()> onEnterTray, std::function<void()> onExitTray);
    MoveObjectCore::MoveObjectCore* Core() const { return m_core.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<MoveObjectCore::MoveObjectCore> m_core;
    PLATFORM_FIELDS(PhysicsSprite, m_spriteRenderer, m_core)
};

}  // namespace MyProject::WisdomSelectCategory1
