/*
 * Answers questions about the machine, the operating system, disk space and memory from system
 * files and C library calls. Facts that stay fixed while the program runs sit in function-local
 * statics, filled on first use and then returned by reference. Free space and memory figures are
 * read afresh on each call. Failed reads end in a fallback text, a zero, an empty optional or, for
 * FreeSpace, the largest value, so callers get an answer without an exception being raised here on
 * purpose.
 */
#include "Platform/Device/SystemInfo.h"

#include <malloc.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <sstream>
#include "Platform/Core/Log.h"

#ifndef MYPROJECT_VERSION
#define MYPROJECT_VERSION "1.0.0"
#endif

namespace Platform::SystemInfo {
namespace {

std::string Trim(std::string s) {
    const char* space = " \t\r\n";
    size_t b = s.find_first_not_of(space);
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(space);
    return s.substr(b, e - b + 1);
}

// A missing file, an unreadable one and a blank first line all come back empty, so callers need
// one test for their fallback.
std::string ReadLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    return Trim(line);
}

// PRETTY_NAME of os-release, without its quotes.
std::string DistributionName() {
    // The second path is tried only when the first is missing or has no PRETTY_NAME line.
    for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
            std::string v = Trim(line.substr(12));
            // Quotes go only as a matching pair; the size check keeps a lone quote from counting
            // as both ends.
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
            return v;
        }
    }
    return {};
}

struct Uname {
    std::string sysname, release, machine;
    Uname() {
        utsname u{};
        if (uname(&u) == 0) {
            sysname = u.sysname;
            release = u.release;
            machine = u.machine;
        }
        // The name is thus never empty, while release and machine may be.
        if (sysname.empty()) sysname = "Linux";
    }
};
const Uname& Kernel() {
    static const Uname u;
    return u;
}

const ModelAndBrand& Machine() {
    static const ModelAndBrand m = ReadModelAndBrand("/sys/class/dmi/id");
    return m;
}

}  // namespace

const std::string& AppVersion() {
    static const std::string v = MYPROJECT_VERSION;
    return v;
}

const std::string& PlatformName() {
    static const std::string p = "Linux";
    return p;
}

ModelAndBrand ReadModelAndBrand(const std::filesystem::path& dmiFolder) {
    ModelAndBrand m{ReadLine(dmiFolder / "product_name"), ReadLine(dmiFolder / "sys_vendor")};
    if (m.model.empty()) m.model = "Desktop";
    if (m.brand.empty()) m.brand = "Linux";
    return m;
}

const std::string& DeviceModel() { return Machine().model; }
const std::string& DeviceBrand() { return Machine().brand; }

const std::string& OperatingSystem() {
    // Each optional part brings its own leading space, so a missing one leaves no gap.
    static const std::string os = [] {
        const Uname& k = Kernel();
        std::string s = k.sysname;
        if (!k.release.empty()) s += " " + k.release;
        if (!k.machine.empty()) s += " " + k.machine;
        std::string distro = DistributionName();
        if (!distro.empty()) s += " (" + distro + ")";
        return s;
    }();
    return os;
}

const std::string& OperatingSystemName() { return Kernel().sysname; }
const std::string& OperatingSystemVersion() { return Kernel().release; }

int ApiLevel() { return 0; }

// f_bavail counts blocks of f_frsize bytes, with f_bsize standing in when that is zero: 1000
// blocks of 4096 give 4,096,000 bytes.
std::optional<int64_t> TryFreeSpace(const std::filesystem::path& folder) {
    struct statvfs st{};
    if (statvfs(folder.c_str(), &st) != 0) return std::nullopt;
    // f_bavail: what a non-root writer may use, as the app is.
    return static_cast<int64_t>(st.f_bavail) * static_cast<int64_t>(st.f_frsize ? st.f_frsize : st.f_bsize);
}

int64_t FreeSpace(const std::filesystem::path& folder) {
    if (auto bytes = TryFreeSpace(folder)) return *bytes;
    Log::Warning("Could not read the free space of " + folder.string());
    return std::numeric_limits<int64_t>::max();
}

namespace {

struct Statm {
    int64_t size = 0, resident = 0;
};

// Both figures must parse, even if the caller wants one. "500 120 30" with 4096-byte pages gives
// size 2,048,000 and resident 491,520; the rest is ignored.
std::optional<Statm> ParseStatm(const std::string& statm, int64_t pageSize) {
    std::istringstream in(statm);
    long long size = 0, resident = 0;
    if (!(in >> size >> resident) || size < 0 || resident < 0) return std::nullopt;
    return Statm{static_cast<int64_t>(size) * pageSize, static_cast<int64_t>(resident) * pageSize};
}

Statm ReadStatm() {
    std::ifstream in("/proc/self/statm");
    std::stringstream text;
    text << in.rdbuf();
    long page = sysconf(_SC_PAGESIZE);
    // sysconf answers -1 on failure, hence the 4096. An unopened file leaves the text empty, which
    // fails to parse and becomes zeros.
    return ParseStatm(text.str(), page > 0 ? page : 4096).value_or(Statm{});
}

}  // namespace

std::optional<int64_t> ParseStatmResident(const std::string& statm, int64_t pageSize) {
    if (auto read = ParseStatm(statm, pageSize)) return read->resident;
    return std::nullopt;
}

std::optional<int64_t> ParseStatmSize(const std::string& statm, int64_t pageSize) {
    if (auto read = ParseStatm(statm, pageSize)) return read->size;
    return std::nullopt;
}

int64_t ProcessMemoryBytes() { return ReadStatm().resident; }
int64_t ProcessReservedBytes() { return ReadStatm().size; }

HeapMemory ReadHeapMemory() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // The main arena and its peers (arena), and the blocks too large for them, mapped one by one (hblkhd).
    const struct mallinfo2 info = mallinfo2();
    // Separately mapped blocks are in neither uordblks nor arena, so hblkhd is added to both.
    return HeapMemory{static_cast<int64_t>(info.uordblks + info.hblkhd), static_cast<int64_t>(info.arena + info.hblkhd)};
#else
    return HeapMemory{};
#endif
}

}  // namespace Platform::SystemInfo
