/*
 * Fades a sprite cover in and out as awaitable tasks. PlayOut shows the node and raises its alpha
 * to 1; PlayIn lowers the alpha to 0 and then deactivates the node. Both go through Initialize
 * first, so the one-time hiding is over before a fade begins.
 */
#include "Work/Scripts/Common/Common/Component/FadeImage/TraceHiraganaWordFadeImage.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::TraceHiraganaWord {

// Under the qualified name: the unqualified "FadeImage" is the screen fade's.
PLATFORM_REGISTER_COMPONENT_SCOPED(FadeImage, TraceHiraganaWordFadeImage, "TraceHiraganaWord::FadeImage");

// Looks the renderer up on first use and keeps it; throws when the node has none.
Platform::SpriteRenderer* FadeImage::Renderer() {
    if (!m_spriteRenderer) m_spriteRenderer = GetNode()->GetComponent<Platform::SpriteRenderer>();
    if (!m_spriteRenderer) throw Platform::InvalidOperationException("the word's cover has no sprite renderer");
    return m_spriteRenderer;
}

void FadeImage::Initialize() {
    if (m_isInitialize) return;
    // Set before any fade shows the node, so an Awake that comes only with that activation cannot
    // hide the cover again.
    m_isInitialize = true;
    GetNode()->SetActive(false);
}

Platform::Task<> FadeImage::PlayOut() {
    Initialize();
    Platform::SpriteRenderer* renderer = Renderer();
    Platform::Color color = renderer->color();
    // Made transparent while still inactive, so the cover does not flash at its old alpha, even
    // during m_outDelay.
    color.a = 0.0f;
    renderer->SetColor(color);
    GetNode()->SetActive(true);
    Platform::Tween fade = Platform::SetLink(Platform::DOFade(renderer, 1.0f, m_duration).SetEase(m_ease).SetDelay(m_outDelay), this);
    co_await Platform::ToTask(fade, GetNode()->DestroyToken());
}

Platform::Task<> FadeImage::PlayIn() {
    Initialize();
    Platform::Tween fade = Platform::SetLink(Platform::DOFade(Renderer(), 0.0f, m_duration).SetEase(m_ease), this);
    co_await Platform::ToTask(fade, GetNode()->DestroyToken());
    // Reached only after the fade has been awaited; hiding earlier would cut it short.
    GetNode()->SetActive(false);
}

}  // namespace MyProject::TraceHiraganaWord
