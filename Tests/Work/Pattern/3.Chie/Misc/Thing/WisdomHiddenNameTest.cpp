// The hidden name work: the pairs the catalogue gives, the row ids and script of each task id (task ids
// outside 1 to 50 refused) and the other card beside a pair.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomHiddenName1/WisdomHiddenName1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomHiddenName1/WisdomHiddenNameMasterTable.h"

namespace MyProject {
namespace {

using WisdomHiddenName1::WisdomHiddenName1Controller;
using WisdomHiddenName1::WisdomHiddenNameMasterTable;

// Both ends are included: Range(6, 10) gives 6, 7, 8, 9, 10. A from greater than to gives an empty
// list.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

// Checks every pair against the rules the catalogue must keep, so a changed sprite name or group
// that breaks one is reported with both names.
TEST(WisdomHiddenName, TheCatalogueGivesTwentyPairsOfOneShownGroupEachShortestFirst) {
    const auto& pairs = WisdomHiddenNameMasterTable::All();
    // The task ids tested below draw row ids up to 20, so fewer pairs would leave some rows
    // without one.
    ASSERT_GE(pairs.size(), 20u);
    std::set<std::string> shownGroups;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const CommonSpriteMaster& shown = *pairs[i].target;
        const CommonSpriteMaster& hidden = *pairs[i].correct;
        const std::string where = shown.Name() + " / " + hidden.Name();
        // The hidden name must occur inside the shown name as a run of text, which is what makes
        // it hidden there.
        EXPECT_NE(shown.Name().find(hidden.Name()), std::string::npos) << where;
        // Strictly shorter, so a name can never count as hidden in itself or in another of the
        // same length.
        EXPECT_LT(hidden.NameCharacters().size(), shown.NameCharacters().size()) << where;
        EXPECT_NE(shown.CommonSpriteGroupId(), hidden.CommonSpriteGroupId()) << where << ": a name of its own group";
        EXPECT_FALSE(hidden.IsIndependent()) << where;
        // insert reports false for a group already in the set, which makes a second pair of the
        // same shown group fail.
        EXPECT_TRUE(shownGroups.insert(shown.CommonSpriteGroupId()).second) << where << ": a second pair of one shown group";
        // Two particular pairs, by sprite id, that must stay out of the catalogue.
        for (auto [target, correct] : {std::pair{"145", "3"}, std::pair{"129", "3"}})
            EXPECT_FALSE(shown.CommonSpriteId() == target && hidden.CommonSpriteId() == correct) << where;
        // Each shown name is compared with the one before it; equal lengths may follow each other,
        // a shorter one may not.
        if (i > 0) {
            EXPECT_LE(pairs[i - 1].target->NameCharacters().size(), shown.NameCharacters().size()) << where;
        }
    }
}

TEST(WisdomHiddenName, EachTaskIdDrawsItsListInItsScriptAndOthersAreRefused) {
    struct Case {
        int taskId;
        std::vector<int> rowIds;
        bool katakana;
    };
    // The cases take both ends of the id range and of several lists. In the ids tested, 25 more
    // means the same rows in katakana: 20 and 45 both draw rows 16 to 20, and 25 and 50 both draw
    // all twenty.
    const Case cases[]{{1, Range(1, 5), false},   {5, Range(1, 5), false},    {6, Range(6, 10), false}, {20, Range(16, 20), false},
                       {25, Range(1, 20), false}, {26, Range(1, 5), true},    {45, Range(16, 20), true}, {50, Range(1, 20), true}};
    for (const Case& c : cases) {
        EXPECT_EQ(WisdomHiddenName1Controller::RowIds(c.taskId), c.rowIds) << c.taskId;
        EXPECT_EQ(WisdomHiddenName1Controller::IsKatakana(c.taskId), c.katakana) << c.taskId;
    }
    // The first id below the range, the first above it and a negative one.
    for (int taskId : {0, 51, -3}) EXPECT_THROW(WisdomHiddenName1Controller::RowIds(taskId), Platform::InvalidOperationException) << taskId;
}

// Category and group are strict rules for the other card, while equal length is demanded only
// where the catalogue can supply it.
TEST(WisdomHiddenName, TheOtherCardIsOfTheHiddenCategoryAnotherGroupAndItsLengthWhenOneIs) {
    for (const auto& pair : WisdomHiddenNameMasterTable::All()) {
        const CommonSpriteMaster& hidden = *pair.correct;
        // Becomes true when some sprite of another group and the same category has a name as long
        // as the hidden one. It is worked out here from the whole sprite table, apart from
        // OtherCard, so the two can be compared.
        bool sameLength = false;
        for (const CommonSpriteMaster& p : CommonSpriteMasterTable::All())
            sameLength |= p.CommonSpriteGroupId() != hidden.CommonSpriteGroupId() && p.SpriteCategoryId() == hidden.SpriteCategoryId() &&
                          p.NameCharacters().size() == hidden.NameCharacters().size();
        // Several draws for each pair, since one result would say little about a pick that may
        // vary from call to call.
        for (int draw = 0; draw < 5; ++draw) {
            const CommonSpriteMaster* other = WisdomHiddenName1Controller::OtherCard(pair);
            // Asserted because the checks below read through the pointer.
            ASSERT_NE(other, nullptr) << hidden.Name();
            EXPECT_EQ(other->SpriteCategoryId(), hidden.SpriteCategoryId()) << hidden.Name();
            EXPECT_NE(other->CommonSpriteGroupId(), hidden.CommonSpriteGroupId()) << hidden.Name();
            // Without a candidate of equal length, any length is accepted.
            if (sameLength) {
                EXPECT_EQ(other->NameCharacters().size(), hidden.NameCharacters().size()) << hidden.Name() << " / " << other->Name();
            }
        }
    }
}

}  // namespace
}  // namespace MyProject
