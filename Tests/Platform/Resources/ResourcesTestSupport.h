/*
 * Supplies folders, files and compressed bytes to the resource tests. RootScope steers the static
 * Resources root, while ScratchDir gives a private folder that WriteText and WriteBytes fill. A
 * test using both declares the ScratchDir first if the root is to move back before the folder is
 * deleted.
 */
#pragma once
// Shared helpers of the resource tests: fixture folders, scratch folders, the bundle tool, gzip bytes.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>
#include <gtest/gtest.h>
#include "Platform/Resources/Resources.h"

namespace ResourcesTest {

// The four parent_path calls strip the file name, Resources, Platform and Tests, so moving this
// header to another depth breaks the fixture paths.
inline std::filesystem::path RepoDir() { return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path(); }
inline std::filesystem::path FixtureDir() { return RepoDir() / "Tests" / "Fixtures" / "Resources"; }

// Points Resources at a folder for one test and back at the fixtures afterwards.
class RootScope {
public:
    explicit RootScope(const std::filesystem::path& root = FixtureDir()) { Platform::Resources::SetRoot(root.string()); }
    // Goes back to the fixtures and not to the previous root, so an outer scope with another
    // folder is not restored when an inner one ends.
    ~RootScope() { Platform::Resources::SetRoot(FixtureDir().string()); }
};

// A fresh folder removed at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name, process id and counter together keep folders apart between parallel test
        // processes and within one test.
        std::string name = std::string(info ? info->name() : "test") + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        m_path = std::filesystem::temp_directory_path() / ("myproject-res-" + name);
        // Process ids are reused, so an earlier run that was cut short may have left a folder of
        // this name.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchDir() {
        // The error_code form does not report a failed removal by throwing, which would end the
        // program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& rel) const { return m_path / rel; }

private:
    std::filesystem::path m_path;
};

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::filesystem::path& p, std::string_view text) { WriteBytes(p, std::vector<uint8_t>(text.begin(), text.end())); }

inline std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// One gzip member of data, as gzip writes it.
inline std::vector<uint8_t> GzipOf(std::string_view data) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    EXPECT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The bound must be asked for after deflateInit2, as it depends on the settings. With that
    // much room a single Z_FINISH call completes the stream, and total_out then trims the rest.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(data.size())) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Runs scripts/make-bundle.py with the arguments (each quoted); its exit status.
inline int RunBundleTool(const std::vector<std::string>& args) {
    std::string cmd = "python3 '" + (RepoDir() / "scripts" / "make-bundle.py").string() + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " > /dev/null";
    int status = std::system(cmd.c_str());
    // Gives -1 when the command did not exit normally, for example when a signal ended it.
    // Standard error is not redirected, so the tool's messages still reach the test log.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ResourcesTest
