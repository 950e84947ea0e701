/*
 * Maps a key to a file under the persistent data folder and reads, writes or removes it there.
 * File and directory names alike go through Resolve, which throws before the disk is touched. The
 * typed Save and Load do the JSON conversion and exchange plain text with SaveJson and LoadJson.
 */
#include "Base/Scripts/System/KeyValueStore/LocalStore.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include "Base/Scripts/System/SaveData/AtomicFile.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Device/PrivateFiles.h"
#include "Platform/Resources/SafePath.h"

namespace MyProject {

namespace {

// Keys come from account and child ids; one must never reach outside the data folder.
std::filesystem::path Resolve(std::string_view relative, const char* what) {
    if (!Platform::IsSafeRelativePath(relative)) throw Platform::ArgumentException(std::string(what) + " is not a relative path inside the data folder: " + std::string(relative));
    return Platform::AppPaths::PersistentDataPath() / std::string(relative);
}

std::filesystem::path FileOf(std::string_view key) {
    std::filesystem::path path = Resolve(key, "key");
    // Appending keeps dots that belong to the key: "a.b" becomes "a.b.json", where
    // replace_extension would give "a.json".
    path += ".json";
    return path;
}

}  // namespace

std::string LocalStore::GetPath(std::string_view fileNameWithoutExtension) { return FileOf(fileNameWithoutExtension).string(); }

void LocalStore::SaveJson(std::string_view fileNameWithoutExtension, const std::string& json) {
    AtomicFile::Write(FileOf(fileNameWithoutExtension), json);
}

std::optional<std::string> LocalStore::LoadJson(std::string_view fileNameWithoutExtension) {
    const std::filesystem::path path = FileOf(fileNameWithoutExtension);
    // Checked first, so a missing record is nullopt while a file that exists but cannot be opened
    // throws.
    if (!std::filesystem::exists(path)) return std::nullopt;
    // A record an earlier build left readable by others.
    Platform::PrivateFiles::MakeOwnerOnly(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::filesystem::filesystem_error("open", path, std::make_error_code(std::errc::io_error));
    std::string text(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    if (in.bad()) throw std::filesystem::filesystem_error("read", path, std::make_error_code(std::errc::io_error));
    // Blank text has to stop here, because the JSON parser in Load would throw on it.
    if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return std::nullopt;
    return text;
}

void LocalStore::DeleteFile(std::string_view fileNameWithoutExtension) {
    // A missing file is no error: remove just returns false.
    std::filesystem::remove(FileOf(fileNameWithoutExtension));
}

void LocalStore::DeleteDirectory(std::string_view directoryName) {
    // No ".json" is added here, and the folder goes with everything in it.
    std::filesystem::remove_all(Resolve(directoryName, "directory"));
}

}  // namespace MyProject
