#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {
class ChieShapeMaster;
class ShapeSpriteSetting;
}  // namespace MyProject

namespace MyProject::SelectShape {

// One shape on a plate of its colour, with its name.
class ShapeInfoPanel final : public Sorvel::CacheableBehaviour {
public:
    // The plate takes the shape's colour, the shape its plain picture from shapes, the text its name.
    void Setup(const ChieShapeMaster& shapeMaster, const ShapeSpriteSetting& shapes);

    Platform::Ref<Platform::SpriteRenderer> m_baseSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_shapeSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_colorNameText;
    PLATFORM_FIELDS(ShapeInfoPanel, m_baseSpriteRenderer, m_shapeSpriteRenderer, m_colorNameText)
};

}  // namespace MyProject::SelectShape
