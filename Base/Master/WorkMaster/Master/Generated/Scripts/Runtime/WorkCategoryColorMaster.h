/*
 * Holds rows that give three colours for one colour id, and the lookup from id to row. A row
 * stores its values as given and derives nothing. Other row types name their colours by the same
 * id through IHasWorkCategoryColorId, so an item can be passed straight to the lookup.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkCategoryColorId.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// The colour set of a category family; held by the screens that need it.
class WorkCategoryColorMaster final : public IHasWorkCategoryColorId {
public:
    // The three colours share one type, so their order matters: main, header shadow, background.
    WorkCategoryColorMaster(std::string workCategoryColorId, Platform::Color color, Platform::Color headerShadowColor, Platform::Color backgroundColor)
        : a(std::move(workCategoryColorId)), b(color), c(headerShadowColor), d(backgroundColor) {}

    const std::string& WorkCategoryColorId() const override { return a; }
    Platform::Color Color() const { return b; }
    Platform::Color HeaderShadowColor() const { return c; }
    Platform::Color BackgroundColor() const { return d; }

    std::string ToString() const;
    static std::vector<WorkCategoryColorMaster> ParseTable(const std::string& text, const std::string& tableName);
    // The held asset, read from a resource path.
    static std::shared_ptr<MasterTableObject<WorkCategoryColorMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkCategoryColorMaster() = default;
    void Import() {}
    // One list for reading and writing; each new colour needs an entry here.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d);
    }

    std::string a;
    Platform::Color b, c, d;
};

using WorkCategoryColorMasterTableObject = MasterTableObject<WorkCategoryColorMaster>;

namespace WorkCategoryColorMasterExtensionMethods {
// Returns a pointer into rows, or nullptr if no id is equal, so check it before use and keep the
// rows alive.
const WorkCategoryColorMaster* FindByWorkCategoryColorId(std::span<const WorkCategoryColorMaster> rows, const std::string& workCategoryColorId);
// Takes the id from the item and leaves the search to the overload above; a WorkCategoryMaster
// fits, as it implements the interface.
inline const WorkCategoryColorMaster* FindByWorkCategoryColorId(std::span<const WorkCategoryColorMaster> rows, const IHasWorkCategoryColorId& item) {
    return FindByWorkCategoryColorId(rows, item.WorkCategoryColorId());
}
}  // namespace WorkCategoryColorMasterExtensionMethods

}  // namespace MyProject
