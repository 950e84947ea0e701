#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include "Platform/Tasks/CancellationToken.h"

namespace Platform {

enum class PlayerLoopTiming { Update, LateUpdate, FixedUpdate };

// A suspended wait polled by the scheduler at its loop step. It lives in the waiting coroutine's frame.
struct WaitNode {
    virtual ~WaitNode() = default;
    // True when the wait is over; called once per pass at its timing.
    virtual bool Poll() = 0;
    std::coroutine_handle<> handle;
    CancellationToken token;
    bool canceled = false;
};

// Resumes waits from the frame loop, and work posted from other threads, on the main thread.
class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();

    void Add(PlayerLoopTiming timing, WaitNode* node);
    // Polls the waits of one loop step; those that are over (or canceled) resume.
    void Run(PlayerLoopTiming timing);
    // Thread-safe: runs fn on the main thread at the next pass.
    void Post(std::function<void()> fn);
    // Resumes every pending wait as canceled (shutdown); returns how many were resumed.
    int CancelAll();
    size_t PendingCount() const;

    // Runs fn on a worker thread.
    void RunOnWorker(std::function<void()> fn);
    // Lets the worker threads finish their queue and joins them (shutdown).
    void StopWorkers();

    // The thread that made the scheduler: the one the frame loop runs on.
    bool IsMainThread() const { return std::this_thread::get_id() == m_mainThread; }

    static TaskScheduler& Current();
    static TaskScheduler* CurrentOrNull();
    static void SetCurrent(TaskScheduler* s);

private:
    void DrainPosted();
    std::vector<WaitNode*> m_waits[3];
    std::mutex m_postMutex;
    std::vector<std::function<void()>> m_posted;
    struct Workers;
    std::unique_ptr<Workers> m_workers;
    std::mutex m_workersMutex;
    std::thread::id m_mainThread = std::this_thread::get_id();
};

}  // namespace Platform
