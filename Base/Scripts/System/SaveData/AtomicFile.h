#pragma once
#include <filesystem>
#include <string_view>

namespace MyProject::AtomicFile {

// Replaces the file as a whole: the bytes go to a temporary file in the same folder, are synced to
// the disk and then renamed over the target, so a crash leaves the old file or the new one, never
// a part. Creates missing folders. Throws std::system_error (filesystem_error) on I/O failure and
// leaves no temporary file behind. Safe from any thread for different targets; callers serialise
// writes of one target.
void Write(const std::filesystem::path& path, std::string_view bytes);

}  // namespace MyProject::AtomicFile
