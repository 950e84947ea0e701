#include "Base/Scripts/Work/Tween/TweenTask.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenTaskIn, TweenTaskIn);
PLATFORM_REGISTER_COMPONENT(TweenTaskOut, TweenTaskOut);

Platform::Task<> TweenTaskCover::PlayAsync() {
    if (WorkAgingTest::IsEnable()) co_return;
    auto* renderer = m_spriteRenderer.Get();
    if (!renderer) co_return;
    Platform::Tween fade =
        Platform::DOFade(renderer, m_to, m_duration).From(m_from).SetDelay(m_delay).SetEase(m_ease).SetLink(GetNode());
    // The cover's destruction ends the wait normally: the host goes on with what is left.
    co_await Platform::ToTask(fade);
}

}  // namespace MyProject
