/*
 * Reports free storage through a replaceable checker kept per engine; each query asks the checker
 * again, and the device checker is used until another is set.
 */
#include "Base/Scripts/System/Device/StorageChecker.h"
#include <limits>
#include "Base/Scripts/System/Device/ApplicationPath.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/SystemInfo.h"

namespace MyProject {

namespace {

// The running engine's.
struct CheckerSlot final : Platform::EngineSystem {
    std::unique_ptr<IStorageChecker> value;
};
std::unique_ptr<IStorageChecker>& Checker() {
    std::unique_ptr<IStorageChecker>& checker = Platform::Engine::Current().GetSystem<CheckerSlot>().value;
    if (!checker) checker = std::make_unique<DeviceStorageChecker>();
    return checker;
}

}  // namespace

int64_t DeviceStorageChecker::FreeSpace() { return Platform::SystemInfo::FreeSpace(ApplicationPath::TemporaryCachePath()); }

int64_t DefaultStorageChecker::FreeSpace() { return std::numeric_limits<int64_t>::max(); }

int64_t StorageChecker::FreeSpace() { return Checker()->FreeSpace(); }

int64_t StorageChecker::FreeSpaceMB() { return FreeSpace() / 1048576; }

// Rounding down twice gives the same result as one division by 1073741824: 1610612736 bytes are
// 1536 MB, then 1 GB.
int64_t StorageChecker::FreeSpaceGB() { return FreeSpaceMB() / 1024; }

// A null checker brings the device one back, since Checker() refills an empty slot on the next
// use.
void StorageChecker::SetStorageChecker(std::unique_ptr<IStorageChecker> checker) { Checker() = std::move(checker); }

}  // namespace MyProject
