#pragma once
#include "Support/TempFolder.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

#include "Platform/Cloud/CloudError.h"
#include "Platform/Core/Engine.h"
#include "Platform/Tasks/Task.h"

namespace Platform::Cloud {
inline void PrintTo(ErrorKind kind, std::ostream* os) { *os << ErrorKindName(kind); }
}  // namespace Platform::Cloud

namespace CloudTest {

// A fresh folder under the system temp directory, removed at the end.
class TempFolder : public TestSupport::TempFolder {
public:
    TempFolder() : TestSupport::TempFolder("cloud-test") {}
};

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// The local store finishes its tasks before the call returns; anything else is a fault.
template <class T>
T Done(Platform::Task<T>&& task) {
    if (!task.IsCompleted()) throw std::runtime_error("task did not complete at once");
    if constexpr (std::is_void_v<T>) task.GetResult();
    else return task.GetResult();
}

// Steps the engine's fixed frame clock until the task is over (work may run on a worker meanwhile).
template <class T>
T StepUntilDone(Platform::Engine& engine, Platform::Task<T>&& task) {
    if (!engine.RunUntil([&] { return task.IsCompleted(); }, 50'000'000)) throw std::runtime_error("task never completed");
    if constexpr (std::is_void_v<T>) task.GetResult();
    else return task.GetResult();
}

// The kind a failed task ended with; fails the test when it succeeded or failed otherwise.
template <class T>
std::optional<Platform::Cloud::ErrorKind> FailureKind(Platform::Task<T>& task) {
    if (!task.IsCompleted()) {
        ADD_FAILURE() << "task still running";
        return std::nullopt;
    }
    try {
        task.GetResult();
    } catch (const Platform::Cloud::CloudException& e) {
        return e.Kind();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "unexpected failure: " << e.what();
        return std::nullopt;
    }
    ADD_FAILURE() << "task succeeded";
    return std::nullopt;
}
template <class T>
std::optional<Platform::Cloud::ErrorKind> FailureKind(Platform::Task<T>&& task) {
    return FailureKind(task);
}

}  // namespace CloudTest
