/*
 * Splits work into slices, posts them to one shared worker pool and blocks the caller until the
 * last slice has finished. Both entry points keep a Group on their own stack and set its count
 * before posting, so an early finisher cannot bring it to zero too soon. Each job reports through
 * Finish; Wait then lets the caller go on and rethrow the kept exception.
 */
#include "Platform/Tasks/Jobs.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>
#include "Platform/Tasks/WorkerPool.h"

namespace Platform::Jobs {

namespace {

// One pool for the program: the jobs are short and always waited for, so no engine state rides on it.
class Pool : public WorkerPool {
public:
    // hardware_concurrency may return 0, which the clamp turns into 1; 8 gives 4.
    Pool() : WorkerPool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4)) {}
};

Pool& GetPool() {
    static Pool pool;
    return pool;
}

// Counts outstanding slices and keeps the first failure.
struct Group {
    std::mutex mutex;
    std::condition_variable done;
    int pending = 0;
    std::exception_ptr failure;

    void Finish(std::exception_ptr error) {
        std::lock_guard lock(mutex);
        if (error && !failure) failure = error;
        // Notifying under the lock keeps the waiter from returning and destroying the group while
        // notify_all still runs.
        if (--pending == 0) done.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return pending == 0; });
    }
};

}  // namespace

int WorkerCount() { return GetPool().Size(); }

void Run(const std::function<void()>& job) {
    Group group;
    group.pending = 1;
    GetPool().Post([&] {
        std::exception_ptr error;
        // An exception must not skip Finish, or Wait would never return.
        try {
            job();
        } catch (...) {
            error = std::current_exception();
        }
        group.Finish(error);
    });
    group.Wait();
    if (group.failure) std::rethrow_exception(group.failure);
}

void ParallelFor(int count, int batchSize, const std::function<void(int begin, int end)>& body) {
    if (count <= 0) return;
    const int batch = std::max(1, batchSize);
    const int maxSlices = (count + batch - 1) / batch;
    const int slices = std::min(maxSlices, WorkerCount() + 1);
    // Rounding up can leave a slice empty: 5 items in 4 slices give 2 each, so index 3 would begin
    // at 6. It skips the body but still counts down.
    const int perSlice = (count + slices - 1) / slices;
    Group group;
    group.pending = slices;
    auto runSlice = [&](int index) {
        const int begin = index * perSlice;
        const int end = std::min(count, begin + perSlice);
        std::exception_ptr error;
        try {
            if (begin < end) body(begin, end);
        } catch (...) {
            error = std::current_exception();
        }
        group.Finish(error);
    };
    for (int i = 1; i < slices; ++i) GetPool().Post([&runSlice, i] { runSlice(i); });
    runSlice(0);
    group.Wait();
    if (group.failure) std::rethrow_exception(group.failure);
}

}  // namespace Platform::Jobs
