#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"

namespace MyProject::NumberCountByTwo {

// A group of two, five or ten pictures that hops when its running total is read.
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite);
    // Starts the hop and waits interval seconds; the hop may outlast the wait.
    Platform::Task<> PlayJumpAsync(float interval);
    int PictureCount() const { return static_cast<int>(m_spriteRenderers.size()); }

private:
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    Platform::Ref<Platform::Node> m_tweenJumpTarget;
    TweenJumpSetting m_tweenJumpSetting;
    PLATFORM_FIELDS(SpritePanel, m_spriteRenderers, m_tweenJumpTarget, m_tweenJumpSetting)
};

}  // namespace MyProject::NumberCountByTwo
