#pragma once
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include "Platform/Tasks/Task.h"

// Shared by the fade operations' sources only.
namespace MyProject::PlayerDataWithFadeExtensionMethods::Detail {

// Both parts run to their end (the view model stays alive until then); a failure of either then fails
// the whole, the fade's first.
template <class Keep, class T>
Platform::Task<T> AfterFadeAndLoad(std::shared_ptr<Keep> keepAlive, Platform::Task<> fade, Platform::Task<T> load) {
    std::exception_ptr failure;
    try {
        co_await fade;
    } catch (...) {
        failure = std::current_exception();
    }
    std::optional<T> result;
    try {
        result.emplace(co_await load);
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    keepAlive.reset();
    if (failure) std::rethrow_exception(failure);
    co_return std::move(*result);
}

}  // namespace MyProject::PlayerDataWithFadeExtensionMethods::Detail
