#pragma once
#include "Platform/Tasks/Task.h"

namespace Sorvel::detail {

// A task over one of the task library's wait awaiters, so the owner-bound waits can be stored,
// joined or forgotten like any task. The awaiter lives in the coroutine frame while it waits.
template <class Awaiter>
Platform::Task<> WaitTask(Awaiter wait) {
    co_await wait;
}

}  // namespace Sorvel::detail
