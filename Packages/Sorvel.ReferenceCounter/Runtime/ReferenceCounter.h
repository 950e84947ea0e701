#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>
#include "Packages/Sorvel.ReferenceCounter/Runtime/IReferenceCounterHandle.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounterHandle.h"

namespace Sorvel {

// A named counter of outstanding references ("Network", "Transition"). Refer hands out a handle;
// disposing it gives the reference back. Watchers on OnChange hear every change of the held set.
class ReferenceCounter final {
public:
    // Watchers of a counter. Subscribing and leaving may happen on any thread; the counter itself
    // is used from the main thread.
    class ChangeEvent {
    public:
        using Handler = std::function<void(ReferenceCounter&)>;
        // Returns the id to leave with.
        uint64_t Subscribe(Handler handler);
        void Unsubscribe(uint64_t id);
        size_t Count() const;

    private:
        friend class ReferenceCounter;
        friend class ReferenceCounterHandle;
        using List = std::vector<std::pair<uint64_t, Handler>>;
        // Raises to the watchers as they are at this moment.
        void Raise(ReferenceCounter& counter) const;

        mutable std::mutex m_mutex;
        std::shared_ptr<const List> m_list;
        uint64_t m_nextId = 0;
    };

    explicit ReferenceCounter(std::string tag);
    ~ReferenceCounter();
    ReferenceCounter(const ReferenceCounter&) = delete;
    ReferenceCounter& operator=(const ReferenceCounter&) = delete;

    // Takes a reference. A watcher that throws makes Refer fail after the handle joined the list;
    // the handle then goes with the failure and gives itself back.
    [[nodiscard]] std::shared_ptr<ReferenceCounterHandle> Refer(std::string name = {});
    // Gives back every held handle, last taken first, without notifying; then notifies once when
    // callEvent is true. Does nothing on an empty counter.
    void Clear(bool callEvent = false);

    const std::string& Tag() const { return m_tag; }
    int Count() const { return static_cast<int>(m_list.size()); }
    bool IsReferenced() const { return Count() > 0; }
    bool IsNotReferenced() const { return Count() < 1; }
    // The held handles in the order they were taken.
    const std::vector<IReferenceCounterHandle*>& List() const { return m_list; }

    ChangeEvent OnChange;

private:
    friend class ReferenceCounterHandle;
    void Remove(ReferenceCounterHandle* handle);

    std::vector<IReferenceCounterHandle*> m_list;
    std::string m_tag;
};

}  // namespace Sorvel
