/*
 * Gives static access to one layout deck held by the current engine. The list, async and
 * LoadExcludeNames forms all end in the single-number Load, so every caller on an engine draws
 * from the same deck.
 */
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Platform/Core/Engine.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderUnique2.h"

namespace MyProject {

namespace {
// Held as an engine system, so the deck belongs to an engine and not to the whole process.
struct DeckSlot final : Platform::EngineSystem {
    CommonLayoutLoaderUnique2 deck;
};
}  // namespace

// Looked up again on each call, so the deck follows whichever engine is current.
CommonLayoutLoaderUnique2& CommonLayoutLoaderStatic::Loader() { return Platform::Engine::Current().GetSystem<DeckSlot>().deck; }

const CommonLayoutMaster* CommonLayoutLoaderStatic::Load(int number, const ColumnRowData& columnRowData,
                                                         const std::vector<std::string>& excludeNames) {
    return Loader().Load(CommonLayoutMasterArgs(number, columnRowData, excludeNames));
}

std::vector<const CommonLayoutMaster*> CommonLayoutLoaderStatic::Load(const std::vector<int>& numbers, const ColumnRowData& columnRowData,
                                                                      const std::vector<std::string>& excludeNames) {
    std::vector<const CommonLayoutMaster*> out;
    out.reserve(numbers.size());
    // One draw per number, in order: out[i] belongs to numbers[i], and {3, 3} draws twice.
    for (int number : numbers) out.push_back(Load(number, columnRowData, excludeNames));
    return out;
}

const CommonLayoutMaster* CommonLayoutLoaderStatic::LoadExcludeNames(int number, const ColumnRowData& columnRowData) {
    // The names to leave out come from MyProjectConst, but the draw is from the same deck as
    // Load's.
    return Load(number, columnRowData, MyProjectConst::ExcludeNames2());
}

std::vector<const CommonLayoutMaster*> CommonLayoutLoaderStatic::LoadExcludeNames(const std::vector<int>& numbers,
                                                                                  const ColumnRowData& columnRowData) {
    return Load(numbers, columnRowData, MyProjectConst::ExcludeNames2());
}

// The coroutine owns its copy of excludeNames, but columnRowData is a reference and must live
// until the body has read it. Nothing is awaited, so the draw is made in one go.
Platform::Task<const CommonLayoutMaster*> CommonLayoutLoaderStatic::LoadAsync(int number, const ColumnRowData& columnRowData,
                                                                              std::vector<std::string> excludeNames) {
    co_return Load(number, columnRowData, excludeNames);
}

Platform::Task<std::vector<const CommonLayoutMaster*>> CommonLayoutLoaderStatic::LoadAsync(std::vector<int> numbers,
                                                                                           const ColumnRowData& columnRowData,
                                                                                           std::vector<std::string> excludeNames) {
    std::vector<Platform::Task<const CommonLayoutMaster*>> loads;
    loads.reserve(numbers.size());
    // Each load gets its own copy of excludeNames, so none depends on this frame's list.
    for (int number : numbers) loads.push_back(LoadAsync(number, columnRowData, excludeNames));
    // An empty list is answered here, so WhenAll is given at least one task.
    if (loads.empty()) co_return std::vector<const CommonLayoutMaster*>{};
    // The tasks are moved out, so loads must not be used after this.
    auto all = Platform::WhenAll(std::move(loads));
    co_return co_await all;
}

}  // namespace MyProject
