/*
 * Keeps one tween handle that Ready parks, PlayAsync runs and awaits, and Complete jumps to its
 * end. Generation 0 marks an empty handle, in which case PlayAsync and Complete build the tween
 * themselves. Both empty the handle when they finish normally, so the next call gets a fresh
 * tween.
 */
#include "Base/Scripts/UI/TweenController/TweenControllerBase.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Tween/TweenTask.h"

namespace MyProject {

Platform::RectTransform* TweenControllerBase::RectTransform() {
    if (!m_rectTransformCache) m_rectTransformCache = GetNode()->Rect();
    return m_rectTransformCache.Get();
}

void TweenControllerBase::Ready() {
    // Ended before PlayCore runs, so the new tween is built on a node in its final state, not one
    // caught midway.
    if (m_tween.Handle().generation != 0) m_tween.Complete();
    m_tween = PlayCore();
    m_tween.Pause();
}

Platform::Task<> TweenControllerBase::PlayAsync() {
    if (m_tween.Handle().generation != 0) m_tween.Play();
    else m_tween = PlayCore();
    Platform::Node* node = GetNode();
    if (Platform::IsNull(node)) throw Platform::OperationCanceledException();
    // The component may be destroyed during the wait, so after it the code goes through this
    // reference instead of touching this directly.
    Platform::Ref<TweenControllerBase> self(this);
    Platform::Tween tween = m_tween.SetLink(node);
    co_await Platform::ToTask(tween, node->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
    // A later Ready may have replaced the tween meanwhile: forget only our own.
    if (auto* s = self.Get(); s && s->m_tween == tween) s->m_tween = Platform::Tween();
}

void TweenControllerBase::Complete() {
    if (m_tween.Handle().generation == 0) m_tween = PlayCore();
    m_tween.Complete();
    m_tween = Platform::Tween();
}

}  // namespace MyProject
