/*
 * Tests a child's theme works and the ThemeWorkDatas collection that indexes them by id, level,
 * type and folder. The fixture builds one ThemeWorkData per master row over the shared child, and
 * the tests change stored progress through SetThemeProgress and then read totals from objects
 * built earlier. A theme's progress is its seal count, and a theme whose 40 stages are done adds
 * one certificate. The last test goes through the storage calls, because the finish date is kept
 * in the loaded record.
 */
#include "Base/Scripts/System/Data/ThemeWorkDatas.h"

#include <gtest/gtest.h>

#include <memory>

#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkDataExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;

// The child's theme works built by hand, one per table row, as the child's model builds them.
class ThemeWorkDatasTest : public CollectionsTest::StoreFixture {
protected:
    // The collection takes plain pointers, so the fixture owns the objects. Holding them by
    // unique_ptr keeps their addresses valid while the vector grows.
    void SetUp() override {
        StoreFixture::SetUp();
        for (const ThemeWorkMaster& row : ThemeWorkMasterTable::All()) {
            owned.push_back(std::make_unique<ThemeWorkData>(*child, row));
            list.push_back(owned.back().get());
        }
    }
    // The lookup result is dereferenced unchecked, so the id must be one from the master table.
    const ThemeWorkData& Theme(const std::string& id) { return *ThemeWorkDataExtensionMethods::FindByThemeWorkId(list, id); }

    std::vector<std::unique_ptr<ThemeWorkData>> owned;
    std::vector<const ThemeWorkData*> list;
};

TEST_F(ThemeWorkDatasTest, ATrackedThemeFindsItsFirstFolderAndItsBackgrounds) {
    const ThemeWorkData& moji = Theme("theme_moji_1");
    const ThemeWorkData& kazu = Theme("theme_kazu_1");
    // Each theme's folder is the first in table order that lists it.
    EXPECT_EQ(moji.ThemeWorkFolderId(), "moji");
    EXPECT_EQ(kazu.ThemeWorkFolderId(), "kazu");
    EXPECT_EQ(moji.ThemeWorkName(), moji.ThemeWorkMaster().ThemeWorkName());

    // Ids without a row fall back to the table's first row, one entry per id, in order.
    std::vector<std::string> backgrounds;
    // A missing row is written as "null", so a wrong entry shows up as a readable difference
    // instead of a crash.
    for (const ThemeWorkBackgroundMaster* row : kazu.WorkBackgroundMasters()) backgrounds.push_back(row ? row->WorkBackgroundId() : "null");
    const std::string first = ThemeWorkBackgroundMasterTable::All().front().WorkBackgroundId();
    // The theme lists four ids; the second and third have no row, so both turn into the table's
    // first row and the list still has four entries.
    EXPECT_EQ(backgrounds, (std::vector<std::string>{"kazu_1", first, first, "kazu_4"}));
    // The same address twice means the list is kept after it is first built, so references to it
    // stay usable.
    EXPECT_EQ(&kazu.WorkBackgroundMasters(), &kazu.WorkBackgroundMasters());
}

TEST_F(ThemeWorkDatasTest, ProgressSealsAndCertificatesFollowTheStoredProgress) {
    ThemeWorkDatas themes(list);
    const ThemeWorkData& moji = Theme("theme_moji_1");
    EXPECT_TRUE(moji.IsNotPlayed());
    EXPECT_EQ(themes.TotalSealCount(), 0);

    SetThemeProgress("theme_moji_1", 12);
    EXPECT_EQ(moji.Progress(), 12);
    EXPECT_TRUE(moji.IsPlayed());
    EXPECT_FALSE(moji.IsCompleted());
    // The collection was built before the progress was set, so the total of 12 shows that sums are
    // taken from the child's present state.
    EXPECT_EQ(themes.TotalSealCount(), 12);
    EXPECT_EQ(themes.TotalCertificateCount(), 0);
    EXPECT_EQ(themes.GetTotalSealCountByThemeWorkId("theme_moji_1"), 12);
    EXPECT_FALSE(themes.HasCertificateByThemeWorkId("theme_moji_1"));

    SetThemeProgress("theme_moji_1", 40);
    SetThemeProgress("theme_kazu_1", 5);
    EXPECT_TRUE(moji.IsCompleted());
    // 40 seals of the letters theme plus 5 of the numbers theme give 45; only the first reached
    // its last stage, hence one certificate.
    EXPECT_EQ(themes.TotalSealCount(), 45);
    EXPECT_EQ(themes.TotalCertificateCount(), 1);
    EXPECT_TRUE(themes.HasCertificateByThemeWorkId("theme_moji_1"));
    // Both themes are of level 1, so the level totals equal the overall ones, while the type
    // totals below separate them.
    EXPECT_EQ(themes.GetTotalSealCountByWorkLevel(1), 45);
    EXPECT_EQ(themes.GetTotalCertificateCountByWorkLevel(1), 1);
    EXPECT_EQ(themes.GetTotalSealCountByThemeWorkType(ThemeWorkType::KAZU), 5);
    EXPECT_EQ(themes.GetTotalCertificateCountByThemeWorkType(ThemeWorkType::MOJI), 1);
    EXPECT_EQ(themes.GetCompletedCountByThemeWorkFolderId("moji"), 1);
    EXPECT_EQ(themes.GetCompletedCountByThemeWorkFolderId("kazu"), 0) << "the letters theme's folder is the letters folder";
}

TEST_F(ThemeWorkDatasTest, LookupsAndSubListsOfUnknownKeys) {
    ThemeWorkDatas themes(list);
    EXPECT_EQ(themes.GetIdData("theme_nothing"), nullptr);
    // An id without data counts as zero seals and no certificate, so callers need no check of
    // their own.
    EXPECT_EQ(themes.GetTotalSealCountByThemeWorkId("theme_nothing"), 0);
    EXPECT_FALSE(themes.HasCertificateByThemeWorkId("theme_nothing"));
    EXPECT_EQ(themes.GetIdData("theme_kazu_1"), &Theme("theme_kazu_1"));
    const auto& none = themes.GetLevelDatas(4);
    EXPECT_TRUE(none.empty());
    // A level without themes gives an empty list that is kept too: the second call returns the
    // same object.
    EXPECT_EQ(&themes.GetLevelDatas(4), &none);
    std::vector<std::string> letters;
    for (const ThemeWorkMaster& row : ThemeWorkMasterTable::All())
        if (row.ThemeWorkType() == ThemeWorkType::MOJI) letters.push_back(row.ThemeWorkId());
    ASSERT_FALSE(letters.empty());
    EXPECT_EQ(ThemeWorkDataExtensionMethods::GetThemeWorkIds(themes.GetTypeDatas(ThemeWorkType::MOJI)), letters) << "the letters themes in table order";
    EXPECT_EQ(ThemeWorkDataExtensionMethods::GetThemeWorkIds(themes.GetFolderIdDatas("kazu")), (std::vector<std::string>{"theme_kazu_1"}));
    EXPECT_EQ(themes.Count(), static_cast<int>(list.size()));
}

TEST_F(ThemeWorkDatasTest, OneThemeListedTwiceFailsTheIndex) {
    // The index by theme id needs unique keys, so the constructor throws on a repeated entry
    // instead of keeping one of the two.
    std::vector<const ThemeWorkData*> twice{list[0], list[0]};
    EXPECT_THROW(ThemeWorkDatas{twice}, Platform::ArgumentException);
}

TEST_F(ThemeWorkDatasTest, TheFinishDateComesFromTheLoadedRecord) {
    const ThemeWorkData& moji = Theme("theme_moji_1");
    CollectionsTest::NetworkWatch watch;
    EXPECT_FALSE(Finish(moji.LoadFinishedAtAsync(owner)).has_value()) << "not before the last stage";
    // The date is asked of storage even when there is none yet: one record load is counted.
    EXPECT_EQ(watch.taken, (std::vector<std::string>{"LoadThemeWorkRecord"}));
    // Stage 40 played: the storage marks every stage up to it and stamps the finish.
    auto record = Finish(child->LoadThemeWorkRecordWithLog(owner, "theme_moji_1"));
    // The play log call takes the loaded record as its last argument, so the record has to be
    // fetched first.
    Finish(child->AddThemeWorkPlayLogAsync(owner, "theme_moji_1", 40, "select_hiragana_1", 1, WorkResult::AllCorrect, record));
    EXPECT_TRUE(Finish(moji.LoadFinishedAtAsync(owner)).has_value());
}

}  // namespace
