#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// What the app may ask about the machine it runs on and about itself.
namespace SystemInfo {

// The build's version (MYPROJECT_VERSION), "1.0.0" when the build sets none.
const std::string& AppVersion();
// The engine's name for the running platform.
const std::string& PlatformName();

// Model and brand of the machine, from the firmware's DMI strings where readable.
// Read once and kept. Without DMI data: "Desktop" and "Linux".
const std::string& DeviceModel();
const std::string& DeviceBrand();
struct ModelAndBrand {
    std::string model;
    std::string brand;
};
// Reads product_name and sys_vendor from a DMI folder (normally /sys/class/dmi/id).
ModelAndBrand ReadModelAndBrand(const std::filesystem::path& dmiFolder);

// Operating system: a one-line description ("Linux 6.1.0-18-amd64 x86_64 (Debian GNU/Linux 12)"),
// its kernel name and its release.
const std::string& OperatingSystem();
const std::string& OperatingSystemName();
const std::string& OperatingSystemVersion();

// A phone OS's API level; desktops have none and answer 0.
int ApiLevel();

// Bytes free for an unprivileged writer on the file system holding the folder. A folder that cannot be
// examined answers the largest value (after a warning): an unknown amount never blocks a save.
int64_t FreeSpace(const std::filesystem::path& folder);
std::optional<int64_t> TryFreeSpace(const std::filesystem::path& folder);

// Resident memory of this process in bytes (0 when it cannot be read).
int64_t ProcessMemoryBytes();
// The address space this process has mapped, in memory or not, in bytes (0 when it cannot be read).
int64_t ProcessReservedBytes();
// The resident page count of /proc/self/statm text times the page size; nullopt when malformed.
std::optional<int64_t> ParseStatmResident(const std::string& statm, int64_t pageSize);
// Its first figure, the mapped page count, times the page size; nullopt when malformed.
std::optional<int64_t> ParseStatmSize(const std::string& statm, int64_t pageSize);

// The C library's heap: bytes handed out and not yet freed, and bytes it holds from the system for
// them (both 0 where the library cannot tell).
struct HeapMemory {
    int64_t inUse = 0;
    int64_t size = 0;
};
HeapMemory ReadHeapMemory();

}  // namespace SystemInfo

}  // namespace Platform
