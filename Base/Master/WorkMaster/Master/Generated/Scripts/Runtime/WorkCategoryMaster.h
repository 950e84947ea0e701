/*
 * Describes the categories of the search and the static table that holds them. Import computes the
 * display name, the icon path and two presence flags from the stored members, and the getters
 * return these without further work. Each category also carries a colour id, through which its
 * colour row can be found.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkCategoryColorId.h"

namespace MyProject {

// A category of the work search screens.
class WorkCategoryMaster final : public IHasWorkCategoryColorId {
public:
    // Six bool arguments follow one another, so a swapped pair compiles; check their order against
    // the getters.
    WorkCategoryMaster(std::string workCategoryId, std::string workCategory, std::string spriteName, std::string name, std::string workCategoryColorId,
                       std::string workType, bool isAll, bool isNew, bool isUpdate, bool isDevelopment, bool isEnable, bool isEnableOnRelease,
                       std::string voiceFileName);

    const std::string& WorkCategoryId() const { return a; }
    const std::string& WorkCategory() const { return b; }
    const std::string& SpriteName() const { return c; }
    const std::string& Name() const { return d; }
    // The override lets a category be passed as it is to FindByWorkCategoryColorId.
    const std::string& WorkCategoryColorId() const override { return e; }
    const std::string& WorkType() const { return f; }
    bool IsAll() const { return g; }
    bool IsNew() const { return h; }
    bool IsUpdate() const { return i; }
    // Has no effect on IsListed.
    bool IsDevelopment() const { return j; }
    // IsListed needs both this flag and the release flag: true with false gives false.
    bool IsEnable() const { return k; }
    bool IsEnableOnRelease() const { return l; }
    const std::string& VoiceFileName() const { return m; }
    // Never the raw name alone: for a blank name it holds the category text.
    const std::string& DisplayName() const { return a1; }
    // Ask HasSpriteName first, since the path is filled even when there is no sprite name.
    const std::string& SpritePath() const { return a2; }
    bool HasSpriteName() const { return a3; }
    bool HasVoiceFileName() const { return a4; }
    // Listed by the search screen.
    bool IsListed() const { return k && l; }

    std::string ToString() const;
    static std::vector<WorkCategoryMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkCategoryMaster() = default;
    void Import();
    // Lists stored and derived members together, so a visitor meets both; extend it with each new
    // member.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j),
            v("k", s.k), v("l", s.l), v("m", s.m), v("a1", s.a1), v("a2", s.a2), v("a3", s.a3), v("a4", s.a4);
    }

    std::string a, b, c, d, e, f;
    // All flags start false, so a row not yet filled is not listed.
    bool g = false, h = false, i = false, j = false, k = false, l = false;
    std::string m;
    std::string a1, a2;
    bool a3 = false, a4 = false;
};

// "Master/work_category", keyed by category id.
class WorkCategoryMasterTable final {
public:
    // Static access only; no instance can be made.
    WorkCategoryMasterTable() = delete;
    static const std::vector<WorkCategoryMaster>& All();
    static const std::vector<std::string>& WorkCategoryIds();
    static const WorkCategoryMaster* FindByWorkCategoryId(const std::string& workCategoryId);
    // Passes the id straight on, so the result is the same as from the function above.
    static const WorkCategoryMaster* FindByWorkCategoryIdCanBeNull(const std::string& workCategoryId) { return FindByWorkCategoryId(workCategoryId); }
    // Gives raw pointers, not copies of the rows.
    static std::vector<const WorkCategoryMaster*> FindAllByWorkCategoryId(std::span<const std::string> workCategoryIds);
};

namespace WorkCategoryMasterExtensionMethods {
// For each name, the id of the first row whose category equals it; a name without a row gives the
// empty text (such content breaks an invariant of the catalogue).
std::vector<std::string> WorkCategoryToWorkCategoryId(std::span<const WorkCategoryMaster> rows, std::span<const std::string> workCategories);
}  // namespace WorkCategoryMasterExtensionMethods

}  // namespace MyProject
