/*
 * Implements cancellation around one shared state that sources and tokens point to. Register
 * stores a callback there, Cancel sets the flag and then runs the callbacks in order, and Dispose
 * withdraws one. A linked source registers on other tokens and cancels itself when one of them
 * fires. Registrations hold the state weakly, so they do not keep it alive.
 */
#include "Platform/Tasks/CancellationToken.h"

#include <utility>
#include "Platform/Diagnostics/Exceptions.h"

namespace Platform {
namespace detail {
struct CancellationState {
    bool cancelled = false;
    bool firing = false;
    uint64_t nextId = 0;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    std::vector<CancellationTokenRegistration> links;  // our registrations on the tokens we follow

    ~CancellationState() {
        // Withdraws the callbacks left on the followed tokens, which may outlive this state and
        // would otherwise keep dead entries.
        for (auto& r : links) r.Dispose();
    }
    void Cancel() {
        if (cancelled) return;
        // Set before any callback runs, so a nested Cancel returns at once and a nested Register
        // calls its callback directly instead of growing the list during the walk.
        cancelled = true;
        // One cancellation is enough, so the other followed tokens are let go.
        for (auto& r : links) r.Dispose();
        links.clear();
        // Walked by index: a callback may dispose a later one (which then does not run); new ones run at once.
        firing = true;
        for (size_t i = 0; i < callbacks.size(); ++i) {
            // Moved out first, so a callback that disposes its own registration does not destroy
            // the function while it is running.
            std::function<void()> cb = std::move(callbacks[i].second);
            callbacks[i].second = nullptr;
            if (cb) cb();
        }
        callbacks.clear();
        firing = false;
    }
};
}  // namespace detail

void CancellationTokenRegistration::Dispose() {
    auto s = m_state.lock();
    // Dropping the state makes a second Dispose on this registration do nothing.
    m_state.reset();
    if (!s) return;
    auto& list = s->callbacks;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first != m_id) continue;
        // Erasing would shift the later entries down and make the walk skip one, so the slot is
        // emptied instead.
        if (s->firing) it->second = nullptr;  // the firing walk holds indices into the list
        else list.erase(it);
        return;
    }
}

CancellationToken CancellationToken::Canceled() {
    // One state serves all callers; Register never stores anything in a cancelled state, so
    // nothing accumulates in it.
    static const std::shared_ptr<detail::CancellationState> fired = [] {
        auto s = std::make_shared<detail::CancellationState>();
        s->cancelled = true;
        return s;
    }();
    return CancellationToken(fired);
}

bool CancellationToken::IsCancellationRequested() const { return m_state && m_state->cancelled; }

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    // A token without a state can never be cancelled, so the callback is dropped and the
    // registration is empty.
    if (!m_state) return {};
    if (m_state->cancelled) {
        // Runs inside Register, before the caller has a registration to hold.
        callback();
        return {};
    }
    uint64_t id = ++m_state->nextId;
    m_state->callbacks.emplace_back(id, std::move(callback));
    return CancellationTokenRegistration(m_state, id);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenSource::CancellationTokenSource() : m_state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& a, const CancellationToken& b) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>{a, b});
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    // The callback holds the new state weakly, so a long-lived token does not keep an abandoned
    // linked source alive.
    std::weak_ptr<detail::CancellationState> weak = source.m_state;
    for (auto& t : tokens) {
        if (source.m_state->cancelled) break;
        auto reg = t.Register([weak] {
            if (auto s = weak.lock()) s->Cancel();
        });
        // Register runs the callback at once on a token already cancelled, which cancels this
        // source and clears its links; storing the empty registration would serve no purpose.
        if (!source.m_state->cancelled) source.m_state->links.push_back(reg);
    }
    return source;
}

bool CancellationTokenSource::IsCancellationRequested() const { return m_state->cancelled; }

void CancellationTokenSource::Cancel() {
    auto keep = m_state;  // a callback may drop the last other owner
    keep->Cancel();
}

}  // namespace Platform
