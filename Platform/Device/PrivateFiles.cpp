#include "Platform/Device/PrivateFiles.h"

#include <vector>

namespace Platform::PrivateFiles {

std::error_code CreateFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return {};
    // Only the levels made here are narrowed; a parent that already existed is not ours to change.
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path p = folder; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        std::filesystem::create_directory(*it, ec);
        if (ec) return ec;
        std::filesystem::permissions(*it, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    }
    if (!std::filesystem::is_directory(folder, ec)) return ec ? ec : std::make_error_code(std::errc::not_a_directory);
    return {};
}

void MakeOwnerOnly(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
}

}  // namespace Platform::PrivateFiles
