#pragma once
// A resource folder made for one test: table files written under Master/, the built-in resources
// pointed at it while it lives.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include "Base/Scripts/Master/MasterTestSupport.h"

namespace MasterTest {

class TempMasterFolder {
public:
    TempMasterFolder() : m_root(MakeRoot()), m_scope(m_root.string()) { fs::create_directories(m_root / "Master"); }
    ~TempMasterFolder() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    TempMasterFolder(const TempMasterFolder&) = delete;
    TempMasterFolder& operator=(const TempMasterFolder&) = delete;

    void Write(const std::string& file, const std::string& bytes) const {
        std::ofstream(m_root / "Master" / file, std::ios::binary) << bytes;
        Platform::Resources::SetRoot(m_root.string());  // forget cached copies of the old file
    }
    void Remove(const std::string& file) const {
        fs::remove(m_root / "Master" / file);
        Platform::Resources::SetRoot(m_root.string());
    }

private:
    static fs::path MakeRoot() {
        std::random_device random;
        return fs::temp_directory_path() / ("master-test-" + std::to_string(random()) + std::to_string(random()));
    }
    fs::path m_root;
    RootScope m_scope;
};

}  // namespace MasterTest
