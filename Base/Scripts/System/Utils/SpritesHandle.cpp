/*
 * Resets each shared pointer; sprites also held elsewhere live on.
 */
#include "Base/Scripts/System/Utils/SpritesHandle.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

void SpritesHandle::Dispose() {
    for (auto& sprite : m_sprites) sprite.reset();
}

}  // namespace MyProject
