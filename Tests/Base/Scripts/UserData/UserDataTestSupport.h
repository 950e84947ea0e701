#pragma once
#include "Support/TempFolder.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Tasks/Task.h"

namespace UserDataTest {

// A fresh folder under the system temp directory, removed at the end.
class TempFolder : public TestSupport::TempFolder {
public:
    TempFolder() : TestSupport::TempFolder("userdata-test") {}
};

// The commit time the store gives server-time placeholders in these tests.
inline constexpr Platform::Cloud::Timestamp kServerTime{1'717'000'000, 0};

// The real local store in a temporary folder, with a fixed server clock.
struct LocalStore {
    TempFolder folder;
    std::shared_ptr<Platform::Cloud::LocalDocumentStore> store;
    Platform::Cloud::DocumentDatabase db;

    LocalStore() : store(Open(folder.Path())), db(store) {}

    static std::shared_ptr<Platform::Cloud::LocalDocumentStore> Open(const std::filesystem::path& dir) {
        Platform::Cloud::LocalDocumentStore::Settings s;
        s.dataFolder = dir;
        s.clock = [] { return kServerTime; };
        return Platform::Cloud::LocalDocumentStore::Open(s);
    }
};

// The local store completes its tasks before the call returns; anything else is a fault here.
template <class T>
T Done(Platform::Task<T>&& task) {
    if (!task.IsCompleted()) throw std::runtime_error("task did not complete at once");
    if constexpr (std::is_void_v<T>) task.GetResult();
    else return task.GetResult();
}

}  // namespace UserDataTest
