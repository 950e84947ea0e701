#pragma once
#include <filesystem>
#include <optional>
#include <system_error>

namespace Platform::PrivateFiles {

// The data folder holds a family's records: every folder the app makes there is its owner's alone (0700),
// every file readable by its owner only (0600).

// Creates the folder and its missing parents with owner-only access; the error of the first step that failed.
std::error_code CreateFolders(const std::filesystem::path& folder);
// Makes the file, empty and owner-only from the start, when it is missing; the system's reason when it cannot
// be made. Callers that hand a new file to a library learn the true cause this way: SQLite, refused a new
// file in a read-only folder, reports the "No such file or directory" of its read-only retry instead.
std::error_code CreateEmptyFile(const std::filesystem::path& file);
// Narrows one of the app's own files, left wider by an earlier build or a copy, to at most owner read and
// write (a file made read-only stays so). Links are not followed.
void MakeOwnerOnly(const std::filesystem::path& file);
void MakeOwnerOnly(int fd);
// Narrows a folder of the app's own and everything in it that an earlier build left wider: folders to
// 0700, files to 0600. Links are not followed. Quietly skips what it cannot change. Never for a folder the
// user named: the files beside the app's own there are not the app's to change.
void NarrowTree(const std::filesystem::path& folder);
// The folder's mode when it lets more than its owner in (group or others, setgid, sticky), else none.
std::optional<std::filesystem::perms> WiderThanOwnerOnly(const std::filesystem::path& folder);

}  // namespace Platform::PrivateFiles
