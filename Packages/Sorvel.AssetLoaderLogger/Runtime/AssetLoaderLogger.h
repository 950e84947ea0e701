/*
 * Passes the start, success, failure or cancellation of a load to the matching callback, if one
 * was given. The callbacks are fixed at construction and run directly within the reporting call.
 */
#pragma once
#include <functional>
#include <utility>
#include "Packages/Sorvel.AssetLoaderLogger/Runtime/AssetLoaderLoggerParameter.h"

namespace Sorvel {

// Four optional reports of one reference list's loads; an unset report is skipped.
class AssetLoaderLogger final {
public:
    using Callback = std::function<void(const AssetLoaderLoggerParameter&)>;

    // All four parameters have the same type, so the compiler does not notice swapped arguments;
    // keep the order start, success, failure, cancel.
    AssetLoaderLogger(Callback onStart, Callback onSuccess, Callback onFailure, Callback onCancel)
        : m_onStart(std::move(onStart)), m_onSuccess(std::move(onSuccess)), m_onFailure(std::move(onFailure)), m_onCancel(std::move(onCancel)) {}

    void CallOnStart(const AssetLoaderLoggerParameter& p) const { Call(m_onStart, p); }
    void CallOnSuccess(const AssetLoaderLoggerParameter& p) const { Call(m_onSuccess, p); }
    void CallOnFailure(const AssetLoaderLoggerParameter& p) const { Call(m_onFailure, p); }
    void CallOnCancel(const AssetLoaderLoggerParameter& p) const { Call(m_onCancel, p); }

private:
    static void Call(const Callback& c, const AssetLoaderLoggerParameter& p) {
        // Calling an empty std::function would throw std::bad_function_call.
        if (c) c(p);
    }
    Callback m_onStart;
    Callback m_onSuccess;
    Callback m_onFailure;
    Callback m_onCancel;
};

}  // namespace Sorvel
