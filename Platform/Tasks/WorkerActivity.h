#pragma once

namespace Platform {

// Jobs posted to any worker pool of the process and not finished yet (queued or running); any thread.
// A frame-stepping wait uses it to tell a slow worker from something that will never happen.
int PendingWorkerJobs();

}  // namespace Platform
