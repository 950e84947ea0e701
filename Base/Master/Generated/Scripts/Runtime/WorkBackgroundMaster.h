/*
 * Describes a background and gives access to the table of them, by name or as the default
 * selection. The name is both the key and the last part of the two resource paths, so renaming a
 * row also changes which template and preview it points to.
 */
#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTemplatePath.h"

namespace MyProject {

// A background a work is played on.
class WorkBackgroundMaster final : public IHasTemplatePath {
public:
    static constexpr const char* TEMPLATE_FOLDER = "Templates/WorkBackground/";

    WorkBackgroundMaster(std::string name, int workBackgroundId, int order, bool isUseWork);

    const std::string& Name() const { return a; }
    int WorkBackgroundId() const { return b; }
    int Order() const { return c; }
    bool IsUseWork() const { return d; }
    // Answers the IHasTemplatePath interface with the path stored by Import; it stays empty until
    // Import has run.
    const std::string& TemplatePath() const override { return a1; }
    const std::string& PreviewSpriteResourcesPath() const { return b1; }

    std::string ToString() const;
    static std::vector<WorkBackgroundMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkBackgroundMaster() = default;
    // Needs the name to be set first: "Sea" gives "Templates/WorkBackground/Sea" and
    // "work_background_preview/Sea".
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // Only the four authored fields are visited, not the derived paths.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d);
    }

    std::string a;
    int b = 0;
    int c = 0;
    bool d = false;
    std::string a1, b1;
};

// "Master/work_background", keyed by name.
class WorkBackgroundMasterTable final {
public:
    WorkBackgroundMasterTable() = delete;
    static const std::vector<WorkBackgroundMaster>& All();
    static const std::vector<std::string>& Names();
    static const WorkBackgroundMaster* FindByName(const std::string& name);
    static const WorkBackgroundMaster* FindByNameCanBeNull(const std::string& name) { return FindByName(name); }
    // The rows used when a child has chosen none, in table order.
    static const std::vector<const WorkBackgroundMaster*>& DefaultWorkBackgroundMasters();
    // Parallel to DefaultWorkBackgroundMasters, like the template paths below.
    static const std::vector<int>& DefaultWorkBackgroundIds();
    static const std::vector<std::string>& DefaultWorkBackgroundTemplatePaths();
};

}  // namespace MyProject
