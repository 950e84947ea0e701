/*
 * Builds the hint effect from nested tween sequences. TweenLightBulb shows its node, appends the
 * icon's sequence, joins those of the fade and the lines so that they run alongside, and hides the
 * node on completion. Each Play completes the sequence it kept from last time before building a
 * new one. Sequences are linked to nodes, and the callbacks reach nodes and renderers through Refs
 * that they check first.
 */
#include "Base/Scripts/UI/LightBulb/TweenLightBulb.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenLightBulb, TweenLightBulb);
PLATFORM_REGISTER_COMPONENT(TweenLightBulbIcon, TweenLightBulbIcon);
PLATFORM_REGISTER_COMPONENT(TweenLightBulbFade, TweenLightBulbFade);
PLATFORM_REGISTER_COMPONENT(TweenLightBulbLine, TweenLightBulbLine);

namespace {
// A nested sequence ignores its own Complete; the root's completion brings it to its end.
void CompletePrevious(Platform::Sequence& sequence) {
    // Generation 0 means that no sequence has been created yet, as on the first Play.
    if (sequence.Handle().generation != 0) sequence.Complete();
}

// Tweens the y of the renderer's size and keeps x. If the renderer goes away, the getter gives 0
// and the setter does nothing.
Platform::Tween DrawnHeight(Platform::SpriteRenderer* renderer, float from, float to, float duration) {
    Platform::Ref<Platform::SpriteRenderer> ref(renderer);
    return Platform::To([ref] { return ref ? ref->size().y : 0.0f; },
                        [ref](float h) {
                            if (auto* r = ref.Get()) r->SetSize({r->size().x, h});
                        },
                        to, duration)
        .From(from, false)
        .SetEase(Platform::Ease::Linear)
        .SetTarget(renderer);
}
}  // namespace

Platform::Sequence TweenLightBulbIcon::Play() {
    CompletePrevious(m_sequence);
    Platform::Node* node = transform();
    m_sequence = Platform::Sequence::Create().SetLink(node);
    m_sequence.Append(Platform::DOScale(node, 1.0f, m_inDuration).From(0.0f, false).SetEase(m_inEase));
    m_sequence.AppendInterval(m_interval);
    // Pops in from 0 a second time instead of shrinking, so the icon ends at full scale. The
    // defaults take 0.2 + 0.3 + 0.2 = 0.7 seconds.
    m_sequence.Append(Platform::DOScale(node, 1.0f, m_outDuration).From(0.0f, false).SetEase(m_outEase));
    return m_sequence;
}

Platform::Sequence TweenLightBulbFade::Play() {
    CompletePrevious(m_sequence);
    m_sequence = Platform::Sequence::Create().SetLink(GetNode());
    // Without a renderer the sequence stays empty but is still returned, so the caller can join
    // it.
    if (auto* r = m_spriteRenderer.Get()) {
        m_sequence.Append(Platform::DOFade(r, m_alpha, m_inDuration).From(0.0f, false).SetEase(m_inEase));
        m_sequence.AppendInterval(m_interval);
        m_sequence.Append(Platform::DOFade(r, 0.0f, m_outDuration).SetEase(m_outEase));
    }
    return m_sequence;
}

Platform::Sequence TweenLightBulbLine::Play() {
    CompletePrevious(m_sequence);
    auto [bottom, top, minSize, maxSize, delay, duration, moveDistance, moveDuration] = m_setting.Deconstruct();
    Platform::SpriteRenderer* renderer = m_spriteRenderer.Get();
    Platform::Ref<Platform::SpriteRenderer> ref(renderer);
    Platform::Ref<Platform::Node> node(transform());
    if (renderer) {
        renderer->SetSprite(bottom);
        // Stays hidden through the delay; the start of the growth tween turns it on.
        renderer->SetEnabled(false);
    }
    // Undoes the last run, which with the defaults left y at 1.5: 0.5 from the move and 1 from the
    // swap callback.
    SetLocalPositionY(0);
    m_sequence = Platform::Sequence::Create().SetDelay(delay).SetLink(GetNode()).OnComplete([ref] {
        if (auto* r = ref.Get()) r->SetEnabled(false);
    });
    if (!renderer) return m_sequence;
    m_sequence.Append(DrawnHeight(renderer, minSize, maxSize, duration).OnStart([ref] {
        if (auto* r = ref.Get()) r->SetEnabled(true);
    }));
    m_sequence.Append(Platform::DOLocalMoveY(transform(), moveDistance, moveDuration).From(0.0f, false).SetEase(Platform::Ease::Linear));
    // The captured shared pointer keeps the top sprite alive until the swap, and the shift by 1
    // happens in the same callback, so neither shows without the other.
    m_sequence.AppendCallback([ref, node, top = top] {
        if (auto* r = ref.Get()) r->SetSprite(top);
        if (auto* n = node.Get()) {
            glm::vec3 p = n->LocalPosition();
            n->SetLocalPosition({p.x, p.y + 1.0f, p.z});
        }
    });
    m_sequence.Append(DrawnHeight(renderer, maxSize, minSize, duration));
    return m_sequence;
}

void TweenLightBulb::Initialize() {
    // Play calls this before it activates the node, so an Awake triggered by that activation
    // returns here instead of hiding the effect again.
    if (m_isInitialize) return;
    m_isInitialize = true;
    GetNode()->SetActive(false);
}

Platform::Sequence TweenLightBulb::Play() {
    Initialize();
    CompletePrevious(m_sequence);
    // Has to follow CompletePrevious, since completing the old sequence runs its OnComplete, which
    // hides the node.
    GetNode()->SetActive(true);
    Platform::Ref<Platform::Node> node(GetNode());
    m_sequence = Platform::Sequence::Create().SetLink(GetNode()).OnComplete([node] {
        if (auto* n = node.Get()) n->SetActive(false);
    });
    if (auto* icon = m_tweenIcon.Get()) m_sequence.Append(icon->Play());
    if (auto* fade = m_tweenFade.Get()) m_sequence.Join(fade->Play());
    for (const auto& line : m_tweenLines)
        if (auto* l = line.Get()) m_sequence.Join(l->Play());
    return m_sequence;
}

Platform::Task<> TweenLightBulb::PlayAsync() {
    Initialize();
    co_await TweenAddToExtensionMethods::AddTo(Play(), this);
}

}  // namespace MyProject
