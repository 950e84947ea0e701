/*
 * Maps a pattern id to the path of its screen template, with a static table to find rows by id.
 * The path is derived from the file name by Import and kept without the suffix. Code that opens or
 * checks the file has to append TEMPLATE_EXTENSION again, as the playable check of the work menu
 * does.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTemplatePath.h"

namespace MyProject {

// The screen template a pattern id stands for.
class WorkPatternMaster final : public IHasTemplatePath {
public:
    // The suffix template files carry.
    static constexpr const char* TEMPLATE_EXTENSION = ".template.json";

    WorkPatternMaster(std::string workPatternId, std::string templateFileName);

    const std::string& WorkPatternId() const { return a; }
    const std::string& TemplateFileName() const { return b; }
    const std::string& TemplatePath() const override { return a1; }

    std::string ToString() const;
    static std::vector<WorkPatternMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkPatternMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The derived path is listed along with the two table values, so visitors see it too.
        v("a", s.a), v("b", s.b), v("a1", s.a1);
    }

    std::string a, b;
    std::string a1;
};

// "Master/work_pattern", keyed by pattern id.
class WorkPatternMasterTable final {
public:
    WorkPatternMasterTable() = delete;
    static const std::vector<WorkPatternMaster>& All();
    static const std::vector<std::string>& WorkPatternIds();
    static const WorkPatternMaster* FindByWorkPatternId(const std::string& workPatternId);
    // This name and the next forward to the plain lookup, so all three answer alike for an unknown
    // id.
    static const WorkPatternMaster* FindByWorkPatternIdCanBeNull(const std::string& workPatternId) { return FindByWorkPatternId(workPatternId); }
    static const WorkPatternMaster* FindByWorkPatternIdWithAssert(const std::string& workPatternId) { return FindByWorkPatternId(workPatternId); }
    static std::vector<const WorkPatternMaster*> FindAllByWorkPatternId(std::span<const std::string> workPatternIds);
};

}  // namespace MyProject
