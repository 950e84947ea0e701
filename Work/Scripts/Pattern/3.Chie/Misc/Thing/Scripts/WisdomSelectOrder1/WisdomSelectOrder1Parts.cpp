/*
 * Sets the places of a picture row to shown or hidden and plays the closing animation of a
 * complete row. The group marks start at alpha 0, and the closing coroutine fades them in before
 * it slides the row and lets the groups hop in turn. That coroutine tests after its waits whether
 * its component still exists, and stops quietly if not.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectOrder1/WisdomSelectOrder1Parts.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject::WisdomSelectOrder1 {

PLATFORM_REGISTER_COMPONENT(IconPanel, WisdomSelectOrder1IconPanel);
PLATFORM_REGISTER_COMPONENT(GroupMark, WisdomSelectOrder1GroupMark);
PLATFORM_REGISTER_COMPONENT(TweenCorrect, WisdomSelectOrder1TweenCorrect);

namespace {
constexpr float kRowMoveSeconds = 0.75f;
constexpr float kBeforeHopsSeconds = 0.25f;
constexpr float kAfterHopsSeconds = 0.5f;
}  // namespace

void IconPanel::Setup(bool isHide, std::shared_ptr<Platform::Sprite> sprite) {
    m_spriteRenderer->SetSprite(std::move(sprite));
    m_isHide = isHide;
    m_invisibleBase->SetActive(isHide);
    m_visibleBase->SetActive(!isHide);
}

void GroupMark::Setup() {
    for (const auto& renderer : m_spriteRenderers) Sorvel::SpriteRendererExtensionMethods::SetAlpha(renderer.Get(), 0.0f);
}

Platform::Task<> TweenCorrect::PlayAsync(GroupMark* groupMark, std::vector<std::vector<TweenJumpOneShot*>> groups) {
    const Platform::Ref<Platform::Component> alive(this);
    // These fades are not awaited, so they run on during the delay below.
    for (const auto& fade : m_tweenFadeOutOneShots) ITweenOneShotExtensionMethods::Play(fade.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    TweenFadeInOneShotExtensionMethods::PlayFadeInAll(groupMark);
    co_await TweenAddToExtensionMethods::AddTo(
        Platform::DOLocalMoveY(m_iconPanelParent.Get(), kRowY, kRowMoveSeconds).SetEase(Platform::Ease::OutCubic), this);
    if (!alive) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeHopsSeconds);
    for (const auto& group : groups) {
        if (!alive) co_return;
        SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR);
        // Awaiting here holds back the next group. The copy is needed because a vector of derived
        // pointers does not convert to a vector of base pointers.
        co_await ITweenOneShotExtensionMethods::PlayAsync(std::vector<ITweenOneShot*>(group.begin(), group.end()));
    }
    if (!alive) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kAfterHopsSeconds);
}

}  // namespace MyProject::WisdomSelectOrder1
