/*
 * Gives the sprite to the renderer and the four handlers to the drag core, which calls them back
 * as the picture is dragged.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectCategory1/PhysicsSprite.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomSelectCategory1 {

PLATFORM_REGISTER_COMPONENT(PhysicsSprite, WisdomSelectCategory1PhysicsSprite);

void PhysicsSprite::Setup(std::shared_ptr<Platform::Sprite> sprite, std::function<void()> onBeginDrag, std::function<void()> onEndDrag,
                          std::function<void()> onEnterTray, std::function<void()> onExitTray) {
    m_spriteRenderer->SetSprite(std::move(sprite));
    // The last two handlers are wrapped to drop the collider argument, and an empty one is skipped
    // because calling an empty std::function throws.
    m_core->Setup(std::move(onBeginDrag), std::move(onEndDrag), [enter = std::move(onEnterTray)](Platform::Collider2D*) { if (enter) enter(); },
                  [exit = std::move(onExitTray)](Platform::Collider2D*) { if (exit) exit(); });
}

}  // namespace MyProject::WisdomSelectCategory1
