#pragma once
#include <cstdlib>
#include <filesystem>

namespace TestSupport {

// Where a screenshot test writes its pictures: the folder the variable names (to keep them), else
// the test process's own data folder, which goes with the process.
inline std::filesystem::path ShotFolder(const char* variable) {
    std::filesystem::path folder;
    if (const char* dir = std::getenv(variable)) {
        folder = dir;
    } else if (const char* data = std::getenv("MYPROJECT_DATA_DIR")) {
        folder = std::filesystem::path(data) / "shots";
    } else {
        folder = std::filesystem::current_path() / "shots";
    }
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace TestSupport
