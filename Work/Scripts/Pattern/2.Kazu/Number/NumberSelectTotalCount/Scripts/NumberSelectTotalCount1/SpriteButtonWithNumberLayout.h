#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace Platform {
class Node;
class Sprite;
}  // namespace Platform

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelectTotalCount1 {

// One group of counted pictures with its count: a tap numbers a picture in tap order within the group.
class SpriteButtonWithNumberLayout final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, glm::vec2 layoutSpacing, IWorkMixScene* workMixScene, int column);
    void Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, float layoutSpacing, IWorkMixScene* workMixScene, int column) {
        Setup(count, sprite, glm::vec2(layoutSpacing), workMixScene, column);
    }
    // The numbers the child's taps showed go.
    void ReadyCorrect();
    // Counts the pictures on from startNumber + 1, silently at the end.
    Platform::Task<> PlayCorrectAsync(int startNumber);
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

private:
    Platform::Ref<Platform::TextBase> m_countText;
    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    PLATFORM_FIELDS(SpriteButtonWithNumberLayout, m_countText, m_parent, m_spriteButtonSource)

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::NumberSelectTotalCount1
