/*
 * Chooses layouts for a requested item count and grid limit, avoiding the one used last. Fits
 * tests a single row, FindAllBy collects the fitting rows, and FindAllDeepBy falls back to the
 * whole table with growing limits. The random variants pass those lists to Pick. Results are
 * pointers into the searched rows, so these rows must outlive them.
 */
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include <algorithm>
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject {

namespace {
bool Fits(const CommonLayoutMaster& layout, const CommonLayoutMasterArgs& args) {
    // The count must match exactly; a layout with spare positions is not accepted.
    if (layout.Number() != args.Number()) return false;
    // -1 switches off the limit on this side only, so columns can be free while rows stay bounded.
    if (args.MaxColumn() != -1 && layout.Column() > args.MaxColumn()) return false;
    if (args.MaxRow() != -1 && layout.Row() > args.MaxRow()) return false;
    const auto& excluded = args.ExcludeNames();
    return std::find(excluded.begin(), excluded.end(), layout.FileName()) == excluded.end();
}

const CommonLayoutMaster* Pick(const std::vector<const CommonLayoutMaster*>& candidates) {
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates, nullptr);
}
}  // namespace

std::vector<const CommonLayoutMaster*> CommonLayoutMasterTable::FindAllBy(std::span<const CommonLayoutMaster> layouts,
                                                                          const CommonLayoutMasterArgs& args, const CommonLayoutMaster* lastUsed) {
    std::vector<const CommonLayoutMaster*> out;
    // lastUsed is compared by address, so it must point into the same storage as layouts; a copy
    // of the row would not be recognised. A null lastUsed leaves nothing out.
    for (const CommonLayoutMaster& layout : layouts)
        if (&layout != lastUsed && Fits(layout, args)) out.push_back(&layout);
    if (!out.empty()) return out;
    // Reached when nothing but lastUsed can fit, so repeating a layout is preferred to answering
    // none.
    for (const CommonLayoutMaster& layout : layouts)
        if (Fits(layout, args)) out.push_back(&layout);
    return out;
}

const CommonLayoutMaster* CommonLayoutMasterTable::ElementAtRandomBy(std::span<const CommonLayoutMaster> layouts,
                                                                     const CommonLayoutMasterArgs& args, const CommonLayoutMaster* lastUsed) {
    return Pick(FindAllBy(layouts, args, lastUsed));
}

std::vector<const CommonLayoutMaster*> CommonLayoutMasterTable::FindAllDeepBy(std::span<const CommonLayoutMaster> layouts,
                                                                              const CommonLayoutMasterArgs& args,
                                                                              const CommonLayoutMaster* lastUsed) {
    std::vector<const CommonLayoutMaster*> found = FindAllBy(layouts, args, lastUsed);
    if (!found.empty()) return found;
    const std::vector<CommonLayoutMaster>& all = All();
    // Widening only helps when some layout has the count; without one it would never end.
    const bool anyOfCount = std::any_of(all.begin(), all.end(), [&](const CommonLayoutMaster& l) { return l.Number() == args.Number(); });
    if (!anyOfCount) return found;
    CommonLayoutMasterArgs widened = args;
    // Ends because some row has the count: both limits grow until its grid fits, no excluded name
    // can block it, and FindAllBy accepts lastUsed as a last resort. For 5 items within 2x2 and
    // only a 3x2 layout, the first step tries 3x3 and finds it.
    while (found.empty()) {
        // Leaving out the fourth argument empties the excluded names.
        widened = CommonLayoutMasterArgs(widened.Number(), widened.MaxColumn() + 1, widened.MaxRow() + 1);
        found = FindAllBy(all, widened, lastUsed);
    }
    return found;
}

std::vector<const CommonLayoutMaster*> CommonLayoutMasterTable::FindAllDeepBy(const CommonLayoutMasterArgs& args,
                                                                              const CommonLayoutMaster* lastUsed) {
    return FindAllDeepBy(All(), args, lastUsed);
}

const CommonLayoutMaster* CommonLayoutMasterTable::ElementAtRandomDeepBy(std::span<const CommonLayoutMaster> layouts,
                                                                         const CommonLayoutMasterArgs& args, const CommonLayoutMaster* lastUsed) {
    return Pick(FindAllDeepBy(layouts, args, lastUsed));
}

const CommonLayoutMaster* CommonLayoutMasterTable::ElementAtRandomDeepBy(const CommonLayoutMasterArgs& args, const CommonLayoutMaster* lastUsed) {
    return Pick(FindAllDeepBy(args, lastUsed));
}

}  // namespace MyProject
