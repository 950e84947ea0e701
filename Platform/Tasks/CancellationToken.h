#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

namespace detail {
struct CancellationState;
}

// A registration on a token; Dispose removes the callback if it has not run.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> s, uint64_t id) : m_state(std::move(s)), m_id(id) {}
    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> m_state;
    uint64_t m_id = 0;
};

// Observes a cancellation source. The default token never fires.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }
    // A token that reads as already fired.
    static CancellationToken Canceled();

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return static_cast<bool>(m_state); }
    // Runs the callback once when the token fires; at once when it has fired already.
    CancellationTokenRegistration Register(std::function<void()> callback) const;
    // Throws OperationCanceledException when fired.
    void ThrowIfCancellationRequested() const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.m_state == b.m_state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : m_state(std::move(s)) {}
    std::shared_ptr<detail::CancellationState> m_state;
};

// Owner of a cancellation; copies share it.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    // Fires when any of the given tokens fires (or at once when one has).
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a, const CancellationToken& b);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(m_state); }
    bool IsCancellationRequested() const;
    // Runs the registered callbacks once, in registration order, on the calling thread.
    void Cancel();

private:
    std::shared_ptr<detail::CancellationState> m_state;
};

}  // namespace Platform
