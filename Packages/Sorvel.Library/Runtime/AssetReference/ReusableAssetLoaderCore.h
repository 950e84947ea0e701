#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/AssetReference/IAssetLoaderHandle.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskOwner.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel {

// A slot for one displayed asset that is replaced now and then: each load cancels the one in flight,
// keeps the previous asset until the new one has arrived and then releases it. Disposing the slot,
// destroying it, or the firing of a token it loaded with releases whatever it holds.
template <class T>
class ReusableAssetLoaderCore final : public IDisposable {
public:
    using Handle = std::shared_ptr<IAssetLoaderHandle<T>>;
    using OnLoad = std::function<Handle(const std::string& path, Platform::CancellationToken token)>;

    explicit ReusableAssetLoaderCore(OnLoad onLoad) : m_state(std::make_shared<State>()) { m_state->m_onLoad = std::move(onLoad); }
    ~ReusableAssetLoaderCore() override { DisposeState(*m_state); }
    ReusableAssetLoaderCore(const ReusableAssetLoaderCore&) = delete;
    ReusableAssetLoaderCore& operator=(const ReusableAssetLoaderCore&) = delete;

    // Bound to the owner's destruction; a gone owner ends the task as cancelled and loads nothing.
    Platform::Task<std::shared_ptr<T>> LoadAsync(TaskOwner owner, std::string path) { return LoadWithOwner(m_state, owner, std::move(path)); }
    // A call that a newer call or Dispose overtakes ends as cancelled; the newest load's arrival
    // releases every handle held before it, once each.
    Platform::Task<std::shared_ptr<T>> LoadAsync(std::string path, Platform::CancellationToken token) {
        return Load(m_state, std::move(path), std::move(token));
    }

    void Dispose() override { DisposeState(*m_state); }

    // Inspection: the handle of the latest load, and the handles waiting to be released.
    const Handle& HeldHandle() const { return m_state->m_handle; }
    size_t RetiredHandleCount() const { return m_state->m_retired.size(); }
    bool IsLoading() const { return m_state->m_cancellationTokenSource.has_value(); }

private:
    // Kept apart so that loads in flight and token callbacks outlive neither more nor less than needed.
    struct State {
        OnLoad m_onLoad;
        Handle m_handle;
        std::vector<Handle> m_retired;  // held before the newest load; released when it arrives
        std::optional<Platform::CancellationTokenSource> m_cancellationTokenSource;
        uint64_t m_generation = 0;
        std::vector<Platform::CancellationToken> m_registeredTokens;
    };

    static void DisposeState(State& s) {
        ++s.m_generation;
        Handle handle = std::exchange(s.m_handle, nullptr);
        std::vector<Handle> retired = std::move(s.m_retired);
        s.m_retired.clear();
        std::optional<Platform::CancellationTokenSource> cts = std::exchange(s.m_cancellationTokenSource, std::nullopt);
        if (handle) handle->Dispose();
        for (auto& h : retired)
            if (h) h->Dispose();
        if (cts) cts->Cancel();
    }

    static void RegisterDispose(const std::shared_ptr<State>& s, const Platform::CancellationToken& token) {
        if (!token.CanBeCanceled()) return;
        // One registration per token: a widget reloading for the same owner must not pile them up.
        for (const auto& t : s->m_registeredTokens)
            if (t == token) return;
        s->m_registeredTokens.push_back(token);
        std::weak_ptr<State> weak = s;
        token.Register([weak] {
            if (auto alive = weak.lock()) DisposeState(*alive);
        });
    }

    static Platform::Task<std::shared_ptr<T>> LoadWithOwner(std::shared_ptr<State> s, TaskOwner owner, std::string path) {
        Platform::CancellationToken token = owner.RequireDestroyToken();
        auto load = Load(std::move(s), std::move(path), std::move(token));
        co_return co_await load;
    }

    static Platform::Task<std::shared_ptr<T>> Load(std::shared_ptr<State> s, std::string path, Platform::CancellationToken token) {
        RegisterDispose(s, token);
        const uint64_t generation = ++s->m_generation;
        if (auto previous = std::exchange(s->m_cancellationTokenSource, std::nullopt)) previous->Cancel();
        if (generation != s->m_generation || token.IsCancellationRequested()) throw Platform::OperationCanceledException();

        Platform::CancellationTokenSource cts = Platform::CancellationTokenSource::CreateLinkedTokenSource({token});
        s->m_cancellationTokenSource = cts;
        if (s->m_handle) s->m_retired.push_back(std::exchange(s->m_handle, nullptr));

        Handle handle;
        try {
            handle = s->m_onLoad(path, cts.Token());
        } catch (...) {
            if (generation == s->m_generation) s->m_cancellationTokenSource.reset();
            throw;
        }
        s->m_handle = handle;

        std::shared_ptr<T> result;
        try {
            Platform::Task<std::shared_ptr<T>> arrived = handle ? handle->Task() : Platform::Tasks::FromResult<std::shared_ptr<T>>(nullptr);
            result = co_await arrived;
        } catch (...) {
            // The handles held before stay until a later load arrives or the slot is disposed.
            if (generation == s->m_generation) s->m_cancellationTokenSource.reset();
            throw;
        }
        // Overtaken meanwhile: the newer call (or Dispose) owns the release of every older handle.
        if (generation != s->m_generation) throw Platform::OperationCanceledException();

        std::vector<Handle> retired = std::move(s->m_retired);
        s->m_retired.clear();
        s->m_cancellationTokenSource.reset();
        for (auto& h : retired)
            if (h) h->Dispose();
        co_return result;
    }

    std::shared_ptr<State> m_state;
};

}  // namespace Sorvel
