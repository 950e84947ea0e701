/*
 * Serves the picture catalogue from one process-wide State, which holds the keyed table and a list
 * with one picture per group. Plain lookups go straight to the table; category lookups and random
 * draws work on the group list, which is built from the table when first needed. Replacing the
 * State drops both together, so they cannot disagree.
 */
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"

#include <memory>
#include <optional>
#include <unordered_set>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject {

namespace {
using Table = KeyedResourceMasterTable<CommonSpriteMaster, std::string>;

struct State {
    Table table{"common_sprite", "commonSpriteId", &CommonSpriteMaster::ParseTable, [](const CommonSpriteMaster& r) { return r.CommonSpriteId(); }};
    // Being optional separates a list not built yet from one that is built but empty.
    std::optional<std::vector<const CommonSpriteMaster*>> distinctAll;
};

// The pointer is returned by reference so that ResetForTests can swap in a fresh State.
std::unique_ptr<State>& Slot() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    return state;
}
State& Get() { return *Slot(); }
}  // namespace

const std::vector<CommonSpriteMaster>& CommonSpriteMasterTable::All() { return Get().table.All(); }
const std::vector<std::string>& CommonSpriteMasterTable::CommonSpriteIds() { return Get().table.Keys(); }
const CommonSpriteMaster* CommonSpriteMasterTable::FindByCommonSpriteId(const std::string& id) { return Get().table.FindBy(id); }
std::vector<const CommonSpriteMaster*> CommonSpriteMasterTable::FindAllByCommonSpriteId(std::span<const std::string> ids) {
    return Get().table.FindAllBy(ids);
}

const std::vector<const CommonSpriteMaster*>& CommonSpriteMasterTable::DistinctAll() {
    State& s = Get();
    if (!s.distinctAll) {
        std::vector<const CommonSpriteMaster*> out;
        std::unordered_set<std::string> groups;
        // insert reports true only for a group not seen before. Rows of groups 5, 5, 7 therefore
        // give the first and third row.
        for (const CommonSpriteMaster& row : s.table.All())
            if (groups.insert(row.CommonSpriteGroupId()).second) out.push_back(&row);
        s.distinctAll = std::move(out);
    }
    return *s.distinctAll;
}

// Only the first picture of a group is tested. If it fails the category or number check, the group
// is absent even when a later member would pass.
std::vector<const CommonSpriteMaster*> CommonSpriteMasterTable::FindAllBySpriteCategory(const CommonSpriteCategoryMaster& category, bool isOnlyUseWorkNumber) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* row : DistinctAll())
        if (row->SpriteCategoryId() == category.CommonSpriteCategoryId() && (!isOnlyUseWorkNumber || row->IsUseWorkNumber())) out.push_back(row);
    return out;
}

// The candidate list is temporary, but the pointer drawn from it refers to a table row and stays
// valid after the return.
const CommonSpriteMaster* CommonSpriteMasterTable::ElementAtRandomBySpriteCategory(const CommonSpriteCategoryMaster& category, bool isOnlyUseWorkNumber) {
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(FindAllBySpriteCategory(category, isOnlyUseWorkNumber), static_cast<const CommonSpriteMaster*>(nullptr));
}

// The list reference from DistinctAll belongs to the old State, so it must not be used after this
// call.
void CommonSpriteMasterTable::ResetForTests() { Slot() = std::make_unique<State>(); }

}  // namespace MyProject
