/*
 * Maps a pack name to a bundle file under one configurable root folder, reports whether that file
 * exists, and loads it asynchronously. Names pass the check in BundleFileOf before the disk is
 * touched.
 */
#include "Platform/Resources/AssetPacks.h"

#include <filesystem>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Resources/AssetBundle.h"
#include "Platform/Resources/ResourceErrors.h"
#include "Platform/Resources/SafePath.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

// The default is computed on first use, not at program start. The reference is writable and has no
// lock, so changing the root while another thread reads it is a data race.
std::string& RootFolder() {
    static std::string root = AssetPacks::DefaultRoot();
    return root;
}

std::string BundleFileOf(std::string_view packName) {
    if (!IsSafeRelativePath(packName) || packName.find('/') != std::string_view::npos)
        throw UnsafeResourcePathException("Unsafe asset pack name '" + std::string(packName) + "': use a plain file name");
    return RootFolder() + "/" + std::string(packName);
}

}  // namespace

void AssetPacks::SetRoot(std::string folder) { RootFolder() = std::move(folder); }
const std::string& AssetPacks::Root() { return RootFolder(); }

std::string AssetPacks::DefaultRoot() { return (AppPaths::ExecutableFolder() / "AssetPacks").string(); }

bool AssetPacks::IsPackAvailable(std::string_view packName) {
    // The error_code overload makes a file system error count as "not available" instead of
    // throwing; an unsafe name still throws.
    std::error_code ec;
    return fs::is_regular_file(BundleFileOf(packName), ec);
}

std::optional<AssetPackLocation> AssetPacks::GetPackLocation(std::string_view packName) {
    if (!IsPackAvailable(packName)) return std::nullopt;
    return AssetPackLocation{RootFolder(), BundleFileOf(packName)};
}

// Both parameters are taken by value because the coroutine uses them after it suspends.
Task<std::shared_ptr<AssetBundle>> AssetPacks::RetrieveAssetBundleAsync(std::string packName, CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    // The path is fixed before the wait, so a later SetRoot does not redirect this load.
    std::string file = BundleFileOf(packName);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Log::Error("Asset pack '" + packName + "' is not available (no bundle at '" + file + "')");
        co_return nullptr;
    }
    auto bundle = co_await AssetBundle::LoadFromFileAsync(file);
    // Cancellation does not interrupt the load itself; it is noticed once the load ends, and the
    // bundle is unloaded before the exception leaves.
    if (ct.IsCancellationRequested()) {
        if (bundle) bundle->Unload(true);
        throw OperationCanceledException();
    }
    if (!bundle) Log::Error("Asset pack '" + packName + "' went away while it was being read ('" + file + "')");
    co_return bundle;
}

}  // namespace Platform
