#pragma once
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

// Shared body of the counted storage wrappers; included by their sources only.
namespace MyProject::CountedCall {

// Token form: holds a "Network" handle named after the member for the whole call, calls the member
// without the token, and only once it has succeeded turns a fired token into a cancellation. The
// member's failure passes through unchanged; the handle is given back on every way out.
template <class R, class Class, class Self, class... Params, class... Args>
Platform::Task<R> Run(Self self, const char* name, Platform::CancellationToken cancellationToken,
                      Platform::Task<R> (Class::*member)(Params...), Args... args) {
    auto handle = ReferenceCounters::Network().Refer(name);
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> result;
    try {
        if (!self) throw Platform::NullReferenceException();
        if constexpr (std::is_void_v<R>) {
            co_await ((*self).*member)(std::move(args)...);
            result.emplace(true);
        } else {
            result.emplace(co_await ((*self).*member)(std::move(args)...));
        }
        cancellationToken.ThrowIfCancellationRequested();
    } catch (...) {
        failure = std::current_exception();
    }
    handle->Dispose();
    if (failure) std::rethrow_exception(failure);
    if constexpr (std::is_void_v<R>)
        co_return;
    else
        co_return std::move(*result);
}

template <class TaskType>
struct CanceledTask;
template <class R>
struct CanceledTask<Platform::Task<R>> {
    static Platform::Task<R> Make() {
        if constexpr (std::is_void_v<R>)
            return Platform::Tasks::FromCanceled();
        else
            return Platform::Tasks::FromCanceled<R>();
    }
};

// Owner form: the owner's destroy token bounds the call; an owner that is missing or already
// destroyed cancels at once, before any handle is taken or the member is called.
template <class TokenForm>
auto WithOwner(const Platform::Component* component, TokenForm&& tokenForm) -> decltype(tokenForm(Platform::CancellationToken{})) {
    using TaskType = decltype(tokenForm(Platform::CancellationToken{}));
    // A missing owner would give the never-firing token, which would not bound anything.
    if (Platform::IsNull(component)) return CanceledTask<TaskType>::Make();
    auto token = Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(component);
    if (token.IsCancellationRequested()) return CanceledTask<TaskType>::Make();
    return tokenForm(std::move(token));
}

}  // namespace MyProject::CountedCall
