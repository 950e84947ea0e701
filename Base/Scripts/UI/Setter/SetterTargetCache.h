#pragma once
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"

namespace Platform {
class Component;
class SpriteRenderer;
class TextBase;
namespace UI {
class Image;
}
}  // namespace Platform

namespace MyProject {

// What a setter that drives any drawn piece acts on: the sprite renderer on its node, else the rich
// text, else the UI image.
class SetterTargetCache final {
public:
    // At most one is set: the first found in that order; none on a node with none of them.
    struct Target {
        Platform::SpriteRenderer* sprite = nullptr;
        Platform::TextBase* text = nullptr;
        Platform::UI::Image* image = nullptr;
    };
    Target Find(const Platform::Component* owner);

private:
    Sorvel::GetComponentCache<Platform::SpriteRenderer> m_spriteRendererCache;
    Sorvel::GetComponentCache<Platform::TextBase> m_textCache;
    Sorvel::GetComponentCache<Platform::UI::Image> m_imageCache;
};

}  // namespace MyProject
