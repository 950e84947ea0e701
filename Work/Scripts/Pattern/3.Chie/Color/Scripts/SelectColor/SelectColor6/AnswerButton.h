#pragma once
#include <functional>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"

namespace MyProject {

enum class ShapeType : int;

namespace SelectColor6 {

// A white shape on a coloured base; the colour's name pops up over it when tapped.
class AnswerButton final : public Sorvel::CacheableBehaviour {
public:
    // The shape's picture is m_shapeSpriteFolder + circle, triangle, square, star or heart.
    void Setup(const std::string& name, ShapeType shapeType, const Platform::Color& color, std::function<void()> onClick);

    Platform::Ref<Platform::SpriteRenderer> m_baseSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_shapeSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<AnswerButtonAnimation> m_answerButtonAnimation;
    std::string m_shapeSpriteFolder = "Work/SelectColor6/";
    PLATFORM_FIELDS(AnswerButton, m_baseSpriteRenderer, m_shapeSpriteRenderer, m_nameText, m_button, m_answerButtonAnimation, m_shapeSpriteFolder)
};

}  // namespace SelectColor6
}  // namespace MyProject
