#include "Base/Scripts/System/Data/WorkFileOrFolderDatas.h"

#include <gtest/gtest.h>

#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkFolderData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderData.h"
#include "Base/Scripts/System/Data/WorkFolderData.h"
#include "Base/Scripts/System/Data/WorkFolderDatas.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;

// The shipped menu: the folder "kana_table" (hiragana, katakana), addition, and the disabled, unordered
// shape work.
class WorkFileOrFolderDatasTest : public CollectionsTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        works = std::make_unique<WorkDatas>(*child);
    }
    std::vector<std::string> Names(const WorkFileOrFolderDatas::CellList& cells) {
        std::vector<std::string> out;
        for (const WorkFileOrFolderData* cell : cells) out.push_back(!cell ? "-" : cell->IsFolder() ? cell->WorkFolderId() : cell->WorkId().Value());
        return out;
    }
    std::unique_ptr<WorkDatas> works;
};

TEST_F(WorkFileOrFolderDatasTest, AFolderWithAHiddenWorkIsNeverCompletedWhileItsCellIs) {
    SetWorkProgress("hiragana_table_1", 10);
    const std::vector<std::string> hidden{"katakana_table_1"};
    WorkFolderDatas folders(*works, hidden);
    const WorkFolderData& kana = folders["kana_table"];
    ASSERT_EQ(kana.WorkDatas().size(), 1u);
    EXPECT_EQ(kana.WorkDatas()[0]->WorkIdText(), "hiragana_table_1");
    EXPECT_EQ(kana.WorkCount(), 2) << "hidden works still count in the row";
    EXPECT_EQ(kana.CompletedCount(), 1);
    EXPECT_FALSE(kana.IsCompleted());

    WorkFileOrFolderDatas grid(*works, folders, false, hidden);
    const WorkFileOrFolderData* cell = grid.FindByWorkFolderId("kana_table");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->IsCompleted());
    EXPECT_TRUE(cell->IsFolder());
    EXPECT_FALSE(cell->WorkId().IsValid());
    EXPECT_EQ(cell->WorkLevel(), 1) << "the first of the folder's levels";
    EXPECT_EQ(cell->WorkType(), WorkType::MOJI);
    EXPECT_TRUE(cell->HasWorkId(WorkId("hiragana_table_1")));
    EXPECT_FALSE(cell->HasWorkId(WorkId("katakana_table_1"))) << "a hidden work is not in the cell";
}

TEST_F(WorkFileOrFolderDatasTest, TheFolderFiguresAreFixedWhenBuiltAndTheCellsReadThrough) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, false, {});
    const WorkFileOrFolderData* cell = grid.FindByWorkFolderId("kana_table");
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->IsCompleted());
    SetWorkProgress("hiragana_table_1", 10);
    SetWorkProgress("katakana_table_1", 10);
    EXPECT_TRUE(cell->IsCompleted());
    EXPECT_EQ(folders["kana_table"].CompletedCount(), 0);
    EXPECT_EQ(WorkFolderDatas(*works, {})["kana_table"].CompletedCount(), 2);
}

TEST_F(WorkFileOrFolderDatasTest, HiddenWorksAndDisabledRowsLeaveNoCell) {
    const std::vector<std::string> allKana{"hiragana_table_1", "katakana_table_1"};
    WorkFolderDatas folders(*works, allKana);
    WorkFileOrFolderDatas grid(*works, folders, false, allKana);
    EXPECT_EQ(Names(grid.Datas()), (std::vector<std::string>{"addition_1digit_1"}));
    EXPECT_EQ(grid.Datas()[0]->Index(), 1) << "the index counts the rows taken before hidden cells go";

    WorkFolderDatas noHidden(*works, {});
    WorkFileOrFolderDatas enabled(*works, noHidden, false, {});
    EXPECT_EQ(Names(enabled.Datas()), (std::vector<std::string>{"kana_table", "addition_1digit_1"}));
    WorkFileOrFolderDatas all(*works, noHidden, true, {});
    EXPECT_EQ(Names(all.Datas()), (std::vector<std::string>{"kana_table", "addition_1digit_1", "shape_select_1"}));
    EXPECT_EQ(all.Datas()[2]->Index(), 2);
    std::vector<std::string> flat;
    for (const WorkData* w : all.WorkDatas()) flat.push_back(w->WorkIdText());
    EXPECT_EQ(flat, (std::vector<std::string>{"hiragana_table_1", "katakana_table_1", "addition_1digit_1", "shape_select_1"}));
    const std::vector<std::string> hideAddition{"addition_1digit_1"};
    EXPECT_EQ(Names(WorkFileOrFolderDatas(*works, noHidden, true, hideAddition).Datas()), (std::vector<std::string>{"kana_table", "shape_select_1"}));
}

TEST_F(WorkFileOrFolderDatasTest, OrderedGroupsFillWholeGridRowsAndUnorderedCellsFollow) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, true, {});
    // Two groups (level 1 letters, level 1 numbers), each padded on its own, then the unordered cell.
    EXPECT_EQ(Names(grid.FindAllByWorkLevel(0, nullptr)),
              (std::vector<std::string>{"kana_table", "-", "-", "-", "addition_1digit_1", "-", "-", "-", "shape_select_1"}));
    // The folder holds a level-2 work, so it shows on the level-2 tab too.
    EXPECT_EQ(Names(grid.FindAllByWorkLevel(2, nullptr)), (std::vector<std::string>{"kana_table", "-", "-", "-"}));
    EXPECT_EQ(Names(grid.FindAllByWorkLevel(3, nullptr)), (std::vector<std::string>{"shape_select_1"}));
    EXPECT_TRUE(grid.FindAllByWorkLevel(5, nullptr).empty());
}

TEST_F(WorkFileOrFolderDatasTest, CategoryRowsPickCellsByTheirKind) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, true, {});
    auto category = [](const char* id) { return WorkCategoryMasterTable::FindByWorkCategoryId(id); };
    // A plain category matches by name: the folder lists カタカナ among its categories.
    ASSERT_FALSE(category("katakana")->IsNew() || category("katakana")->IsUpdate() || category("katakana")->IsDevelopment());
    EXPECT_EQ(Names(grid.FindAllByWorkLevel(0, category("katakana"))), (std::vector<std::string>{"kana_table", "-", "-", "-"}));
    // The development row asks for cells without a thumbnail: every shipped cell has one.
    ASSERT_TRUE(category("shape")->IsDevelopment());
    EXPECT_TRUE(grid.FindAllByWorkLevel(0, category("shape")).empty());
    // The update row asks for updated works.
    ASSERT_TRUE(category("addition")->IsUpdate());
    std::vector<std::string> updated;
    for (const WorkFileOrFolderData* cell : grid.Datas())
        if (cell->IsUpdate()) updated.push_back(cell->IsFolder() ? cell->WorkFolderId() : cell->WorkId().Value());
    auto picked = Names(grid.FindAllByWorkLevel(0, category("addition")));
    picked.erase(std::remove(picked.begin(), picked.end(), "-"), picked.end());
    EXPECT_EQ(picked, updated);
}

TEST_F(WorkFileOrFolderDatasTest, IndexLookupsSkipFillersAndFindWorksInsideFolders) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, true, {});
    const auto cells = grid.FindAllByWorkLevel(0, nullptr);
    namespace Ext = WorkFileOrFolderDataExtensionMethods;
    EXPECT_EQ(Ext::FindIndexByWorkId(cells, WorkId("katakana_table_1")), 0) << "the folder cell";
    EXPECT_EQ(Ext::FindIndexByWorkId(cells, WorkId("addition_1digit_1")), 4);
    EXPECT_EQ(Ext::FindIndexByWorkId(cells, WorkId("shape_select_1")), 8);
    EXPECT_EQ(Ext::FindIndexByWorkId(cells, WorkId("nothing")), -1);
    EXPECT_EQ(Ext::FindIndexByWorkId(cells, WorkId()), -1) << "fillers never match";
    EXPECT_EQ(Ext::GetAllWorkDataForDebug(cells), nullptr);

    ASSERT_NE(grid.FindByWorkId(WorkId("addition_1digit_1")), nullptr);
    EXPECT_EQ(grid.FindByWorkId(WorkId("hiragana_table_1")), nullptr) << "file cells only";
    EXPECT_EQ(grid.FindByWorkFolderId("mixed_levels"), nullptr);
    EXPECT_EQ(folders.FindByWorkId(WorkId("addition_1digit_1")), &folders["mixed_levels"]);
    EXPECT_EQ(folders.FindByWorkId(WorkId("hiragana_table_1")), &folders["kana_table"]) << "the first folder in table order";
    EXPECT_THROW(folders["nothing"], Platform::KeyNotFoundException);
}

TEST_F(WorkFileOrFolderDatasTest, AFileCellAnswersForItsOneWork) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, true, {});
    const WorkFileOrFolderData& addition = *grid.FindByWorkId(WorkId("addition_1digit_1"));
    EXPECT_EQ(addition.WorkData(), &(*works)[WorkId("addition_1digit_1")]);
    ASSERT_EQ(addition.WorkDatas().size(), 1u);
    EXPECT_EQ(addition.WorkFolderId(), "");
    EXPECT_EQ(addition.WorkLevel(), 1);
    EXPECT_EQ(addition.WorkType(), WorkType::KAZU);
    EXPECT_TRUE(addition.IsFilter(0));
    EXPECT_TRUE(addition.IsFilter(1));
    EXPECT_FALSE(addition.IsFilter(2));
    EXPECT_TRUE(addition.ContainsWorkCategory("たしざん"));
    EXPECT_FALSE(addition.ContainsWorkCategory("addition")) << "names, not ids";
    EXPECT_TRUE(addition.IsShow());
    EXPECT_FALSE(addition.IsCompleted());
    SetWorkProgress("addition_1digit_1", 10);
    EXPECT_TRUE(addition.IsCompleted());
}

class ThemeWorkFolderDataTest : public CollectionsTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        for (const ThemeWorkMaster& row : ThemeWorkMasterTable::All()) {
            owned.push_back(std::make_unique<ThemeWorkData>(*child, row));
            list.push_back(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<ThemeWorkData>> owned;
    std::vector<const ThemeWorkData*> list;
};

TEST_F(ThemeWorkFolderDataTest, AThemeOpensOnceTheOneBeforeItHasItsCertificate) {
    ThemeWorkFolderData kazu(*ThemeWorkFolderMasterTable::FindByThemeWorkFolderId("kazu"), list);
    const auto& chain = kazu.ThemeWorkLinkedDatas();
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0].ThemeWorkData()->ThemeWorkId(), "theme_kazu_1");
    EXPECT_EQ(chain[1].ThemeWorkData()->ThemeWorkId(), "theme_moji_1");
    EXPECT_TRUE(chain[0].HasNext());
    EXPECT_FALSE(chain[1].HasNext());
    EXPECT_EQ(&chain[1].ThemeWorkFolderData(), &kazu);
    EXPECT_FALSE(chain[0].IsLock());
    EXPECT_TRUE(chain[1].IsLock());
    SetThemeProgress("theme_kazu_1", 39);
    EXPECT_TRUE(chain[1].IsLock());
    SetThemeProgress("theme_kazu_1", 40);
    EXPECT_FALSE(chain[1].IsLock());
    EXPECT_FALSE(chain[0].IsLock());
    EXPECT_EQ(kazu.ThemeWorkFolderName(), "かず の テーマ");
    EXPECT_FALSE(kazu.IsEnable());
}

TEST_F(ThemeWorkFolderDataTest, AThemeTheChildLacksIsAnEmptyLink) {
    const std::vector<const ThemeWorkData*> onlyMoji{list[0]->ThemeWorkId() == "theme_moji_1" ? list[0] : list[1]};
    ThemeWorkFolderData kazu(*ThemeWorkFolderMasterTable::FindByThemeWorkFolderId("kazu"), onlyMoji);
    ASSERT_EQ(kazu.ThemeWorkLinkedDatas().size(), 2u);
    EXPECT_EQ(kazu.ThemeWorkLinkedDatas()[0].ThemeWorkData(), nullptr);
    EXPECT_FALSE(kazu.ThemeWorkLinkedDatas()[1].IsLock()) << "no theme before it to wait for";
}

}  // namespace
