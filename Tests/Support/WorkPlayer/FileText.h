#pragma once
#include <filesystem>
#include <string>

namespace MyProject::WorkPlayerSupport {

// The file's bytes, read at once; throws naming the file when it cannot be read.
std::string ReadFileText(const std::filesystem::path& path);

}  // namespace MyProject::WorkPlayerSupport
