#pragma once
#include <memory>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"

namespace Sorvel {
class IDisposable;
}

namespace MyProject {

struct AfterPlayInSignal;
struct BeginDragSignal;

// The hand that shows a drag on the first task: once the task has played in it slides from a piece
// to its target again and again, on unscaled time, until the first drag starts; then it fades out
// for good. The hand's parent sits at the world origin, so world places serve as its local ones.
class DragTutorial final : public Platform::Component {
public:
    static constexpr float DELAY = 0.5f;
    static constexpr float MOVE_DURATION = 1.0f;
    static constexpr Platform::Ease MOVE_EASE = Platform::Ease::OutSine;
    static constexpr float INTERVAL = 0.5f;
    static constexpr float FADE_DURATION = 0.2f;
    static constexpr Platform::Ease FADE_EASE = Platform::Ease::OutSine;

    void Setup(const Platform::Component* startComponent, const Platform::Component* endComponent);
    void Setup(Platform::Node* startNode, Platform::Node* endNode);
    // Works pass whether this is the first task of the first mission.
    void Setup(bool condition, const Platform::Component* startComponent, const Platform::Component* endComponent);
    void Setup(bool condition, Platform::Node* startNode, Platform::Node* endNode);

    void Stop();
    void Stop(const BeginDragSignal&) { Stop(); }
    void AfterPlayIn(const AfterPlayInSignal&);

    bool IsPlaying() const { return m_tween.IsActive() && !m_isStopped; }

protected:
    void Awake() override { Initialize(); }
    void OnDestroy() override;

private:
    void Initialize();
    Platform::Node* HandNode() const;

    // The first picture on the node or below it when not set.
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(DragTutorial, m_spriteRenderer)

    Platform::Ref<Platform::Node> m_startNode;
    Platform::Ref<Platform::Node> m_endNode;
    bool m_isInitialize = false;
    bool m_isStopped = false;
    // The slide loop (a sequence) or the fade.
    Platform::TweenBase m_tween;
    std::shared_ptr<Sorvel::IDisposable> m_afterPlayIn;
    std::shared_ptr<Sorvel::IDisposable> m_beginDrag;
};

}  // namespace MyProject
