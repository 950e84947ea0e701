/*
 * Runs a hint hand on two message subscriptions: the play-in signal starts a looping slide between
 * two stored nodes, and a begin-drag signal fades the hand out. Setup only stores the nodes, so it
 * has to come before the play-in signal for that signal to show anything. One tween slot holds
 * either the slide or the fade, and the old tween is killed before it is replaced.
 */
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DragTutorial, DragTutorial);

namespace {
void Dispose(std::shared_ptr<Sorvel::IDisposable>& subscription) {
    if (subscription) subscription->Dispose();
    subscription.reset();
}
}  // namespace

Platform::Node* DragTutorial::HandNode() const {
    Platform::SpriteRenderer* hand = m_spriteRenderer.Get();
    return hand ? hand->GetNode() : nullptr;
}

void DragTutorial::Initialize() {
    // Awake, Setup and Stop all come through here, whichever runs first; the flag keeps the
    // signals from being subscribed twice.
    if (m_isInitialize) return;
    m_isInitialize = true;
    if (!m_spriteRenderer) m_spriteRenderer = Platform::Ref<Platform::SpriteRenderer>(GetNode()->GetComponentInChildren<Platform::SpriteRenderer>(true));
    if (Platform::Node* hand = HandNode()) hand->SetActive(false);
    m_afterPlayIn = Sorvel::MessageBroker::Add<AfterPlayInSignal>([this](const AfterPlayInSignal& s) { AfterPlayIn(s); });
    m_beginDrag = Sorvel::MessageBroker::Add<BeginDragSignal>([this](const BeginDragSignal& s) { Stop(s); });
}

void DragTutorial::Setup(const Platform::Component* startComponent, const Platform::Component* endComponent) {
    Setup(startComponent ? startComponent->GetNode() : nullptr, endComponent ? endComponent->GetNode() : nullptr);
}

void DragTutorial::Setup(Platform::Node* startNode, Platform::Node* endNode) {
    Initialize();
    m_startNode = Platform::Ref<Platform::Node>(startNode);
    m_endNode = Platform::Ref<Platform::Node>(endNode);
}

// When the condition is false no node is stored, so on a fresh component the play-in signal finds
// nothing to show and the hand stays hidden.
void DragTutorial::Setup(bool condition, const Platform::Component* startComponent, const Platform::Component* endComponent) {
    if (condition) Setup(startComponent, endComponent);
}

void DragTutorial::Setup(bool condition, Platform::Node* startNode, Platform::Node* endNode) {
    if (condition) Setup(startNode, endNode);
}

void DragTutorial::AfterPlayIn(const AfterPlayInSignal&) {
    Platform::Node* start = m_startNode.Get();
    Platform::Node* end = m_endNode.Get();
    Platform::SpriteRenderer* sprite = m_spriteRenderer.Get();
    // Leaving here keeps the subscription, so a later play-in can still start the hint once both
    // nodes are set.
    if (!start || !end || !sprite) return;
    Platform::Node* hand = sprite->GetNode();
    hand->SetActive(true);
    Platform::Color color = sprite->color();
    color.a = 1.0f;
    sprite->SetColor(color);
    m_tween.Kill();
    // One round is a 0.5 s wait, a 1.0 s slide and a 0.5 s rest, 2.0 s in all, repeated until the
    // tween is killed.
    m_tween = Platform::Sequence::Create()
                  .SetUpdate(true)
                  .SetLink(GetNode())
                  .SetLoops(-1, Platform::LoopType::Restart)
                  .AppendInterval(DELAY)
                  .Append(Platform::DOLocalMove(hand, end->Position(), MOVE_DURATION).From(start->Position(), true).SetEase(MOVE_EASE))
                  .AppendInterval(INTERVAL);
    // Later play-ins of the same task do not start the hint again.
    Dispose(m_afterPlayIn);
}

void DragTutorial::Stop() {
    // Stop may come before Awake. Initializing first lets the subscriptions be dropped below, and
    // a later Initialize returns at once instead of making new ones.
    Initialize();
    // The fade shares m_tween with the slide, so this flag is what makes IsPlaying false while the
    // fade runs.
    m_isStopped = true;
    m_tween.Kill();
    // Stopped before it ever showed, the hint never starts.
    Dispose(m_afterPlayIn);
    Dispose(m_beginDrag);
    Platform::SpriteRenderer* sprite = m_spriteRenderer.Get();
    if (!sprite) return;
    Platform::Ref<Platform::Node> hand(sprite->GetNode());
    m_tween = Platform::DOFade(sprite, 0.0f, FADE_DURATION).SetEase(FADE_EASE).SetUpdate(true).SetLink(GetNode()).OnComplete([hand] {
        if (Platform::Node* node = hand.Get()) node->SetActive(false);
    });
}

void DragTutorial::OnDestroy() {
    m_tween.Kill();
    Dispose(m_afterPlayIn);
    Dispose(m_beginDrag);
}

}  // namespace MyProject
