/*
 * Runs posted jobs on threads that share one locked queue, while a counter common to all pools
 * tracks each job from Post until its call in Loop returns.
 */
#include "Platform/Tasks/WorkerPool.h"
#include <atomic>
#include "Platform/Tasks/WorkerActivity.h"

namespace Platform {

namespace {
std::atomic<int> g_pendingJobs{0};
}  // namespace

int PendingWorkerJobs() { return g_pendingJobs.load(); }

WorkerPool::WorkerPool(int count) {
    for (int i = 0; i < count; ++i) m_threads.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (auto& t : m_threads) t.join();
}

void WorkerPool::Post(std::function<void()> work) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
        // Counted under the lock, before a worker can take the job, so the decrement in Loop
        // cannot come first.
        ++g_pendingJobs;
    }
    m_wake.notify_one();
}

void WorkerPool::Loop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            // An empty queue here means m_stop is set; jobs still queued are run first.
            if (m_queue.empty()) return;
            work = std::move(m_queue.front());
            m_queue.pop_front();
        }
        work();
        --g_pendingJobs;
    }
}

}  // namespace Platform
