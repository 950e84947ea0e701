/*
 * Declares a choice button that only displays what it is given and forwards taps. Its parts are
 * serialized references that Setup uses without a null check, so all four have to be assigned
 * beforehand.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace Platform {
class Sprite;
}

namespace MyProject::SelectShape {

// A shape on a plate of its colour with its name: one choice of the shape naming screen.
class AnswerButton final : public Sorvel::CacheableBehaviour {
public:
    // Can be called again for another choice: each call sets the name, colour, sprite and handler
    // anew, and none is optional in the signature.
    void Setup(const std::string& name, const Platform::Color& color, const std::shared_ptr<Platform::Sprite>& sprite, std::function<void()> onClick);

    Platform::Ref<Platform::SpriteRenderer> m_baseSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_shapeSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(AnswerButton, m_baseSpriteRenderer, m_shapeSpriteRenderer, m_nameText, m_button)
};

}  // namespace MyProject::SelectShape
