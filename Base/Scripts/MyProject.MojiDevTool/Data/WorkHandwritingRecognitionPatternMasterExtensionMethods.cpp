/*
 * Turns pattern-table rows into recogniser candidates: rows are picked by character, their files
 * loaded, unpacked and parsed, and each result is joined to its row. The coroutines are layered,
 * with the load of one row at the bottom and the load for several characters at the top, and
 * WhenAll joins the parallel loads at each level. Positions tie the results to their rows, so no
 * step in between may reorder or drop elements.
 */
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternMasterExtensionMethods.h"

#include <algorithm>

#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject::DrawNumber::WorkHandwritingRecognitionPatternMasterExtensionMethods {

using MojiDevTool::JsonFeaturePoints;

Platform::Task<JsonFeaturePoints> LoadJsonFeaturePoints(const Row& row, const Platform::Component* component) {
    // Copied before the first suspension: the caller's row need not outlive the load.
    const std::string path = row.JsonPath();
    auto handle = AssetLoader::LoadFromAssetBundleAsync<Platform::TextAsset>(component, path, true);
    // Declared outside the try because it is used after the handle is disposed.
    std::shared_ptr<Platform::TextAsset> asset;
    try {
        asset = co_await handle->Task();
    } catch (...) {
        // A failed load must give its handle back too, before the error travels on to the caller.
        handle->Dispose();
        throw;
    }
    handle->Dispose();
    // Checked after Dispose, so this throw leaves no handle open. The path is also the source name
    // in the errors of FromJson.
    if (!asset) throw Platform::InvalidOperationException("the reference pattern " + path + " is not in the asset bundles");
    co_return JsonFeaturePoints::FromJson(Sorvel::GZipCompressor::Decompress(asset->bytes(), path), path);
}

Platform::Task<std::vector<JsonFeaturePoints>> LoadJsonFeaturePoints(std::span<const Row> rows, const Platform::Component* component) {
    std::vector<Platform::Task<JsonFeaturePoints>> loads;
    loads.reserve(rows.size());
    for (const Row& row : rows) loads.push_back(LoadJsonFeaturePoints(row, component));
    co_return co_await Platform::WhenAll(std::move(loads));
}

// Returns copies, so the result does not depend on the lifetime of the table behind the span.
std::vector<Row> FindAllByCharacter(std::span<const Row> rows, const std::string& character) {
    std::vector<Row> found;
    for (const Row& row : rows)
        if (row.Character() == character) found.push_back(row);
    return found;
}

// character is taken by value because the coroutine keeps its own parameters: the temporary string
// of the number overload would be gone before a suspended load resumes.
Platform::Task<std::vector<WorkHandwritingRecognitionPatternData>> CreateDatas(std::span<const Row> rows, const Platform::Component* component,
                                                                               std::string character) {
    // The copies live in the coroutine frame across the wait; the caller's span is not read again
    // after it.
    std::vector<Row> found = FindAllByCharacter(rows, character);
    std::vector<JsonFeaturePoints> points = co_await LoadJsonFeaturePoints(found, component);
    std::vector<WorkHandwritingRecognitionPatternData> datas;
    datas.reserve(found.size());
    // points[k] was loaded from found[k], so the shared index joins the right pair, and both can
    // be moved out.
    for (size_t k = 0; k < found.size(); ++k) datas.emplace_back(std::move(found[k]), std::move(points[k]));
    co_return datas;
}

// The number is looked up as its whole decimal text: 12 asks for the character "12", not for "1"
// and "2".
Platform::Task<std::vector<WorkHandwritingRecognitionPatternData>> CreateDatas(std::span<const Row> rows, const Platform::Component* component, int number) {
    return CreateDatas(rows, component, std::to_string(number));
}

Platform::Task<std::vector<WorkHandwritingRecognitionPatternData>> CreateDatas(std::span<const Row> rows, const Platform::Component* component,
                                                                               std::vector<std::string> characters) {
    // Byte order of UTF-8 is code-point order, which is all the tie between characters needs.
    std::sort(characters.begin(), characters.end());
    std::vector<Platform::Task<std::vector<WorkHandwritingRecognitionPatternData>>> loads;
    loads.reserve(characters.size());
    for (const std::string& character : characters) loads.push_back(CreateDatas(rows, component, character));
    std::vector<std::vector<WorkHandwritingRecognitionPatternData>> perCharacter = co_await Platform::WhenAll(std::move(loads));
    std::vector<WorkHandwritingRecognitionPatternData> datas;
    for (auto& list : perCharacter)
        for (auto& data : list) datas.push_back(std::move(data));
    co_return datas;
}

}  // namespace MyProject::DrawNumber::WorkHandwritingRecognitionPatternMasterExtensionMethods
