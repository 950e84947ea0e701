#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace Platform {
class Sprite;
}

namespace MyProject::WisdomSelectOrder1 {

// One place of the row: its picture shows, or an empty slot that takes a card (the slot holds the
// drop target, so only hidden places take drops).
class IconPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isHide, std::shared_ptr<Platform::Sprite> sprite);
    bool IsHide() const { return m_isHide; }
    TweenJumpOneShot* GetTweenJumpOneShot() const { return m_tweenJumpOneShot.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::Node> m_invisibleBase;
    Platform::Ref<Platform::Node> m_visibleBase;
    Platform::Ref<TweenJumpOneShot> m_tweenJumpOneShot;
    PLATFORM_FIELDS(IconPanel, m_spriteRenderer, m_invisibleBase, m_visibleBase, m_tweenJumpOneShot)

private:
    bool m_isHide = false;
};

// The marks around the row's groups, unseen until the row is complete.
class GroupMark final : public Sorvel::CacheableBehaviour {
public:
    void Setup();

    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    PLATFORM_FIELDS(GroupMark, m_spriteRenderers)
};

// The close of a complete row: the cards' part of the screen fades, the marks come in, the row slides
// to its place and its groups hop one after another from the left.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float kRowY = 0.25f;

    Platform::Task<> PlayAsync(GroupMark* groupMark, std::vector<std::vector<TweenJumpOneShot*>> groups);

    Platform::Ref<Platform::Node> m_iconPanelParent;
    std::vector<Platform::Ref<TweenFadeOutOneShot>> m_tweenFadeOutOneShots;
    PLATFORM_FIELDS(TweenCorrect, m_iconPanelParent, m_tweenFadeOutOneShots)
};

}  // namespace MyProject::WisdomSelectOrder1
