#pragma once
#include <cstdint>
#include <memory>

namespace MyProject {

class IStorageChecker {
public:
    virtual ~IStorageChecker() = default;
    // Bytes free for the app.
    virtual int64_t FreeSpace() = 0;
};

// Free space of the file system that holds the app's cache folder, read on every call.
class DeviceStorageChecker final : public IStorageChecker {
public:
    int64_t FreeSpace() override;
};

// For a platform that cannot tell: the largest value, so nothing is ever refused for space.
class DefaultStorageChecker final : public IStorageChecker {
public:
    int64_t FreeSpace() override;
};

class StorageChecker final {
public:
    StorageChecker() = delete;

    static int64_t FreeSpace();
    // Truncated toward zero.
    static int64_t FreeSpaceMB();
    static int64_t FreeSpaceGB();
    static void SetStorageChecker(std::unique_ptr<IStorageChecker> checker);
};

}  // namespace MyProject
