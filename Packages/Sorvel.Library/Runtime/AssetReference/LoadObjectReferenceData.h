#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/AssetReference/IReadOnlyLoadObjectReferenceData.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Sorvel {

// One shared, reference-counted loaded object. The handle that makes the entry holds its first
// reference; later requesters wait for the load through GetAsync and count themselves once it is in.
// Always owned by a std::shared_ptr (waiters keep the entry alive while they wait).
template <class T>
class LoadObjectReferenceData final : public IReadOnlyLoadObjectReferenceData,
                                      public std::enable_shared_from_this<LoadObjectReferenceData<T>> {
public:
    using OnUnloadAction = std::function<void(const std::shared_ptr<T>&)>;

    explicit LoadObjectReferenceData(std::string path, OnUnloadAction onUnload = {})
        : m_path(std::move(path)), m_onUnload(std::move(onUnload)) {
        m_tcsList.reserve(8);
    }

    const std::string& Path() const override { return m_path; }
    int Count() const override { return m_count; }
    bool IsDone() const override { return m_isDone; }
    const std::shared_ptr<T>& Object() const { return m_object; }
    size_t WaiterCount() const { return m_tcsList.size(); }

    // The object once loaded, with one more reference for the caller; cancelled when the entry is
    // unloaded before the object arrives (no reference is taken then).
    Platform::Task<std::shared_ptr<T>> GetAsync() { return Wait(this->shared_from_this()); }

    void OnLoad(std::shared_ptr<T> object) {
        m_object = std::move(object);
        m_isDone = true;
        // One at a time from the member list: a resumed waiter may unload the entry, and the
        // waiters after it must then be cancelled rather than handed a released object.
        while (!m_tcsList.empty()) {
            Platform::TaskCompletionSource<> tcs = m_tcsList.front();
            m_tcsList.erase(m_tcsList.begin());
            tcs.TrySetResult();
        }
    }

    // True when this took the last reference (and on every later call).
    bool OnUnload() {
        --m_count;
        if (m_count > 0) return false;
        std::shared_ptr<T> object = std::move(m_object);
        m_object.reset();
        if (m_onUnload) m_onUnload(object);
        auto waiters = std::move(m_tcsList);
        m_tcsList.clear();
        for (auto& tcs : waiters) tcs.TrySetCanceled();
        return true;
    }

private:
    static Platform::Task<std::shared_ptr<T>> Wait(std::shared_ptr<LoadObjectReferenceData> self) {
        if (!self->m_isDone) {
            Platform::TaskCompletionSource<> tcs;
            self->m_tcsList.push_back(tcs);
            Platform::Task<> arrived = tcs.GetTask();
            co_await arrived;
        }
        ++self->m_count;
        co_return self->m_object;
    }

    std::string m_path;
    int m_count = 1;
    bool m_isDone = false;
    std::vector<Platform::TaskCompletionSource<>> m_tcsList;
    OnUnloadAction m_onUnload;
    std::shared_ptr<T> m_object;
};

}  // namespace Sorvel
