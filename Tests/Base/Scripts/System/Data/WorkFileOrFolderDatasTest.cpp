/*
 * Checks the menu grid and the theme chains against the shipped master tables. A grid test builds
 * the folder rows from the works of the fixture's child, then the grid from works and folders,
 * with the same list of hidden ids passed to both. Where possible the expected lists are computed
 * from the order table, so they follow the shipped rows, and just a few ids are spelled out.
 * Progress is stored before or after building, which separates the figures fixed at construction
 * from those read live.
 */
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

// The shipped menu. Other works come and go; these stay: the single work number_addition_and_1 (level 1)
// first and the folder "addition_lack" (four works at level 1, one at level 2). Every shipped row is
// enabled and opens.
const std::vector<std::string> kLack{"number_addition_lack_1", "number_addition_lack_2", "number_addition_lack_3", "number_addition_lack_4",
                                     "number_addition_lack_5"};

// Adds the child's works to the store fixture, since the folder rows and the grid are both built
// from them. The base SetUp has to run first, because works is constructed from the child it
// provides.
class WorkFileOrFolderDatasTest : public CollectionsTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        works = std::make_unique<WorkDatas>(*child);
    }
    // Turns cells into comparable text: "-" for a null filler, the folder id for a folder, the
    // work id for a file. Fillers keep their place, so an index into the names is also an index
    // into the cells.
    std::vector<std::string> Names(const WorkFileOrFolderDatas::CellList& cells) {
        std::vector<std::string> out;
        for (const WorkFileOrFolderData* cell : cells) out.push_back(!cell ? "-" : cell->IsFolder() ? cell->WorkFolderId() : cell->WorkId().Value());
        return out;
    }
    // The shipped order as the grid names its cells, enabled rows only unless all, without leftOut.
    static std::vector<std::string> OrderNames(bool all, std::vector<std::string> leftOut = {}) {
        std::vector<std::string> out;
        for (const WorkOrderMaster& row : WorkOrderMasterTable::All()) {
            // The same choice of name as in Names, so that rows and cells can be compared as plain
            // lists.
            const std::string name = row.IsFolder() ? row.WorkFolderId() : row.WorkId().Value();
            if ((all || row.IsEnable()) && std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end()) out.push_back(name);
        }
        return out;
    }
    // An absent name gives names.size() and not -1, so a caller has to check the result against
    // the size before indexing with it.
    static int Position(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }
    // Each ordered group of one level and type starts a row of four and is padded to whole rows, one run
    // per group; the unordered cells follow.
    static void ExpectWholeGroupRows(const WorkFileOrFolderDatas::CellList& cells) {
        constexpr size_t kColumns = 4;
        std::set<std::pair<int, WorkType>> groups;
        size_t k = 0;
        // The ordered part ends at the first unordered or null cell. A filler too many after a
        // group therefore stops this loop and fails the null check further down.
        while (k < cells.size() && cells[k] && cells[k]->IsOrder()) {
            ASSERT_EQ(k % kColumns, 0u) << "a group starts a row";
            const std::pair<int, WorkType> key{cells[k]->WorkLevel(), cells[k]->WorkType()};
            // The insert reports false for a key seen before, so a group split into two runs fails
            // even if both runs are padded correctly.
            EXPECT_TRUE(groups.insert(key).second) << "one run per group, at " << k;
            while (k < cells.size() && cells[k] && cells[k]->IsOrder() && std::pair{cells[k]->WorkLevel(), cells[k]->WorkType()} == key) ++k;
            // A group of five cells starting at 0 leaves k at 5, so 5, 6 and 7 must be null and
            // the next group starts at 8. A group of exactly four needs no filler and skips the
            // loop.
            for (; k % kColumns != 0; ++k) {
                // Must come before the access to cells[k]. A failed ASSERT leaves just this
                // helper, which has to return void for that, and the calling test goes on.
                ASSERT_LT(k, cells.size()) << "the last row is padded";
                EXPECT_EQ(cells[k], nullptr) << "padding at " << k;
            }
        }
        // Goes on from where the ordered groups ended. An ordered cell that turns up here, behind
        // an unordered one, is an error.
        for (; k < cells.size(); ++k) {
            ASSERT_NE(cells[k], nullptr) << "no padding among the unordered cells";
            EXPECT_FALSE(cells[k]->IsOrder());
        }
    }
    std::unique_ptr<WorkDatas> works;
};

TEST_F(WorkFileOrFolderDatasTest, AFolderWithAHiddenWorkIsNeverCompletedWhileItsCellIs) {
    // Completes every work of the folder but the last. This has to happen before the folder rows
    // are built, because they count completed works once, at construction.
    for (size_t k = 0; k + 1 < kLack.size(); ++k) SetWorkProgress(kLack[k], 10);
    const std::vector<std::string> hidden{kLack.back()};
    WorkFolderDatas folders(*works, hidden);
    const WorkFolderData& lack = folders["addition_lack"];
    ASSERT_EQ(lack.WorkDatas().size(), 4u);
    EXPECT_EQ(lack.WorkDatas()[0]->WorkIdText(), kLack[0]);
    EXPECT_EQ(lack.WorkCount(), 5) << "hidden works still count in the row";
    // Four completed of five counted, so the folder row stays incomplete although each work it
    // still lists is done.
    EXPECT_EQ(lack.CompletedCount(), 4);
    EXPECT_FALSE(lack.IsCompleted());

    // The cell is judged by its visible works alone. With the fifth hidden, the four that remain
    // are all done, so the cell is completed while the folder row is not.
    WorkFileOrFolderDatas grid(*works, folders, false, hidden);
    const WorkFileOrFolderData* cell = grid.FindByWorkFolderId("addition_lack");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->IsCompleted());
    EXPECT_TRUE(cell->IsFolder());
    // A folder cell has no work id of its own, so code that handles both kinds has to ask IsFolder
    // before it uses WorkId.
    EXPECT_FALSE(cell->WorkId().IsValid());
    EXPECT_EQ(cell->WorkLevel(), 1) << "the first of the folder's levels";
    EXPECT_EQ(cell->WorkType(), WorkType::KAZU);
    EXPECT_TRUE(cell->HasWorkId(WorkId(kLack[0])));
    EXPECT_FALSE(cell->HasWorkId(WorkId(kLack.back()))) << "a hidden work is not in the cell";
}

TEST_F(WorkFileOrFolderDatasTest, TheFolderFiguresAreFixedWhenBuiltAndTheCellsReadThrough) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, false, {});
    const WorkFileOrFolderData* cell = grid.FindByWorkFolderId("addition_lack");
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->IsCompleted());
    // The progress changes after both the folder rows and the grid exist, so the checks below show
    // which of them notices.
    for (const std::string& id : kLack) SetWorkProgress(id, 10);
    EXPECT_TRUE(cell->IsCompleted());
    // The existing row still gives the 0 it counted when built, while a row built now counts 5.
    // Code that needs current figures has to build the folder rows again.
    EXPECT_EQ(folders["addition_lack"].CompletedCount(), 0);
    EXPECT_EQ(WorkFolderDatas(*works, {})["addition_lack"].CompletedCount(), 5);
}

TEST_F(WorkFileOrFolderDatasTest, HiddenWorksDisabledRowsAndWorksThatDoNotOpenLeaveNoCell) {
    WorkFolderDatas folders(*works, kLack);
    WorkFileOrFolderDatas grid(*works, folders, false, kLack);
    EXPECT_EQ(Names(grid.Datas()), OrderNames(false, {"addition_lack"})) << "a folder whose works are all hidden goes";
    const std::vector<std::string> enabledNames = OrderNames(false);
    // Picks the row right behind the folder, the first one whose place shifts when the folder cell
    // goes. With the folder at 5, that row is at 6 among the enabled names and at 5 among the
    // shown ones, and its Index must still be 6.
    const int after = Position(enabledNames, "addition_lack") + 1;
    ASSERT_LT(after, static_cast<int>(enabledNames.size()));
    const std::vector<std::string> shownNames = Names(grid.Datas());
    const int next = Position(shownNames, enabledNames[static_cast<size_t>(after)]);
    ASSERT_LT(next, static_cast<int>(shownNames.size()));
    EXPECT_EQ(grid.Datas()[static_cast<size_t>(next)]->Index(), after) << "the index counts the rows taken before hidden cells go";

    WorkFolderDatas noHidden(*works, {});
    WorkFileOrFolderDatas enabled(*works, noHidden, false, {});
    EXPECT_EQ(Names(enabled.Datas()), enabledNames);
    // The development display shows disabled rows too: the shipped order has none.
    WorkFileOrFolderDatas all(*works, noHidden, true, {});
    ASSERT_EQ(Names(all.Datas()), enabledNames);
    const std::vector<std::string> everyRow = OrderNames(true);
    // Here the disabled rows take part, so the index is compared with the position among all rows
    // and not just the enabled ones.
    for (const WorkFileOrFolderData* cell : all.Datas()) EXPECT_EQ(cell->Index(), Position(everyRow, Names({cell})[0])) << "one index per row";
    // Builds the expected flat list by hand: a file row gives its own id, and a folder row gives
    // the ids of its master row in their order.
    std::vector<std::string> flat, expectedFlat;
    for (const WorkData* w : all.WorkDatas()) flat.push_back(w->WorkIdText());
    for (const WorkOrderMaster& row : WorkOrderMasterTable::All()) {
        if (!row.IsFolder()) expectedFlat.push_back(row.WorkId().Value());
        else for (const std::string& id : WorkFolderMasterTable::FindByWorkFolderId(row.WorkFolderId())->WorkIds()) expectedFlat.push_back(id);
    }
    EXPECT_EQ(flat, expectedFlat) << "folders open into their works in place";
    const std::vector<std::string> hideAddition{"number_addition_and_1"};
    // The temporary grid lives until the end of the whole expression, and Names copies the ids
    // into strings before that, so nothing is left pointing into it.
    EXPECT_EQ(Names(WorkFileOrFolderDatas(*works, noHidden, true, hideAddition).Datas()), OrderNames(true, hideAddition));
}

TEST_F(WorkFileOrFolderDatasTest, OrderedGroupsFillWholeGridRowsAndUnorderedCellsFollow) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, true, {});
    // Level 0 stands for all levels, so the row layout is checked on that tab as well as on the
    // tabs of the single levels.
    for (int level = 0; level <= 5; ++level) {
        // Adds the level to the failure messages of the helper, which doesn't know it.
        SCOPED_TRACE(level);
        ExpectWholeGroupRows(grid.FindAllByWorkLevel(level, nullptr));
    }
    const auto everything = grid.FindAllByWorkLevel(0, nullptr);
    std::vector<std::string> shown = Names(everything);
    // Drops the fillers, which exist just in the laid-out lists. Datas holds none, so without this
    // step the sizes would differ by the padding.
    shown.erase(std::remove(shown.begin(), shown.end(), "-"), shown.end());
    EXPECT_EQ(shown.size(), grid.Datas().size()) << "the all-levels tab shows every cell once";
    EXPECT_EQ(shown.front(), "number_addition_and_1");
    // Asks for the tab again on each call and looks the name up among its cells.
    auto lists = [&](int level, const std::string& name) {
        const auto names = Names(grid.FindAllByWorkLevel(level, nullptr));
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // The folder holds level-1 and level-2 works, so it shows on both tabs.
    EXPECT_TRUE(lists(1, "addition_lack"));
    EXPECT_TRUE(lists(2, "addition_lack"));
    EXPECT_FALSE(lists(3, "addition_lack"));
    EXPECT_TRUE(lists(3, "draw_hiragana_1"));
    EXPECT_FALSE(lists(1, "draw_hiragana_1"));
}

TEST_F(WorkFileOrFolderDatasTest, CategoryRowsPickCellsByTheirKind) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, true, {});
    auto category = [](const char* id) { return WorkCategoryMasterTable::FindByWorkCategoryId(id); };
    // A plain category matches by name: the work lists カタカナ among its categories.
    ASSERT_FALSE(category("katakana")->IsNew() || category("katakana")->IsUpdate() || category("katakana")->IsDevelopment());
    const auto katakana = grid.FindAllByWorkLevel(0, category("katakana"));
    // Filtering comes before the layout: the cells left by the category are again grouped and
    // padded to whole rows.
    ExpectWholeGroupRows(katakana);
    ASSERT_FALSE(katakana.empty());
    EXPECT_EQ(Names(katakana)[0], "draw_katakana_sample_1");
    int picked = 0;
    // Checks both directions, that a listed cell has the category and that a cell left out does
    // not. The search compares pointers, so the filtered list has to hold the grid's own cells and
    // not copies.
    for (const WorkFileOrFolderData* cell : grid.Datas()) {
        const bool listed = std::find(katakana.begin(), katakana.end(), cell) != katakana.end();
        EXPECT_EQ(listed, cell->ContainsWorkCategory("カタカナ")) << Names({cell})[0];
        picked += listed;
    }
    // The loop above would also pass if each cell had the category, so this makes sure that the
    // filter had something to leave out.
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
    // Collected in the order of the grid, and the vectors are compared element by element, so the
    // updated cells have to come back in that order too.
    for (const WorkFileOrFolderData* cell : grid.Datas())
        if (cell->IsUpdate()) updated.push_back(cell->IsFolder() ? cell->WorkFolderId() : cell->WorkId().Value());
    auto pickedUpdates = Names(grid.FindAllByWorkLevel(0, &update));
    pickedUpdates.erase(std::remove(pickedUpdates.begin(), pickedUpdates.end(), "-"), pickedUpdates.end());
    EXPECT_EQ(pickedUpdates, updated);
}

TEST_F(WorkFileOrFolderDatasTest, IndexLookupsSkipFillersAndFindWorksInsideFolders) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, true, {});
    // The list with its fillers, because the lookups below return positions in the laid-out grid
    // and not in Datas.
    const auto cells = grid.FindAllByWorkLevel(0, nullptr);
    const std::vector<std::string> names = Names(cells);
    auto at = [&](const std::string& name) { return Position(names, name); };
    namespace Ext = WorkFileOrFolderDataExtensionMethods;
    // The work is no cell of its own, so the lookup gives the position of the folder cell that
    // contains it.
    EXPECT_EQ(Ext::FindIndexByWorkId(cells, WorkId(kLack.back())), at("addition_lack")) << "the folder cell";
    EXPECT_EQ(Ext::FindIndexByWorkId(cells, WorkId("number_addition_and_1")), at("number_addition_and_1"));
    EXPECT_EQ(Ext::FindIndexByWorkId(cells, WorkId("nothing")), -1);
    // Folder cells carry an invalid work id as well, so an empty id must find neither a filler nor
    // a folder.
    EXPECT_EQ(Ext::FindIndexByWorkId(cells, WorkId()), -1) << "fillers never match";
    EXPECT_EQ(Ext::GetAllWorkDataForDebug(cells), nullptr);

    ASSERT_NE(grid.FindByWorkId(WorkId("number_addition_and_1")), nullptr);
    // Unlike the index lookup above, this one doesn't look inside folders. For a work in a folder,
    // a caller has to expect null here or ask the folder rows.
    EXPECT_EQ(grid.FindByWorkId(WorkId(kLack[0])), nullptr) << "file cells only";
    EXPECT_EQ(grid.FindByWorkFolderId("no_such_folder"), nullptr);
    // The folder rows themselves answer for every work they name.
    EXPECT_EQ(folders.FindByWorkId(WorkId(kLack.back())), &folders["addition_lack"]);
    // The subscript throws for an unknown id, while the Find methods return null.
    EXPECT_THROW(folders["nothing"], Platform::KeyNotFoundException);
}

TEST_F(WorkFileOrFolderDatasTest, AFileCellAnswersForItsOneWork) {
    WorkFolderDatas folders(*works, {});
    WorkFileOrFolderDatas grid(*works, folders, true, {});
    const WorkFileOrFolderData& addition = *grid.FindByWorkId(WorkId("number_addition_and_1"));
    // The addresses are equal, so the cell points at the entry in works and holds no copy. works
    // therefore has to outlive the grid.
    EXPECT_EQ(addition.WorkData(), &(*works)[WorkId("number_addition_and_1")]);
    ASSERT_EQ(addition.WorkDatas().size(), 1u);
    EXPECT_EQ(addition.WorkFolderId(), "");
    EXPECT_EQ(addition.WorkLevel(), 1);
    EXPECT_EQ(addition.WorkType(), WorkType::KAZU);
    // Filter 0 lets the cell through whatever its level, and any other value has to match: 1 does
    // for this level 1 work, 2 does not.
    EXPECT_TRUE(addition.IsFilter(0));
    EXPECT_TRUE(addition.IsFilter(1));
    EXPECT_FALSE(addition.IsFilter(2));
    EXPECT_TRUE(addition.ContainsWorkCategory("たしざん"));
    EXPECT_FALSE(addition.ContainsWorkCategory("addition")) << "names, not ids";
    EXPECT_TRUE(addition.IsShow());
    EXPECT_FALSE(addition.IsCompleted());
    // Stored after the grid was built, and the same cell reports it without a rebuild.
    SetWorkProgress("number_addition_and_1", 10);
    EXPECT_TRUE(addition.IsCompleted());
}

// Holds one theme object per row of the theme table and hands out plain pointers to them, in table
// order, as the input of a theme folder.
class ThemeWorkFolderDataTest : public CollectionsTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        for (const ThemeWorkMaster& row : ThemeWorkMasterTable::All()) {
            owned.push_back(std::make_unique<ThemeWorkData>(*child, row));
            list.push_back(owned.back().get());
        }
    }
    // Owns the themes that list points to. Each sits in its own allocation, so the pointers stay
    // good when this vector grows.
    std::vector<std::unique_ptr<ThemeWorkData>> owned;
    std::vector<const ThemeWorkData*> list;
};

TEST_F(ThemeWorkFolderDataTest, AThemeOpensOnceTheOneBeforeItHasItsCertificate) {
    ThemeWorkFolderData addition(*ThemeWorkFolderMasterTable::FindByThemeWorkFolderId("kazu_tashizan"), list);
    const auto& chain = addition.ThemeWorkLinkedDatas();
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0].ThemeWorkData()->ThemeWorkId(), "theme_kazu_2");
    EXPECT_EQ(chain[1].ThemeWorkData()->ThemeWorkId(), "theme_kazu_3");
    EXPECT_TRUE(chain[0].HasNext());
    EXPECT_FALSE(chain[1].HasNext());
    // Each link leads back to the folder object itself, so the check compares addresses.
    EXPECT_EQ(&chain[1].ThemeWorkFolderData(), &addition);
    EXPECT_FALSE(chain[0].IsLock());
    EXPECT_TRUE(chain[1].IsLock());
    // Progress 39 keeps the second theme locked and 40 opens it. The chain is not rebuilt in
    // between, so IsLock reads the current progress of the theme before.
    SetThemeProgress("theme_kazu_2", 39);
    EXPECT_TRUE(chain[1].IsLock());
    SetThemeProgress("theme_kazu_2", 40);
    EXPECT_FALSE(chain[1].IsLock());
    EXPECT_FALSE(chain[0].IsLock());
    EXPECT_EQ(addition.ThemeWorkFolderName(), "たしざん の テーマ");
    EXPECT_TRUE(addition.IsEnable());
}

TEST_F(ThemeWorkFolderDataTest, AThemeTheChildLacksIsAnEmptyLink) {
    std::vector<const ThemeWorkData*> onlySecond;
    for (const ThemeWorkData* theme : list)
        if (theme->ThemeWorkId() == "theme_kazu_3") onlySecond.push_back(theme);
    ASSERT_EQ(onlySecond.size(), 1u);
    ThemeWorkFolderData addition(*ThemeWorkFolderMasterTable::FindByThemeWorkFolderId("kazu_tashizan"), onlySecond);
    // The length comes from the folder's master row and not from the themes passed in, so a
    // missing theme keeps its place as a link with null data that callers must check for.
    ASSERT_EQ(addition.ThemeWorkLinkedDatas().size(), 2u);
    EXPECT_EQ(addition.ThemeWorkLinkedDatas()[0].ThemeWorkData(), nullptr);
    EXPECT_FALSE(addition.ThemeWorkLinkedDatas()[1].IsLock()) << "no theme before it to wait for";
}

}  // namespace
