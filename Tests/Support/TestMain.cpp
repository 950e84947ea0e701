// The main of every test program: the process gets a data folder of its own, so no test reads or
// writes the user's files and two runs of the suite at once never share one.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include "Support/TempFolder.h"

namespace {
// Each test starts on an empty data folder, as it does when the suite runs one test per process:
// what one test leaves there (a shut parental gate, a save file) never reaches the next.
class EmptyDataFolder final : public ::testing::EmptyTestEventListener {
public:
    explicit EmptyDataFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec)) std::filesystem::remove_all(entry.path(), ec);
    }

private:
    std::filesystem::path m_folder;
};
}  // namespace

int main(int argc, char** argv) {
    TestSupport::TempFolder data("myproject-test-data");
    ::setenv("MYPROJECT_DATA_DIR", data.Path().c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyDataFolder(data.Path()));
    return RUN_ALL_TESTS();
}
