/*
 * Declares one side of the task, a component that owns a list of picture buttons and offers it to
 * the code that animates or judges the answer.
 */
#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace Platform {
class Node;
class Sprite;
}  // namespace Platform

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelectTotalCount2 {

// One group of pictures with its dot, counted by touch, rows of three.
class Panel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, float layoutSpacing, IWorkMixScene* workMixScene);
    // The numbers the child's taps showed go.
    void Ready();
    Platform::Task<> PlayCorrectAsync(int startNumber);
    Platform::Node* Base() const { return m_base.Get(); }
    // A reference to the panel's own list, which the next Setup replaces. Copy it before joining
    // it with another panel's list.
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }
    // Read from the list itself, so it is 0 until Setup has run and then follows the buttons
    // actually made.
    int Count() const { return static_cast<int>(m_spriteButtons.size()); }

private:
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    // Setup hands this node to the helper with the pictures, and Base() gives it to callers that
    // move the group.
    Platform::Ref<Platform::Node> m_base;
    PLATFORM_FIELDS(Panel, m_spriteButtonSource, m_base)

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::NumberSelectTotalCount2
