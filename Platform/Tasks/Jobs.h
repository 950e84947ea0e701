#pragma once
#include <functional>

namespace Platform::Jobs {

// Worker jobs that are done before the call returns: the caller may hand them plain arrays of its own,
// because no job outlives the call that scheduled it. Main thread; a job must not touch nodes or
// resources, and must not schedule jobs itself.

// Runs the job on a worker and waits for it. A job that throws rethrows here.
void Run(const std::function<void()>& job);

// body(begin, end) over [0, count) in slices of at least batchSize items, on the workers and the
// calling thread together; returns when every slice is done. The first exception of a slice rethrows
// here after all slices have ended.
void ParallelFor(int count, int batchSize, const std::function<void(int begin, int end)>& body);

// Worker threads behind the jobs (at least one).
int WorkerCount();

}  // namespace Platform::Jobs
