#include "Base/Scripts/System/Data/WorkFileOrFolderDatas.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>

#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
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

// The shipped menu. Other works come and go; these stay: the folder "kana_table" (hiragana at level 1,
// katakana at level 2) first, addition_1digit_1, and the disabled, unordered shape work last.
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
    // The shipped order as the grid names its cells, enabled rows only unless all, without leftOut.
    static std::vector<std::string> OrderNames(bool all, const std::vector<std::string>& leftOut = {}) {
        std::vector<std::string> out;
        for (const WorkOrderMaster& row : WorkOrderMasterTable::All()) {
            const std::string name = row.IsFolder() ? row.WorkFolderId() : row.WorkId().Value();
            if ((all || row.IsEnable()) && std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end()) out.push_back(name);
        }
        return out;
    }
    // Each ordered group of one level and type starts a row of four and is padded to whole rows, one run
    // per group; the unordered cells follow.
    static void ExpectWholeGroupRows(const WorkFileOrFolderDatas::CellList& cells) {
        constexpr size_t kColumns = 4;
        std::set<std::pair<int, WorkType>> groups;
        size_t k = 0;
        while (k < cells.size() && cells[k] && cells[k]->IsOrder()) {
            ASSERT_EQ(k % kColumns, 0u) << "a group starts a row";
            const std::pair<int, WorkType> key{cells[k]->WorkLevel(), cells[k]->WorkType()};
            EXPECT_TRUE(groups.insert(key).second) << "one run per group, at " << k;
            while (k < cells.size() && cells[k] && cells[k]->IsOrder() && std::pair{cells[k]->WorkLevel(), cells[k]->WorkType()} == key) ++k;
            for (; k % kColumns != 0; ++k) {
                ASSERT_LT(k, cells.size()) << "the last row is padded";
                EXPECT_EQ(cells[k], nullptr) << "padding at " << k;
            }
        }
        for (; k < cells.size(); ++k) {
            ASSERT_NE(cells[k], nullptr) << "no padding among the unordered cells";
            EXPECT_FALSE(cells[k]->IsOrder());
        }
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
    EXPECT_EQ(Names(grid.Datas()), OrderNames(false, {"kana_table"})) << "a folder whose works are all hidden goes";
    EXPECT_EQ(grid.Datas()[0]->Index(), 1) << "the index counts the rows taken before hidden cells go";

    WorkFolderDatas noHidden(*works, {});
    WorkFileOrFolderDatas enabled(*works, noHidden, false, {});
    EXPECT_EQ(Names(enabled.Datas()), OrderNames(false));
    WorkFileOrFolderDatas all(*works, noHidden, true, {});
    const std::vector<std::string> allNames = OrderNames(true);
    ASSERT_EQ(Names(all.Datas()), allNames);
    ASSERT_NE(allNames, OrderNames(false)) << "the shipped order has a disabled row";
    for (size_t k = 0; k < all.Datas().size(); ++k) EXPECT_EQ(all.Datas()[k]->Index(), static_cast<int>(k));
    std::vector<std::string> flat, expectedFlat;
    for (const WorkData* w : all.WorkDatas()) flat.push_back(w->WorkIdText());
    for (const WorkOrderMaster& row : WorkOrderMasterTable::All()) {
        if (!row.IsFolder()) expectedFlat.push_back(row.WorkId().Value());
        else for (const std::string& id : WorkFolderMasterTable::FindByWorkFolderId(row.WorkFolderId())->WorkIds()) expectedFlat.push_back(id);
    }
    EXPECT_EQ(flat, expectedFlat) << "folders open into their works in place";
    const std::vector<std::string> hideAddition{"addition_1digit_1"};
    EXPECT_EQ(Names(WorkFileOrFolderDatas(*works, noHidden, true, hideAddition).Datas()), OrderNames(true, hideAddition));
}

TEST_F(WorkFileOrFolderDatasTest, OrderedGroupsFillWholeGridRowsAndUnorderedCellsFollow) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, true, {});
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        ExpectWholeGroupRows(grid.FindAllByWorkLevel(level, nullptr));
    }
    const auto everything = grid.FindAllByWorkLevel(0, nullptr);
    std::vector<std::string> shown = Names(everything);
    shown.erase(std::remove(shown.begin(), shown.end(), "-"), shown.end());
    EXPECT_EQ(shown.size(), grid.Datas().size()) << "the all-levels tab shows every cell once";
    EXPECT_EQ(shown.front(), "kana_table");
    EXPECT_EQ(shown.back(), "shape_select_1") << "the unordered cell comes last";
    auto lists = [&](int level, const std::string& name) {
        const auto names = Names(grid.FindAllByWorkLevel(level, nullptr));
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // The folder holds a level-1 and a level-2 work, so it shows on both tabs.
    EXPECT_TRUE(lists(1, "kana_table"));
    EXPECT_TRUE(lists(2, "kana_table"));
    EXPECT_FALSE(lists(3, "kana_table"));
    EXPECT_TRUE(lists(3, "shape_select_1"));
    EXPECT_FALSE(lists(1, "shape_select_1"));
}

TEST_F(WorkFileOrFolderDatasTest, CategoryRowsPickCellsByTheirKind) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, true, {});
    auto category = [](const char* id) { return WorkCategoryMasterTable::FindByWorkCategoryId(id); };
    // A plain category matches by name: the folder lists カタカナ among its categories.
    ASSERT_FALSE(category("katakana")->IsNew() || category("katakana")->IsUpdate() || category("katakana")->IsDevelopment());
    const auto katakana = grid.FindAllByWorkLevel(0, category("katakana"));
    ExpectWholeGroupRows(katakana);
    ASSERT_FALSE(katakana.empty());
    EXPECT_EQ(Names(katakana)[0], "kana_table");
    int picked = 0;
    for (const WorkFileOrFolderData* cell : grid.Datas()) {
        const bool listed = std::find(katakana.begin(), katakana.end(), cell) != katakana.end();
        EXPECT_EQ(listed, cell->ContainsWorkCategory("カタカナ")) << Names({cell})[0];
        picked += listed;
    }
    EXPECT_LT(picked, static_cast<int>(grid.Datas().size())) << "the category leaves some cells out";
    // The shipped rows are all subject categories; the kinds that pick by a flag are rows of their own,
    // named like a subject so that matching by name would list its works.
    auto kind = [](bool isUpdate, bool isDevelopment) {
        return WorkCategoryMaster("kind", "たしざん", "", "", "kazu", "", false, false, isUpdate, isDevelopment, true, true, "");
    };
    // The development row asks for cells without a thumbnail: every shipped cell has one.
    const WorkCategoryMaster development = kind(false, true);
    EXPECT_TRUE(grid.FindAllByWorkLevel(0, &development).empty());
    // The update row asks for updated works.
    const WorkCategoryMaster update = kind(true, false);
    std::vector<std::string> updated;
    for (const WorkFileOrFolderData* cell : grid.Datas())
        if (cell->IsUpdate()) updated.push_back(cell->IsFolder() ? cell->WorkFolderId() : cell->WorkId().Value());
    auto pickedUpdates = Names(grid.FindAllByWorkLevel(0, &update));
    pickedUpdates.erase(std::remove(pickedUpdates.begin(), pickedUpdates.end(), "-"), pickedUpdates.end());
    EXPECT_EQ(pickedUpdates, updated);
}

TEST_F(WorkFileOrFolderDatasTest, IndexLookupsSkipFillersAndFindWorksInsideFolders) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, true, {});
    const auto cells = grid.FindAllByWorkLevel(0, nullptr);
    const std::vector<std::string> names = Names(cells);
    auto at = [&](const std::string& name) { return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()); };
    namespace Ext = WorkFileOrFolderDataExtensionMethods;
    EXPECT_EQ(Ext::FindIndexByWorkId(cells, WorkId("katakana_table_1")), at("kana_table")) << "the folder cell";
    EXPECT_EQ(Ext::FindIndexByWorkId(cells, WorkId("addition_1digit_1")), at("addition_1digit_1"));
    EXPECT_EQ(Ext::FindIndexByWorkId(cells, WorkId("shape_select_1")), static_cast<int>(cells.size()) - 1);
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
