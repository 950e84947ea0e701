#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace MyProject {


// A number button drawn as a grid of counted pictures.
class NumberSpriteButton final : public Sorvel::CacheableBehaviour {
public:
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }
    // The text that shows its number, when it has one.
    Platform::TextBase* NumberText() const { return m_numberText.Get(); }

    // number / addNumber pictures in a centred grid of m_column columns; addNumber 0 throws
    // ArgumentOutOfRangeException. Pictures of an earlier call stay.
    void Setup(int number, const std::shared_ptr<Platform::Sprite>& sprite, std::function<void()> onClick, int addNumber = 1);
    void Setup(int number, const std::vector<glm::vec2>& layoutPositions, const std::shared_ptr<Platform::Sprite>& sprite,
               std::function<void()> onClick, int addNumber = 1);

private:
    static int Count(int number, int addNumber);

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Node> m_spriteButtonParent;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::TextBase> m_numberText;
    glm::vec2 m_layoutSpacing{1.0f, 1.0f};
    int m_column = 5;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
    PLATFORM_FIELDS(NumberSpriteButton, m_button, m_spriteButtonParent, m_spriteButtonSource, m_numberText, m_layoutSpacing, m_column)
};

}  // namespace MyProject
