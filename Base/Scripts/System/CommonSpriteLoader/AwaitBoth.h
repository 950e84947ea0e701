#pragma once
#include <exception>
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A picture load and its voice load, both already started: awaits both even when the first fails, so
// neither failure is left unobserved; the first's failure wins, and the result is the first's.
template <class A, class B>
Platform::Task<A> AwaitBoth(Platform::Task<A> first, Platform::Task<B> second) {
    std::exception_ptr failure;
    A result{};
    try {
        result = co_await first;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        co_await second;
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
    co_return result;
}

}  // namespace MyProject
