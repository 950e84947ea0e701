#pragma once
#include <filesystem>
#include <string_view>

namespace MyProject::AtomicFile {

// Replaces the file as a whole: the bytes go to a temporary file in the same folder, are synced to
// the disk and then renamed over the target, so a crash leaves the old file or the new one, never
// a part. Creates missing folders. Throws std::system_error (filesystem_error) on I/O failure and
// leaves no temporary file behind. Safe from any thread for different targets; callers serialise
// writes of one target.
// The file and missing folders are created for the owner only (0600, 0700).
void Write(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files of that target left by writes of processes that were killed; the running
// process's own are kept, since a write of its own may be in flight.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace MyProject::AtomicFile
