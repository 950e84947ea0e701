/*
 * Builds a timeline by adding tweens, gaps and callbacks to a sequence entry held by the tween
 * manager. Each builder method resolves its handle through Editable, picks a start time from the
 * entry's duration or lastInsertAt, and leaves the placing to the manager. The methods are const
 * and return a copy of the handle, so chained calls all edit the same entry. Building has to be
 * finished before the sequence starts.
 */
#include "Platform/Tween/Sequence.h"

#include <algorithm>
#include "Platform/Core/Log.h"
#include "Platform/Tween/TweenEntry.h"
#include "Platform/Tween/TweenManager.h"

namespace Platform {

namespace {
// A sequence that has started is laid out; changing it then would jump its children around.
TweenEntry* Editable(const TweenRef& ref, TweenManager** manager) {
    TweenEntry* e = TweenManager::Resolve(ref, manager);
    // A stale handle or one to a plain tween is ignored without a message, and the calling method
    // still returns its handle so the chain goes on.
    if (!e || e->kind != TweenKind::Sequence) return nullptr;
    if (e->started) {
        Log::Warning("Tween sequence: items added after it started are ignored.");
        return nullptr;
    }
    return e;
}
}  // namespace

Sequence Sequence::Create() { return Sequence(TweenManager::Get().CreateSequence()); }

Sequence Sequence::Append(const TweenBase& tween) const {
    TweenManager* m = nullptr;
    if (TweenEntry* e = Editable(m_ref, &m)) m->AddToSequence(m_ref.index, tween.Handle(), e->duration);
    return *this;
}

Sequence Sequence::Join(const TweenBase& tween) const {
    TweenManager* m = nullptr;
    if (TweenEntry* e = Editable(m_ref, &m)) m->AddToSequence(m_ref.index, tween.Handle(), e->lastInsertAt);
    return *this;
}

Sequence Sequence::Insert(float atPosition, const TweenBase& tween) const {
    TweenManager* m = nullptr;
    // Times before the start are pulled up to 0.
    if (Editable(m_ref, &m)) m->AddToSequence(m_ref.index, tween.Handle(), std::max(0.0f, atPosition));
    return *this;
}

Sequence Sequence::Prepend(const TweenBase& tween) const {
    TweenManager* m = nullptr;
    if (Editable(m_ref, &m)) m->AddToSequence(m_ref.index, tween.Handle(), 0, true);
    return *this;
}

Sequence Sequence::AppendInterval(float interval) const {
    TweenManager* m = nullptr;
    if (TweenEntry* e = Editable(m_ref, &m)) {
        // Set before the duration grows, so a following Join starts with the gap. With duration 2
        // and interval 1, Join lands at 2 and Append at 3.
        e->lastInsertAt = e->duration;
        e->duration += std::max(0.0f, interval);
    }
    return *this;
}

Sequence Sequence::PrependInterval(float interval) const {
    TweenManager* m = nullptr;
    if (TweenEntry* e = Editable(m_ref, &m)) {
        // Existing items move later first, then Join's reference point goes to the start of the
        // new gap. A negative interval counts as 0.
        m->ShiftSequence(m_ref.index, std::max(0.0f, interval));
        e->lastInsertAt = 0;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    TweenManager* m = nullptr;
    if (TweenEntry* e = Editable(m_ref, &m)) m->AddCallbackToSequence(m_ref.index, std::move(callback), e->duration);
    return *this;
}

Sequence Sequence::InsertCallback(float atPosition, std::function<void()> callback) const {
    TweenManager* m = nullptr;
    if (Editable(m_ref, &m)) m->AddCallbackToSequence(m_ref.index, std::move(callback), std::max(0.0f, atPosition));
    return *this;
}

Sequence Sequence::JoinCallback(std::function<void()> callback) const {
    TweenManager* m = nullptr;
    if (TweenEntry* e = Editable(m_ref, &m)) m->AddCallbackToSequence(m_ref.index, std::move(callback), e->lastInsertAt);
    return *this;
}

Sequence Sequence::PrependCallback(std::function<void()> callback) const {
    TweenManager* m = nullptr;
    // Unlike Prepend, this asks for no shift: the callback is placed at time 0 alongside what is
    // already there.
    if (Editable(m_ref, &m)) m->AddCallbackToSequence(m_ref.index, std::move(callback), 0);
    return *this;
}

}  // namespace Platform
