/*
 * Checks two pieces of the work search screen as plain static functions, without an engine or a
 * loaded scene. Small hand-made category rows go through the function that groups them by colour
 * and pads each group to whole grid rows, and the resulting ids are compared as text. The button
 * shadow's colour is checked as a blend between two ends that follows an alpha.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Scenes/WorkSearchScene/Scripts/UI/WorkCategoryButtonCellShadow.h"
#include "Base/Scenes/WorkSearchScene/Scripts/WorkSearchScene.h"

namespace MyProject {
namespace {

// The id also fills the text arguments, so a row is told apart by its id, colour and two enable
// flags alone.
WorkCategoryMaster Row(const char* id, const char* colorId, bool isEnable, bool isEnableOnRelease) {
    return WorkCategoryMaster(id, id, "", id, colorId, "", false, false, false, false, isEnable, isEnableOnRelease, "");
}

// Null entries are the padding cells and become "-", which makes the gaps visible in the expected
// lists.
std::vector<std::string> Ids(const std::vector<const WorkCategoryMaster*>& entries) {
    std::vector<std::string> ids;
    for (const WorkCategoryMaster* e : entries) ids.push_back(e ? e->WorkCategoryId() : "-");
    return ids;
}

TEST(WorkSearchSceneList, GroupsListedRowsByColourAndStartsEachGroupOnANewRow) {
    // Colours interleave in the table; a development-only row and a disabled row are left out.
    const std::vector<WorkCategoryMaster> rows = {
        Row("a", "moji", true, true),  Row("b", "kazu", true, true),  Row("c", "moji", true, true),
        Row("d", "kazu", true, false), Row("e", "chie", false, true), Row("f", "chie", true, true),
    };
    struct Case {
        int cellsPerRow;
        std::vector<std::string> expected;
    };
    // With three cells per row, a and c need one blank, while b and f need two each. With one per
    // row no padding is needed.
    for (const Case& c : {Case{1, {"a", "c", "b", "f"}}, Case{2, {"a", "c", "b", "-", "f", "-"}},
                          Case{3, {"a", "c", "-", "b", "-", "-", "f", "-", "-"}}}) {
        EXPECT_EQ(Ids(WorkSearchScene::GetShownEntries(rows, c.cellsPerRow)), c.expected) << c.cellsPerRow << " per row";
    }
}

// The only kazu row is disabled, so b follows the padded moji row directly.
TEST(WorkSearchSceneList, AGroupWithoutAListedRowLeavesNoEmptyRow) {
    const std::vector<WorkCategoryMaster> rows = {Row("a", "moji", true, true), Row("x", "kazu", false, false), Row("b", "chie", true, true)};
    EXPECT_EQ(Ids(WorkSearchScene::GetShownEntries(rows, 2)), (std::vector<std::string>{"a", "-", "b", "-"}));
    EXPECT_TRUE(WorkSearchScene::GetShownEntries({}, 4).empty());
}

TEST(WorkCategoryButtonCellShadow, FollowsTheCellsFadeClampedToTheEnds) {
    const Platform::Color from(0.0f, 0.2f, 0.4f, 0.0f);
    const Platform::Color to(1.0f, 0.6f, 0.4f, 0.5f);
    struct Case {
        float alpha;
        Platform::Color expected;
    };
    // At 0.5 red goes from 0 to 0.5, green from 0.2 to 0.4 and alpha from 0 to 0.25; blue is equal
    // at both ends. Inputs of -1 and 3 must stop at the ends.
    for (const Case& c : {Case{-1.0f, from}, Case{0.0f, from}, Case{0.5f, Platform::Color(0.5f, 0.4f, 0.4f, 0.25f)}, Case{1.0f, to}, Case{3.0f, to}}) {
        const Platform::Color got = WorkCategoryButtonCellShadow::ColorAt(from, to, c.alpha);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6) << c.alpha;
        EXPECT_NEAR(got.g, c.expected.g, 1e-6) << c.alpha;
        EXPECT_NEAR(got.b, c.expected.b, 1e-6) << c.alpha;
        EXPECT_NEAR(got.a, c.expected.a, 1e-6) << c.alpha;
    }
}

}  // namespace
}  // namespace MyProject
