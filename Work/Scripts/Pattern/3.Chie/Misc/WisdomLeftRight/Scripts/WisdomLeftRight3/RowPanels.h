#pragma once
#include <memory>
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::WisdomLeftRight3 {

// One of the two pictures that stand in the row.
class VisibleSpritePanel final : public Sorvel::CacheableBehaviour {
public:
    // isReverse mirrors the picture: the row faces the other way.
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, bool isReverse);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(VisibleSpritePanel, m_spriteRenderer)
};

// A place before, between or after the two pictures: its drop target is a child, and its word stays
// hidden until its text pop plays.
class InvisibleSpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::string& name);

    Platform::Ref<Platform::TextMesh> m_nameText;
    PLATFORM_FIELDS(InvisibleSpritePanel, m_nameText)
};

}  // namespace MyProject::WisdomLeftRight3
