#include "Base/Scripts/UI/Setter/SetterTargetCache.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/Image.h"

namespace MyProject {

SetterTargetCache::Target SetterTargetCache::Find(const Platform::Component* owner) {
    Target target;
    // A later cache is only asked when the earlier ones found nothing.
    if ((target.sprite = m_spriteRendererCache.Get(owner).Get())) return target;
    if ((target.text = m_textCache.Get(owner).Get())) return target;
    target.image = m_imageCache.Get(owner).Get();
    return target;
}

}  // namespace MyProject
