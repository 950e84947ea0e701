/*
 * Joins two sources into a theme's stages: the child's record and a compressed JSON list from the
 * asset bundles. Once both loads have ended, the theme is looked up in the model, missing pieces
 * are turned into exceptions, and the file is unpacked and parsed. The overload taking a theme
 * only passes on its id.
 */
#include "Base/Scripts/System/Data/PlayerDataStageListExtensionMethods.h"

#include <exception>
#include <optional>

#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/Data/JsonThemeWorkData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject::PlayerDataExtensionMethods {

namespace {
// Gives the asset's reference back on every path: the bytes are read once and not kept.
struct HandleRelease {
    AssetLoader::Handle<Platform::TextAsset> handle;
    ~HandleRelease() {
        if (handle) handle->Dispose();
    }
};
}  // namespace

// The id goes in unchanged: "abc" gives TextAsset/theme_work_data/abc.json.
std::string ThemeWorkStageListPath(const std::string& themeWorkId) { return "TextAsset/theme_work_data/" + themeWorkId + ".json"; }

Platform::Task<std::vector<std::shared_ptr<ThemeWorkStageData>>> LoadThemeWorkStageDatas(std::shared_ptr<PlayerData> self,
                                                                                        const Platform::Component* owner, std::string themeWorkId) {
    if (!self) throw Platform::ArgumentNullException("self");
    const std::string path = ThemeWorkStageListPath(themeWorkId);
    // Both loads start before anything is awaited, so they run together.
    Platform::Task<std::shared_ptr<IThemeWorkRecord>> recordLoad = self->LoadThemeWorkRecordWithLog(owner, themeWorkId);
    // Held by a local of the coroutine, so the reference lasts until the bytes have been unpacked
    // below and is given back even when a check or the parsing throws.
    HandleRelease asset{AssetLoader::LoadFromAssetBundleAsync<Platform::TextAsset>(owner, path, true)};
    Platform::Task<std::shared_ptr<Platform::TextAsset>> assetLoad = asset.handle->Task();

    // Both are awaited to their end; then the first failure wins.
    std::exception_ptr failure;
    std::shared_ptr<IThemeWorkRecord> record;
    std::shared_ptr<Platform::TextAsset> file;
    try {
        record = co_await recordLoad;
    } catch (...) {
        // Kept instead of thrown at once, because leaving here would dispose the asset's handle
        // while its load may still be running.
        failure = std::current_exception();
    }
    try {
        file = co_await assetLoad;
    } catch (...) {
        // If both loads fail, the record's error is the one reported and this one is dropped.
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);

    const ThemeWorkData* theme = nullptr;
    for (const ThemeWorkData* candidate : self->ThemeWorkDatas()) {
        if (candidate->ThemeWorkId() == themeWorkId) {
            theme = candidate;
            break;
        }
    }
    // The checks follow a fixed order, so an id unknown to the child is reported as such even when
    // its file is missing too. From here on all three pointers can be used without a test.
    if (!theme) throw Platform::KeyNotFoundException("the child has no theme work \"" + themeWorkId + "\"");
    if (!file) throw Platform::InvalidOperationException("the stage list " + path + " is not in the asset bundles");
    if (!record) throw Platform::InvalidOperationException("no record of the theme work " + themeWorkId);

    const JsonThemeWorkData data = JsonThemeWorkData::FromJson(Sorvel::GZipCompressor::Decompress(file->bytes(), path), path);
    std::vector<std::shared_ptr<ThemeWorkStageData>> stages;
    stages.reserve(data.StageDatas().size());
    // Stage numbers start at 1 while the entries start at 0: three entries become stages 1, 2 and
    // 3. An empty list gives an empty result, not an error.
    for (size_t k = 0; k < data.StageDatas().size(); ++k)
        stages.push_back(std::make_shared<ThemeWorkStageData>(*self, *theme, static_cast<int>(k + 1), data.StageDatas()[k], record));
    co_return stages;
}

Platform::Task<std::vector<std::shared_ptr<ThemeWorkStageData>>> LoadThemeWorkStageDatas(std::shared_ptr<PlayerData> self,
                                                                                        const Platform::Component* owner,
                                                                                        const ThemeWorkData& themeWorkData) {
    // The id is copied into the other overload's parameter during this call, so themeWorkData need
    // not live until the task ends.
    return LoadThemeWorkStageDatas(std::move(self), owner, themeWorkData.ThemeWorkId());
}

}  // namespace MyProject::PlayerDataExtensionMethods
