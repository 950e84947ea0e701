/*
 * Drives suspended coroutines from the frame loop and carries work between threads. Waits sit in
 * one list per loop step, and Run polls that list and resumes those that are over. Functions
 * posted from other threads queue under a mutex and run at the start of the Update step, before
 * its waits. The atomic current-scheduler pointer lets task endings on worker threads find their
 * way back to the main thread.
 */
#include "Platform/Tasks/TaskScheduler.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/Tasks/WorkerPool.h"
#include "Platform/Tasks/Task.h"

namespace Platform {

namespace {
std::atomic<TaskScheduler*> g_current{nullptr};  // read by worker threads too
TaskFailures::Handler g_handler = nullptr;
bool g_propagateCancellation = false;

void DefaultHandler(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Write(LogType::Exception, std::string("Unhandled task failure: ") + ex.what());
    } catch (...) {
        Log::Write(LogType::Exception, "Unhandled task failure of unknown kind");
    }
}
}  // namespace

namespace TaskFailures {
void Report(std::exception_ptr e) {
    if (!g_propagateCancellation && detail::IsCancellation(e)) return;
    (g_handler ? g_handler : DefaultHandler)(e);
}
// Null stands for the default handler, so passing back a returned null restores it.
Handler SetHandler(Handler h) { return std::exchange(g_handler, h); }
void SetPropagateCancellation(bool on) { g_propagateCancellation = on; }
}  // namespace TaskFailures

// The scheduler's own pool; going away finishes the queued jobs first.
struct TaskScheduler::Workers : WorkerPool {
    using WorkerPool::WorkerPool;
};

TaskScheduler::TaskScheduler() = default;

TaskScheduler::~TaskScheduler() {
    StopWorkers();  // finish worker jobs before the queues go
    TaskScheduler* self = this;
    // Clears the global only if it still points here; a scheduler made current since then stays.
    g_current.compare_exchange_strong(self, nullptr);
}

void TaskScheduler::StopWorkers() {
    std::unique_ptr<Workers> workers;
    {
        std::lock_guard lock(m_workersMutex);
        workers = std::move(m_workers);
    }
    // Joined outside the lock, because a job still in the queue may call RunOnWorker, which takes
    // the same mutex.
    workers.reset();
}

void TaskScheduler::Add(PlayerLoopTiming timing, WaitNode* node) { m_waits[static_cast<int>(timing)].push_back(node); }

void TaskScheduler::Run(PlayerLoopTiming timing) {
    if (timing == PlayerLoopTiming::Update) DrainPosted();
    auto& list = m_waits[static_cast<int>(timing)];
    // The list is emptied before the loop, so waits added by resumed coroutines are first polled
    // on the next pass and cannot disturb the iteration.
    auto current = std::move(list);
    list.clear();
    for (WaitNode* n : current) {
        // Checked before Poll, so a wait that is both over and canceled ends as canceled. The node
        // lives in the coroutine's frame and may be gone after resume, so it must not be touched
        // afterwards.
        if (n->token.IsCancellationRequested()) {
            n->canceled = true;
            n->handle.resume();
        } else if (n->Poll()) {
            n->handle.resume();
        } else {
            list.push_back(n);
        }
    }
}

void TaskScheduler::Post(std::function<void()> fn) {
    std::lock_guard lock(m_postMutex);
    m_posted.push_back(std::move(fn));
}

void TaskScheduler::DrainPosted() {
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard lock(m_postMutex);
        // Swapped under the lock but run outside it: a posted function may call Post itself, and
        // its new entry waits for the next drain.
        jobs.swap(m_posted);
    }
    for (auto& j : jobs) j();
}

int TaskScheduler::CancelAll() {
    int resumed = 0;
    // Posted functions run first and do not count in the result.
    DrainPosted();
    for (auto& list : m_waits) {
        auto current = std::move(list);
        list.clear();
        for (WaitNode* n : current) {
            n->canceled = true;
            n->handle.resume();
            ++resumed;
        }
    }
    return resumed;
}

size_t TaskScheduler::PendingCount() const {
    size_t n = 0;
    for (auto& l : m_waits) n += l.size();
    return n;
}

void TaskScheduler::RunOnWorker(std::function<void()> fn) {
    // Workers hop onward from worker threads too.
    std::lock_guard guard(m_workersMutex);
    if (!m_workers) m_workers = std::make_unique<Workers>(2);
    m_workers->Post(std::move(fn));
}

TaskScheduler& TaskScheduler::Current() {
    TaskScheduler* s = g_current.load();
    if (!s) throw InvalidOperationException("No task scheduler is running (no engine).");
    return *s;
}
TaskScheduler* TaskScheduler::CurrentOrNull() { return g_current.load(); }
void TaskScheduler::SetCurrent(TaskScheduler* s) { g_current = s; }

namespace detail {
bool OffMainThread() {
    TaskScheduler* s = g_current.load();
    // Without a scheduler this is false on every thread, so a task's ending is handled in place.
    return s && !s->IsMainThread();
}
void PostToMainThread(std::function<void()> fn) {
    if (TaskScheduler* s = g_current.load()) s->Post(std::move(fn));
    else fn();
}
}  // namespace detail

}  // namespace Platform
