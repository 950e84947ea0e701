/*
 * Tests WorkDatas, a child's works built one per master row, together with the list filters and
 * the similar-works search. Expected lists are computed from the master table, so they follow the
 * catalogue as it grows, and a few fixed ids pin the order. Works read their progress from the
 * child when asked, so objects and sub-lists fetched before a change must show the new state
 * afterwards. SimilarWorksTest uses hand-made rows and its own lookup in place of the collection.
 */
#include "Base/Scripts/System/Data/WorkDatas.h"

#include <gtest/gtest.h>

#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDataExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;
using CollectionsTest::StoreFixture;

// Turns a list into its ids, so that a failed comparison prints names instead of addresses.
std::vector<std::string> Ids(std::span<const WorkData* const> datas) { return WorkDataExtensionMethods::GetWorkIdString(datas); }

class WorkDatasTest : public StoreFixture {};

TEST_F(WorkDatasTest, HoldsOneWorkPerTableRowInTableOrder) {
    WorkDatas works(*child);
    ASSERT_EQ(works.Count(), static_cast<int>(WorkMasterTable::All().size()));
    std::vector<std::string> expected;
    for (const WorkMaster& row : WorkMasterTable::All()) expected.push_back(row.WorkIdText());
    EXPECT_EQ(Ids(works.AllDatas()), expected);
    ASSERT_EQ(works.WorkMasters().size(), expected.size());
    // Addresses are compared: the list of masters must point to the very rows the works use, not
    // to copies.
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(works.WorkMasters()[k], &works.AllDatas()[k]->WorkMaster());
    EXPECT_EQ(&works[WorkId("number_addition_lack_1")].PlayerData(), child.get());
}

TEST_F(WorkDatasTest, ProgressIsReadFromTheChildAtEveryCall) {
    WorkDatas works(*child);
    const WorkData& hiragana = works[WorkId("select_hiragana_1")];
    // These references are taken before any progress is set and compared again below, to prove
    // that the cached lists are neither rebuilt nor moved.
    const auto& level1 = works.GetLevelDatas(1);
    const auto& moji = works.GetTypeDatas(WorkType::MOJI);
    EXPECT_TRUE(hiragana.IsNotPlayed());

    SetWorkProgress("select_hiragana_1", 3);
    EXPECT_EQ(hiragana.Progress(), 3);
    // 3 of the work's 10 missions are done, which gives 0.3.
    EXPECT_FLOAT_EQ(hiragana.ProgressAmount(), 0.3f);
    EXPECT_TRUE(hiragana.IsPlayed());
    EXPECT_FALSE(hiragana.IsNotPlayed());
    EXPECT_FALSE(hiragana.IsCompleted());
    // Each completed mission counts as one seal, while a medal needs the whole work, so there are
    // 3 seals and no medal.
    EXPECT_EQ(works.TotalSealCount(), 3);
    EXPECT_EQ(works.TotalMedalCount(), 0);
    EXPECT_EQ(works.GetTotalSealCountByWorkLevel(1), 3);
    EXPECT_EQ(works.GetTotalSealCountByWorkLevel(2), 0);
    EXPECT_EQ(works.GetTotalSealCountByWorkType(WorkType::MOJI), 3);
    EXPECT_EQ(works.GetTotalSealCountByWorkCategoryId("hiragana"), 3);
    EXPECT_EQ(works.GetTotalSealCountByWorkId(WorkId("select_hiragana_1")), 3);

    SetWorkProgress("select_hiragana_1", 10);
    SetWorkProgress("number_addition_lack_1", 4);
    // The same objects and cached lists show the new state without being rebuilt.
    EXPECT_EQ(&works.GetLevelDatas(1), &level1);
    EXPECT_EQ(&works.GetTypeDatas(WorkType::MOJI), &moji);
    EXPECT_TRUE(hiragana.IsCompleted());
    EXPECT_FLOAT_EQ(hiragana.ProgressAmount(), 1.0f);
    // 10 seals from the finished work and 4 from the other make 14, and only the finished one
    // earns a medal.
    EXPECT_EQ(works.TotalSealCount(), 14);
    EXPECT_EQ(works.TotalMedalCount(), 1);
    EXPECT_EQ(works.GetTotalSealCountByWorkLevel(1), 14);
    EXPECT_EQ(works.GetTotalMedalCountByWorkLevel(1), 1);
    // The addition work has type KAZU and stopped at 4, so its type has seals but no medal.
    EXPECT_EQ(works.GetTotalMedalCountByWorkType(WorkType::KAZU), 0);
    EXPECT_EQ(works.GetTotalSealCountByWorkType(WorkType::KAZU), 4);
}

TEST_F(WorkDatasTest, SubListsKeepTableOrderAndAreKeptOnceAsked) {
    WorkDatas works(*child);
    // The catalogue's level-1 rows in table order; the works the menus know come first.
    std::vector<std::string> level1;
    // The expected list is filtered from the table itself; the five ids checked below pin its
    // beginning, so an empty or reordered table cannot pass unnoticed.
    for (const WorkMaster& row : WorkMasterTable::All())
        if (row.WorkLevel() == 1) level1.push_back(row.WorkIdText());
    ASSERT_GE(level1.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(level1.begin(), level1.begin() + 5), (std::vector<std::string>{"number_addition_and_1", "number_addition_and_2", "number_addition_and_3",
                                                                                                  "number_addition_lack_1", "number_addition_lack_2"}));
    EXPECT_EQ(Ids(works.GetLevelDatas(1)), level1);
    // The catalogue's rows of that type, and of the category named カタカナ (id "katakana"), in table order.
    std::vector<std::string> moji, katakana;
    // Rows carry category names while the collection is asked by category id, so the expected list
    // matches the name カタカナ and the call passes "katakana".
    for (const WorkMaster& row : WorkMasterTable::All()) {
        if (row.WorkType() == WorkType::MOJI) moji.push_back(row.WorkIdText());
        for (const std::string& category : row.WorkCategories())
            if (category == "カタカナ") katakana.push_back(row.WorkIdText());
    }
    ASSERT_GE(moji.size(), 2u);
    EXPECT_EQ(moji.front(), "draw_hiragana_1");
    EXPECT_EQ(Ids(works.GetTypeDatas(WorkType::MOJI)), moji);
    EXPECT_EQ(katakana.front(), "draw_katakana_sample_1");
    EXPECT_EQ(Ids(works.GetCategoryIdDatas("katakana")), katakana);
    const auto& empty = works.GetLevelDatas(5);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(&works.GetLevelDatas(5), &empty) << "an empty level is cached like any other";
    // Totals over an empty level are zero, not an error.
    EXPECT_EQ(works.GetTotalSealCountByWorkLevel(5), 0);
    EXPECT_EQ(works.GetTotalMedalCountByWorkLevel(5), 0);
}

TEST_F(WorkDatasTest, UnknownWorkIdsGiveTheFallbacksTheScreensRelyOn) {
    WorkDatas works(*child);
    // Some progress exists, so the zeros below come from the unknown id and not from a child who
    // has played nothing.
    SetWorkProgress("select_hiragana_1", 2);
    const WorkId unknown("no_such_work");
    EXPECT_EQ(works.GetProgressByWorkId(unknown), 0);
    EXPECT_EQ(works.GetTotalSealCountByWorkId(unknown), 0);
    EXPECT_EQ(works.GetIdData(unknown), nullptr);
    // Three lookups treat an unknown id differently: GetIdData gives null, GetOrFirst gives the
    // first work of the table, and the index operator throws.
    EXPECT_EQ(&works.GetOrFirst(unknown), works.AllDatas().front());
    EXPECT_THROW(works[unknown], Platform::KeyNotFoundException);

    const WorkData* addition = works.GetIdData(WorkId("number_addition_lack_1"));
    ASSERT_NE(addition, nullptr);
    EXPECT_EQ(addition->WorkIdText(), "number_addition_lack_1");
    EXPECT_EQ(works.GetIdData(WorkId("number_addition_lack_1")), addition);
    EXPECT_EQ(&works.GetOrFirst(WorkId("number_addition_lack_1")), addition);
    EXPECT_EQ(works.GetProgressByWorkId(WorkId("select_hiragana_1")), 2);
}

TEST_F(WorkDatasTest, AWorkForwardsItsRowAndAnswersItsOwnQuestions) {
    WorkDatas works(*child);
    const WorkData& hiragana = works[WorkId("select_hiragana_1")];
    const WorkMaster& row = hiragana.WorkMaster();
    EXPECT_EQ(hiragana.WorkName(), row.WorkName());
    EXPECT_EQ(hiragana.GetName(false), row.WorkName());
    // The flag chooses between the row's normal name and the one used inside a folder.
    EXPECT_EQ(hiragana.GetName(true), row.WorkNameInFolder());
    EXPECT_EQ(hiragana.WorkSceneName(), "WorkMixScene");
    EXPECT_EQ(hiragana.ThumbnailSpriteResourcesPath(), row.ThumbnailSpriteResourcesPath());
    EXPECT_EQ(hiragana.GetWorkId(), WorkId("select_hiragana_1"));
    EXPECT_TRUE(hiragana.CanPlayVoice());
    EXPECT_EQ(hiragana.CanAging(), row.CanAging());
    // Every shipped work has a title voice and may be played automatically: a row without either.
    const WorkMaster silent(WorkId("silent"), "silent", {}, {}, "", WorkType::CHIE, 1, "", "", "", "", 1.0f, false, "", false, "WorkMixScene");
    // Built directly over a local row outside the table, so the row has to outlive the work that
    // refers to it.
    const WorkData silentWork(*child, silent);
    EXPECT_FALSE(silentWork.CanPlayVoice()) << "a work without a title voice";
    EXPECT_FALSE(silentWork.CanAging());

    EXPECT_TRUE(hiragana.ContainsWorkCategoryId("hiragana"));
    EXPECT_FALSE(hiragana.ContainsWorkCategoryId("katakana"));
    EXPECT_FALSE(hiragana.ContainsWorkCategoryId("ひらがな")) << "ids, not names";
}

TEST_F(WorkDatasTest, FiltersKeepTheOrderOfTheirInput) {
    WorkDatas works(*child);
    // Any list, here the collection in reverse.
    const std::vector<const WorkData*> reversed(works.AllDatas().rbegin(), works.AllDatas().rend());
    namespace Ext = WorkDataExtensionMethods;
    std::vector<std::string> level1, addition;
    // Walks the table backwards to match the reversed input. A filter that sorted its result into
    // table order would fail here.
    for (auto row = WorkMasterTable::All().rbegin(); row != WorkMasterTable::All().rend(); ++row) {
        if (row->WorkLevel() == 1) level1.push_back(row->WorkIdText());
        for (const std::string& category : row->WorkCategories())
            if (category == "たしざん") addition.push_back(row->WorkIdText());
    }
    ASSERT_GE(addition.size(), 4u);
    // In a reversed list the first table row comes last, hence the check on back() and not on
    // front().
    EXPECT_EQ(level1.back(), "number_addition_and_1");
    EXPECT_EQ(Ids(Ext::FindAllByWorkLevel(reversed, 1)), level1);
    std::vector<std::string> moji;
    for (auto row = WorkMasterTable::All().rbegin(); row != WorkMasterTable::All().rend(); ++row)
        if (row->WorkType() == WorkType::MOJI) moji.push_back(row->WorkIdText());
    ASSERT_GE(moji.size(), 2u);
    EXPECT_EQ(moji.back(), "draw_hiragana_1");
    EXPECT_EQ(Ids(Ext::FindAllByWorkType(reversed, WorkType::MOJI)), moji);
    EXPECT_EQ(addition.back(), "number_addition_and_1");
    EXPECT_EQ(Ids(Ext::FindAllByWorkCategoryId(reversed, "addition")), addition);

    // An empty list sums to zero for both totals.
    EXPECT_EQ(Ext::GetTotalSealCount({}), 0);
    EXPECT_EQ(Ext::GetTotalMedalCount({}), 0);
}

// The similar-works steps over hand-made rows: the shipped table has no two works sharing a tag.
class SimilarWorksTest : public StoreFixture {
protected:
    // Only the id and the tags vary between rows; all other columns are the same, so the tags
    // alone decide which works are similar.
    static WorkMaster Row(const std::string& id, std::vector<std::string> tags) {
        return WorkMaster(WorkId(id), id, std::move(tags), {}, "", WorkType::MOJI, 1, "", "", "", "", 1.0f, false, "", false, "WorkMixScene");
    }
    std::vector<WorkMaster> rows{Row("a", {"animal", "sound"}), Row("b", {"sound"}), Row("c", {"color"}), Row("d", {"animal"}),
                                 Row("e", {})};
    // Initializers run in declaration order, so rows must stay declared above this member, and the
    // child comes from the base fixture.
    std::vector<WorkData> datas = [this] {
        std::vector<WorkData> out;
        for (const WorkMaster& r : rows) out.emplace_back(*child, r);
        return out;
    }();
    // Falls back to the first work for an unknown id, as GetOrFirst does in the real collection.
    // One of the cases below depends on it.
    const WorkData& Get(const WorkId& id) {
        for (const WorkData& d : datas)
            if (d.WorkId() == id) return d;
        return datas.front();
    }
    // Runs the search for one work: order is the menu's list of ids, hidden holds the ids to leave
    // out, and the result comes back as id texts. The lookup is passed in as a function, so the
    // search works on these rows without a WorkDatas.
    std::vector<std::string> Similar(const std::string& self, std::vector<std::string> order, std::vector<std::string> hidden) {
        std::vector<WorkId> ids;
        for (const std::string& s : order) ids.emplace_back(s);
        auto result = WorkDataDetail::SimilarWorkDatas(Get(WorkId(self)), ids, hidden, [this](const WorkId& id) -> const WorkData& { return Get(id); });
        std::vector<std::string> out;
        for (const WorkData* w : result) out.push_back(w->WorkIdText());
        return out;
    }
};

TEST_F(SimilarWorksTest, ListsTaggedWorksOnceInMenuOrderWithoutItselfOrHiddenOnes) {
    struct Case {
        const char* self;
        std::vector<std::string> order;
        std::vector<std::string> hidden;
        std::vector<std::string> expected;
    };
    // In the first case "a" has the tags animal and sound. Going through the order, "d" shares
    // animal, "a" is the work itself, "b" shares sound, and "c" and "e" share nothing, which
    // leaves d, b. Hiding "d" leaves b. "e" has no tags, so nothing is similar to it.
    const Case cases[] = {
        {"a", {"d", "a", "b", "c", "e"}, {}, {"d", "b"}},
        {"a", {"d", "a", "b", "c", "e"}, {"d"}, {"b"}},
        // A work listed twice (in a folder and on its own) shows once, at its first place.
        {"a", {"b", "d", "b", "d"}, {}, {"b", "d"}},
        // An id the collection lacks stands for the first work, which is this one here: dropped.
        {"b", {"gone", "d", "a"}, {}, {"a"}},
        {"e", {"a", "b", "c", "d"}, {}, {}},
    };
    // The work's id is added to the message, so a failure tells which case broke.
    for (const Case& c : cases) EXPECT_EQ(Similar(c.self, c.order, c.hidden), c.expected) << c.self;
}

}  // namespace
