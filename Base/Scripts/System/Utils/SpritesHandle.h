#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

// Owns sprites made at run time (for example a texture cut into pieces) and lets go of them on
// Dispose; the slots stay, each empty.
class SpritesHandle final : public Sorvel::IDisposable {
public:
    explicit SpritesHandle(std::vector<std::shared_ptr<Platform::Sprite>> sprites) : m_sprites(std::move(sprites)) {}

    const std::vector<std::shared_ptr<Platform::Sprite>>& Sprites() const { return m_sprites; }
    void Dispose() override;

private:
    std::vector<std::shared_ptr<Platform::Sprite>> m_sprites;
};

}  // namespace MyProject
