/*
 * Holds the levels of the comprehension tests and declares the static table that finds them by id.
 * Members a to l are the level's own columns, and those from a1 on are derived by Import: two
 * resource paths, the task numbers and two forms of the name. Getters return stored values without
 * computing anything, so Import has to run before the derived ones are read.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkCategoryColorId.h"

namespace MyProject {

// One level of a comprehension test: its screen, result cells, question count and colours.
class ComprehensionTestMaster final : public IHasWorkCategoryColorId {
public:
    ComprehensionTestMaster(std::string comprehensionTestId, std::string nameOverride, MyProject::WorkType workType, int questionCount,
                            std::string workCategoryId, std::string workCategoryColorId, std::string templateName, std::string resultCellTemplateName,
                            int resultCellColumn, bool isEnable, bool canAging);

    const std::string& ComprehensionTestId() const { return a; }
    // May be blank, which makes Name fall back to a label built from the id.
    const std::string& NameOverride() const { return b; }
    // Hides the enum of the same name inside the class, hence the namespace in front of the type.
    MyProject::WorkType WorkType() const { return c; }
    int QuestionCount() const { return d; }
    const std::string& WorkCategoryId() const { return e; }
    const std::string& WorkCategoryColorId() const override { return f; }
    const std::string& TemplateName() const { return g; }
    const std::string& ResultCellTemplateName() const { return h; }
    int ResultCellColumn() const { return i; }
    bool IsEnable() const { return k; }
    bool CanAging() const { return l; }
    // The controller folder followed by the template name. An empty template name still gives the
    // bare folder path.
    const std::string& TemplatePath() const { return a1; }
    // Counts from 1 up to QuestionCount, so 5 questions give 1, 2, 3, 4, 5, and the list is empty
    // for a count of zero.
    const std::vector<int>& TaskNumbers() const { return a3; }
    const std::string& ResultCellTemplatePath() const { return a4; }
    // Made from Name and not from NameOverride, so it carries the fallback label too. Each line
    // break becomes two spaces.
    const std::string& NameWithoutNewLine() const { return a6; }
    // The override if it is not blank, otherwise "レベル " and the last character of the id.
    const std::string& Name() const { return a10; }
    // A constant for every level, not a column of the table.
    float ThumbnailScale() const { return 1; }

    std::string ToString() const;
    static std::vector<ComprehensionTestMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    ComprehensionTestMaster() = default;
    void Import();
    // Works for const and mutable rows alike, as Self is deduced from the argument.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The strings are the members' own names. a10 is visited before a6, the same order in
        // which Import derives them.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("k", s.k),
            v("l", s.l), v("a1", s.a1), v("a3", s.a3), v("a4", s.a4), v("a10", s.a10), v("a6", s.a6);
    }

    std::string a, b;
    MyProject::WorkType c = MyProject::WorkType::MOJI;
    int d = 0;
    std::string e, f, g, h;
    int i = 0;
    bool k = false, l = false;
    std::string a1;
    std::vector<int> a3;
    std::string a4, a10, a6;
};

// "Master/comprehension_test", keyed by level id.
class ComprehensionTestMasterTable final {
public:
    ComprehensionTestMasterTable() = delete;
    static const std::vector<ComprehensionTestMaster>& All();
    static const std::vector<std::string>& ComprehensionTestIds();
    static const ComprehensionTestMaster* FindByComprehensionTestId(const std::string& id);
    // Only passes the id on, so both names treat a missing level alike.
    static const ComprehensionTestMaster* FindByComprehensionTestIdCanBeNull(const std::string& id) { return FindByComprehensionTestId(id); }
    static std::vector<const ComprehensionTestMaster*> FindAllByComprehensionTestId(std::span<const std::string> ids);
};

}  // namespace MyProject
