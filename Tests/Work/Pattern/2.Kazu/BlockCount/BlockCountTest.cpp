// The block-count stage and heaps (read from text, placed in the oblique view, measured), the counted
// rows of a right answer, the choices and the load check, and the block-count screen on its shipped
// template and row. Frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/2.Kazu/BlockCount/Master/Generated/Scripts/Runtime/WorkNumberBlockCount1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/BlockCount/Scripts/BlockCount1/BlockCount1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/BlockCount/Scripts/BlockCount1/BlockCount1TweenCorrect.h"
#include "Work/Scripts/Common/Core/BlockCount/Blocks.h"
#include "Work/Scripts/Common/Core/BlockCount/Stage.h"
#include "Work/Scripts/Common/Core/BlockCount/UIBlocks.h"

namespace MyProject {
namespace {

using BlockCount1::Block;
using BlockCount1::BlockCount1Controller;
using BlockCount1::Blocks;
using BlockCount1::Stage;

// Slack for float places in heap units. The canvas heap's checks use 1e-3 instead, because their
// numbers are about a hundred times larger.
constexpr float kNear = 1e-4f;
constexpr const char* kTemplate = "Work/Common/BlockCount/BlockCount1";

// The grid's width comes from the first non-blank line, each digit is the height of one column,
// and blank lines add no depth. For "120" over "031" that gives width 3, depth 2, height 3 (the
// largest digit) and 1 + 2 + 0 + 0 + 3 + 1 = 7 blocks.
TEST(BlockCountStage, LineBreaksOfEitherKindAndBlankLinesReadTheSameGrid) {
    for (const char* text : {"120\n031", "120\r\n031\r\n\r\n", "\n120\n\n031\n", "1205\n0317"}) {
        SCOPED_TRACE(text);
        const Stage stage(text);
        // This text has a first line of four digits, so the numbers checked below do not fit it
        // and only its width is looked at.
        if (std::string(text) == "1205\n0317") {
            // Characters past the first line's width are not read.
            EXPECT_EQ(stage.Width(), 4);
            continue;
        }
        EXPECT_EQ(stage.Width(), 3);
        EXPECT_EQ(stage.Depth(), 2);
        EXPECT_EQ(stage.Height(), 3);
        EXPECT_EQ(stage.BlockCount(), 7);
        // Get takes the column first and the line second: (1, 1) is the middle digit of "031",
        // while (1, 0) is the middle digit of "120".
        EXPECT_EQ(stage.Get(1, 1), 3);
        EXPECT_EQ(stage.Get(1, 0), 2);
        EXPECT_EQ(stage.Get(0, 1), 0);
        // The voice file follows from the block count, padded to three digits: 7 gives 007.
        EXPECT_EQ(stage.VoiceFileName(), "number_basic/007_number_basic.ogg");
    }
    // Of "03145" the digits 0, 3 and 1 are read and 4 and 5 dropped, so the count stays 1 + 2 + 0
    // + 0 + 3 + 1 = 7.
    const Stage longer("120\n03145");
    EXPECT_EQ(longer.Width(), 3);
    EXPECT_EQ(longer.BlockCount(), 7) << "a longer line is read only up to the first line's width";
}

// Two kinds of refusal are kept apart: a missing line or digit is an index error, a character that
// is no digit is a format error. Too long a line is accepted, too short a one is not.
TEST(BlockCountStage, ATextThatIsNoGridIsRefused) {
    EXPECT_THROW(Stage(""), Platform::IndexOutOfRangeException);
    // Line breaks alone leave no first line to take a width from.
    EXPECT_THROW(Stage("\r\n\n"), Platform::IndexOutOfRangeException);
    EXPECT_THROW(Stage("120\n03"), Platform::IndexOutOfRangeException) << "a line shorter than the first";
    // A space or a plus sign is refused like a letter, although common number parsers would let
    // both pass in front of a digit.
    for (const char* text : {"1 2", "12\n+1", "1a", " 12"}) EXPECT_THROW(Stage{text}, Platform::FormatException) << text;
}

TEST(BlockCountStage, CreateAndGetBlockCountKeepTheOrderOfTheFiles) {
    const auto a = Platform::TextAsset::FromText("a", "3\n");
    const auto b = Platform::TextAsset::FromText("b", "21\r\n11\r\n");
    // The list holds bare pointers, so a and b have to stay alive while Create reads them.
    const std::vector<const Platform::TextAsset*> assets{a.get(), b.get()};
    const std::vector<Stage> stages = Stage::Create(assets);
    // 3 is the single column of the first file; 5 is 2 + 1 + 1 + 1 from the second, whose line
    // breaks are of the other kind.
    EXPECT_EQ(BlockCount1::StageExtensionMethods::GetBlockCount(stages), (std::vector<int>{3, 5}));
    EXPECT_TRUE(BlockCount1::StageExtensionMethods::GetBlockCount(std::vector<Stage>{}).empty());
}

// A heap built on the shipped template's heap, which is never played in, so every block stays in place.
class BlockCountHeap : public AdditionCoreTest::CoreShot {
protected:
    // Places the shipped template on the test's board, finds the heap in it and fills it from the
    // text. The controller's own setup is not run, so the heap holds just the blocks of the given
    // text.
    Blocks* Build(const char* text) {
        // One board a test: a second copy of the template stands beside the first.
        AdditionCoreTest::Board& b = board ? *board : MakeBoard();
        b.Make<BlockCount1Controller>(kTemplate);
        Blocks* heap = b.root->Find("HeapHolder/Heap")->GetComponent<Blocks>();
        heap->Setup(Stage(text));
        return heap;
    }
    // The place relative to the block's parent without the depth, which is what the centring
    // checks compare.
    static glm::vec2 At(const Block* block) {
        const glm::vec3 p = block->GetNode()->LocalPosition();
        return {p.x, p.y};
    }
};

// One block measures 1.75 x 2, and the next column lies 1.0625 to the right and 0.3125 lower. The
// size is the span of the places plus one block: 1.0625 + 1.75 = 2.8125 wide and 0.3125 + 2 =
// 2.3125 high for two columns.
TEST_F(BlockCountHeap, BlocksAreCentredAndTheBaseSpansTheHeap) {
    Blocks* one = Build("1");
    ASSERT_EQ(one->List().size(), 1u);
    EXPECT_NEAR(At(one->List()[0]).x, 0.0f, kNear);
    EXPECT_NEAR(At(one->List()[0]).y, 0.0f, kNear);
    EXPECT_NEAR(one->Offset().x, 0.0f, kNear);
    EXPECT_NEAR(one->Size().x, 1.75f, kNear);
    EXPECT_NEAR(one->Size().y, 2.0f, kNear);

    Blocks* two = Build("11");
    ASSERT_EQ(two->List().size(), 2u);
    // The offset is the middle of the uncentred places with its sign turned: half of (1.0625,
    // -0.3125) is (0.53125, -0.15625), so the blocks are moved by (-0.53125, 0.15625).
    EXPECT_NEAR(two->Offset().x, -0.53125f, kNear);
    EXPECT_NEAR(two->Offset().y, 0.15625f, kNear);
    // (0, 0) and (1.0625, -0.3125) before centring.
    EXPECT_NEAR(At(two->List()[0]).x, -0.53125f, kNear);
    EXPECT_NEAR(At(two->List()[0]).y, 0.15625f, kNear);
    EXPECT_NEAR(At(two->List()[1]).x, 0.53125f, kNear);
    EXPECT_NEAR(At(two->List()[1]).y, -0.15625f, kNear);
    EXPECT_NEAR(two->Size().x, 2.8125f, kNear);
    EXPECT_NEAR(two->Size().y, 2.3125f, kNear);
    // The base is stretched through its scale, which has to equal the heap's measured size.
    const glm::vec3 base = board->root->Find("HeapHolder/Heap/Base")->LocalScale();
    EXPECT_NEAR(base.x, 2.8125f, kNear);
    EXPECT_NEAR(base.y, 2.3125f, kNear);
}

// The picture depends on whether the layer is even or odd, so layers 0 and 2 share one and layer 1
// has the other. That keeps stacked blocks apart to the eye.
TEST_F(BlockCountHeap, LayersAlternateTheirPicturesAndHigherNearerBlocksDrawOnTop) {
    Blocks* column = Build("3");
    ASSERT_EQ(column->List().size(), 3u);
    // The bare sprite pointers are compared, so equal means the very same sprite and not merely a
    // similar one.
    const auto picture = [](const Block* block) { return block->SpriteRenderer()->sprite().get(); };
    EXPECT_EQ(picture(column->List()[0]), picture(column->List()[2]));
    EXPECT_NE(picture(column->List()[0]), picture(column->List()[1]));
    for (int y = 0; y < 3; ++y) {
        const Block* block = column->List()[static_cast<size_t>(y)];
        EXPECT_EQ(block->Y(), y);
        EXPECT_EQ(block->SpriteRenderer()->sortingOrder(), 10 * y);
        // A number is drawn one step above its own block but stays under the block of the next
        // layer, which is ten steps higher: in layer 1 the block has 10, the number 11, and the
        // block above it 20.
        EXPECT_EQ(block->NumberText()->sortingOrder(), 10 * y + 1);
    }

    // Shown layer by layer, and nearer first within a layer: (x 0, layer 0), (x 1, layer 0), (x 0, layer 1).
    Blocks* step = Build("21");
    std::vector<std::array<int, 2>> order;
    for (const Block* block : step->List()) order.push_back({block->X(), block->Y()});
    EXPECT_EQ(order, (std::vector<std::array<int, 2>>{{0, 0}, {1, 0}, {0, 1}}));
}

// LayOutCount makes one row per layer, with the top layer in the first row. In "321" over "100"
// four columns reach layer 0, two reach layer 1 and one reaches layer 2, so the rows hold 1, 2 and
// 4 blocks.
TEST_F(BlockCountHeap, CountedRowsTakeTheTopLayerFirstAndShrinkOnlyWhenTooWide) {
    // Layers of 4, 2 and 1 blocks.
    Blocks* heap = Build("321\n100");
    const glm::vec2 spacing{1.9f, 2.3f};
    const BlockCount1::CountLayout wide = BlockCount1::LayOutCount(heap->List(), spacing, 100.0f);
    ASSERT_EQ(wide.rows.size(), 3u);
    EXPECT_EQ(wide.rows[0].size(), 1u);
    EXPECT_EQ(wide.rows[1].size(), 2u);
    EXPECT_EQ(wide.rows[2].size(), 4u);
    EXPECT_EQ(wide.rows[0][0]->Y(), 2);
    // Within a row the sorting order may stay equal or fall from left to right, but never rise.
    for (const auto& row : wide.rows)
        for (size_t i = 1; i < row.size(); ++i) EXPECT_GE(row[i - 1]->SortingOrder(), row[i]->SortingOrder()) << "the nearest block first";
    EXPECT_EQ(wide.slotXs.size(), 4u) << "every row uses the slots of the longest";
    // Slots are centred on zero: four slots 1.9 apart begin 1.5 spacings to the left, at -2.85.
    // Three rows 2.3 apart likewise begin one spacing above the middle, at 2.3.
    EXPECT_NEAR(wide.slotXs[0], -1.5f * 1.9f, kNear);
    EXPECT_NEAR(wide.rowYs[0], 2.3f, kNear) << "the first row on top";
    // A limit of 100 leaves ample room, and the layout is not enlarged to fill it.
    EXPECT_FLOAT_EQ(wide.scale, 1.0f);

    // Four slots span 3 x 1.9 + 1.75 = 7.45.
    const BlockCount1::CountLayout narrow = BlockCount1::LayOutCount(heap->List(), spacing, 5.0f);
    EXPECT_NEAR(narrow.scale, 5.0f / 7.45f, kNear);
    EXPECT_NEAR(narrow.slotXs[0], -1.5f * 1.9f * narrow.scale, kNear);
}

// A small canvas heap as a result cell draws one: 100 canvas units a heap unit.
TEST_F(BlockCountHeap, ACanvasHeapScalesThePlacesButNotTheBlockExtent) {
    // The board is made here for the engine it brings; the cell is built from the text below and
    // not from the shipped template.
    MakeBoard();
    const std::string rect = R"({"type": "RectTransform", "m_sizeDelta": [175, 200]})";
    // Node paths in the references start below the root "Cell", so the heap's source is
    // "Heap/BlockSource" although it is the heap's own child. The source is inactive and so not
    // itself part of the picture.
    const std::string json = R"({"name": "Cell", "components": [{"type": "RectTransform"}], "children": [{"name": "Heap", "components": [)" + rect +
                             R"(, {"type": "BlockCount1UIBlocks", "m_blockSource": {"node": "Heap/BlockSource", "component": "BlockCount1UIBlock"},
        "m_base": {"node": "Heap/Base"}, "m_rate": 100}], "children": [{"name": "Base", "components": [{"type": "RectTransform"}]},
        {"name": "BlockSource", "active": false, "components": [)" + rect +
                             R"(, {"type": "BlockCount1UIBlock", "m_image": {"node": "Heap/BlockSource", "component": "Image"},
          "m_numberText": {"node": "Heap/BlockSource/Number", "component": "Text"},
          "m_sprites": ["Work/Common/BlockCount/block_even", "Work/Common/BlockCount/block_odd"]}, {"type": "Image"}],
         "children": [{"name": "Number", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})";
    auto cell = Platform::Template::Parse(json, "Cell", Platform::Resources::Templates().get());
    Platform::Node* root = Platform::Instantiate(*cell);
    auto* heap = root->Find("Heap")->GetComponent<BlockCount1::UIBlocks>();
    ASSERT_TRUE(heap);
    heap->Setup(Stage("11"));
    ASSERT_EQ(heap->List().size(), 2u);
    const glm::vec2 first = heap->List()[0]->LocalPositionXY(), second = heap->List()[1]->LocalPositionXY();
    // 100 times the world heap's (-0.53125, 0.15625) and (0.53125, -0.15625).
    EXPECT_NEAR(first.x, -53.125f, 1e-3f);
    EXPECT_NEAR(first.y, 15.625f, 1e-3f);
    EXPECT_NEAR(second.x, 53.125f, 1e-3f);
    EXPECT_NEAR(second.y, -15.625f, 1e-3f);
    // The distance between the places grows with the rate, 1.0625 x 100 = 106.25, but the block's
    // own extent is added as 1.75 and not as 175. Code that reads Size here must expect this mix
    // of units.
    EXPECT_NEAR(heap->Size().x, 106.25f + 1.75f, 1e-3f);
    EXPECT_NEAR(heap->Size().y, 31.25f + 2.0f, 1e-3f);
    EXPECT_EQ(heap->List()[1]->SortingOrder(), 1);
    EXPECT_NE(heap->List()[0]->Image()->sprite(), nullptr);
}

// A candidate lies at most as far from the count as there are buttons, from 1 up to the largest
// number, and is not the count itself. For a count of 8 with 3 buttons the range 5 to 11 is cut at
// 9, which leaves 5, 6, 7 and 9.
TEST(BlockCountChoices, WrongNumbersStayAboveZeroAndWithinTheLargest) {
    struct Case {
        int count, buttons, maxCount;
        std::vector<int> candidates;
    };
    // The last case yields a single number, 1: 3 and 4 are near enough to 2 but lie above the
    // largest number, 2.
    for (const Case& c : std::vector<Case>{{1, 3, 9, {2, 3, 4}}, {8, 3, 9, {5, 6, 7, 9}}, {3, 3, 9, {1, 2, 4, 5, 6}}, {2, 2, 2, {1}}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(BlockCount1Controller::Candidates(c.count, c.buttons, c.maxCount), c.candidates);
    }
}

// Check stops at the first fault by throwing, and its message names the table, the task and, where
// there is one, the stage. Stage numbers count from 1, so stage 2 is the second setting, "twelve",
// with 4 + 4 + 3 + 1 blocks.
TEST(BlockCountChoices, TheLoadCheckNamesTheTaskAndStageItCannotServe) {
    const auto one = Platform::TextAsset::FromText("one", "1\n");
    const auto twelve = Platform::TextAsset::FromText("twelve", "4431\n");
    const auto bad = Platform::TextAsset::FromText("bad", "1x\n");
    // Six lines of six single blocks make 36, which is above the largest number 20 as well. The
    // message expected for this stage shows that the shape is tested before the count.
    const auto deep = Platform::TextAsset::FromText("deep", "111111\n111111\n111111\n111111\n111111\n111111\n");
    TextAssetsSetting stages;
    stages.m_settings.resize(4);
    stages.m_settings[0].Set("one", one);
    stages.m_settings[1].Set("twelve", twelve);
    stages.m_settings[2].Set("bad", bad);
    stages.m_settings[3].Set("deep", deep);
    struct Case {
        WorkNumberBlockCount1Master row;
        int labels;
        const char* message;
    };
    // A row is built from the task's id, its stage numbers and the largest number a button may
    // show; the labels beside it say how many digits the count display can hold.
    const std::vector<Case> cases{
        {WorkNumberBlockCount1Master(7, {5}, 9), 2, "t task 7, stage 5: no such stage file"},
        {WorkNumberBlockCount1Master(7, {}, 9), 2, "t task 7: names no stage file"},
        {WorkNumberBlockCount1Master(7, {3}, 9), 2, "t task 7, stage 3: "},
        {WorkNumberBlockCount1Master(7, {4}, 20), 2, "t task 7, stage 4: wider and deeper"},
        {WorkNumberBlockCount1Master(7, {2}, 11), 2, "t task 7, stage 2: 12 blocks, above the largest number 11"},
        {WorkNumberBlockCount1Master(7, {2}, 15), 1, "t task 7, stage 2: 12 has more digits"},
        // Only 2 is left beside 1.
        {WorkNumberBlockCount1Master(7, {1}, 2), 2, "t task 7, stage 1: too few other numbers up to 2 for 3 buttons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A good row stands in front of the faulty one, so the check must go on past the first
        // task and name the second, task 7.
        const std::vector<WorkNumberBlockCount1Master> rows{WorkNumberBlockCount1Master(1, {1}, 9), c.row};
        try {
            BlockCount1Controller::Check("t", rows, stages, 3, c.labels);
            // Reached only if Check returned without throwing. An exception of another type is not
            // caught below and fails the test by itself.
            ADD_FAILURE() << "not refused";
        } catch (const MasterDataException& e) {
            // The expected text is looked for inside the message, so the case for stage 3 can
            // leave out the wording of the reading error that follows.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // With a largest number of 15 both stages leave enough wrong numbers for three buttons: 2, 3
    // and 4 beside 1, and 9 to 15 without 12 itself beside 12.
    EXPECT_NO_THROW(BlockCount1Controller::Check("t", std::vector<WorkNumberBlockCount1Master>{WorkNumberBlockCount1Master(1, {1, 2}, 15)}, stages, 3, 2));
}

// Runs the whole screen with the shipped row. Open leaves it with the heap fallen in and the
// buttons ready to be tapped.
class BlockCountScreen : public AdditionCoreTest::CoreShot {
protected:
    BlockCount1Controller* Open(int taskId) {
        AdditionCoreTest::Board& b = MakeBoard();
        auto* screen = b.Make<BlockCount1Controller>(kTemplate);
        row = std::make_unique<TestSupport::ShippedWorkRow>("block_count_1");
        // Five tasks make a mission. Task 46 gives mission 45 / 5 + 1 = 10 and place 45 % 5 + 1 =
        // 1 within it; task 50 is the fifth of the same mission.
        auto setup = screen->SetupAsync(row->Attach(WorkMixPatternSetupData(&b.host, WorkId("block_count_1"), MissionNumber((taskId - 1) / 5 + 1), taskId,
                                                                            (taskId - 1) % 5 + 1, false, false)));
        b.Await(setup);
        // The fall-in waits for the task to have played in, every block hidden until then.
        for (const Block* block : HeapBlocks()) hiddenBeforeFallIn = hiddenBeforeFallIn && block->SpriteRenderer()->color().a == 0.0f;
        auto fallIn = screen->OnAfterPlayInAsync();
        b.engine.RunUntil([&] { return fallIn.IsCompleted(); }, 1200);
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(fallIn.IsCompleted()) << "the fall-in never ended";
        return screen;
    }
    // Collected from the whole board, so the search does not depend on which node the blocks hang
    // from.
    std::vector<Block*> HeapBlocks() { return AdditionCoreTest::Shown<Block>(board->root); }
    std::vector<ClickableCharacterText*> Buttons() { return AdditionCoreTest::Shown<ClickableCharacterText>(board->root); }
    std::unique_ptr<TestSupport::ShippedWorkRow> row;
    bool hiddenBeforeFallIn = true;
};

TEST(BlockCountRows, EveryShippedTaskAndStageFilePassesTheLoadCheck) {
    // Points the master data at the shipped files and has to come first, since the row and the
    // table below are loaded from there.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow shipped("block_count_1");
    const std::string& path = shipped.Row().TablePath("tasks");
    const auto table = WorkNumberBlockCount1Master::LoadTableObject(path);
    std::set<int> ids;
    for (const auto& task : table->All()) ids.insert(task.TaskId());
    // Ten missions of five tasks, ids 1 to 50, must all be in the table.
    for (int id = 1; id <= 50; ++id) EXPECT_TRUE(ids.count(id)) << "task " << id;

    // The stage files as the template lists them: 001, 002, ... with no gap.
    TextAssetsSetting stages;
    std::set<int> counts;
    // The number is padded to three digits: 7 becomes 007 and 42 becomes 042. The first name that
    // does not load ends the loop, so files after a gap would not be counted. File k lands at
    // index k - 1, which is how the tasks number their stages.
    for (int k = 1;; ++k) {
        const std::string name = "TextAsset/block_count_1_stage/" + std::string(k < 10 ? "00" : k < 100 ? "0" : "") + std::to_string(k);
        auto asset = Platform::Resources::Load<Platform::TextAsset>(name);
        if (!asset) break;
        counts.insert(Stage(*asset).BlockCount());
        stages.m_settings.emplace_back().Set(name, asset);
    }
    ASSERT_GE(stages.Count(), 15);
    // Each size from 1 to 15 needs a heap of its own, whatever the order of the files.
    for (int n = 1; n <= 15; ++n) EXPECT_TRUE(counts.count(n)) << "no heap of " << n;
    EXPECT_NO_THROW(BlockCount1Controller::Check(path, table->All(), stages, 3, 2));
}

TEST_F(BlockCountScreen, AWrongNumberIsAMissAndTheRightOneCountsTheHeapInRows) {
    // Tasks 1-5 draw heaps of 1 to 3 blocks.
    Open(1);
    AdditionCoreTest::Board& b = *board;
    // Taken before any tap and kept: the count is read from the blocks on show, and the same
    // blocks are looked at again after they have moved into the rows.
    const std::vector<Block*> blocks = HeapBlocks();
    const int count = static_cast<int>(blocks.size());
    ASSERT_GE(count, 1);
    ASSERT_LE(count, 3);
    EXPECT_TRUE(hiddenBeforeFallIn);
    for (const Block* block : blocks) EXPECT_NEAR(block->SpriteRenderer()->color().a, 1.0f, kNear) << "the heap has fallen in";
    EXPECT_EQ(b.host.title.text, row->Title({}).text);

    const std::vector<ClickableCharacterText*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    std::set<std::string> numbers;
    ClickableCharacterText* right = nullptr;
    ClickableCharacterText* wrong = nullptr;
    for (ClickableCharacterText* button : buttons) {
        const std::string text = button->Text()->text();
        numbers.insert(text);
        EXPECT_GT(std::stoi(text), 0);
        (text == std::to_string(count) ? right : wrong) = button;
    }
    EXPECT_EQ(numbers.size(), 3u) << "three different numbers";
    ASSERT_TRUE(right && wrong);
    Write("BlockCount1_task.png");

    b.Tap(wrong->GetNode());
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false})) << "a miss, the task stays open";
    b.Tap(right->GetNode());
    // Time for the counting, which grows with the heap: 3 blocks give 2.5 + 1.35 = 3.85 seconds.
    // The picture is taken then, and the answer is checked after a further wait.
    b.Seconds(2.5f + 0.45f * static_cast<float>(count));
    Write("BlockCount1_counted.png");
    b.Seconds(3.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    std::set<std::string> counted;
    for (const Block* block : blocks) {
        counted.insert(block->NumberText()->text());
        EXPECT_NEAR(block->NumberText()->alpha(), 1.0f, kNear);
        EXPECT_EQ(block->GetNode()->Parent(), b.root->Find("Count")) << "every block was laid out in the rows";
    }
    std::set<std::string> expected;
    for (int k = 1; k <= count; ++k) expected.insert(std::to_string(k));
    // There are as many blocks as expected numbers, so equal sets mean that each number from 1 to
    // the count stands on exactly one block.
    EXPECT_EQ(counted, expected);
}

// The display has one label for each length of number, and the label of the fitting length shows
// the whole number: Digit2 reads "12", not just its last digit. This is settled before any button
// is tapped.
TEST_F(BlockCountScreen, ATwoDigitCountShowsOnTheSecondLabel) {
    // Tasks 46-50 draw heaps of 12 to 15 blocks.
    Open(46);
    const int count = static_cast<int>(HeapBlocks().size());
    ASSERT_GE(count, 12);
    Platform::Node* digit1 = board->root->Find("CorrectCount/Digit1");
    Platform::Node* digit2 = board->root->Find("CorrectCount/Digit2");
    EXPECT_FALSE(digit1->ActiveSelf());
    ASSERT_TRUE(digit2->ActiveSelf());
    EXPECT_EQ(digit2->GetComponent<Platform::TextMesh>()->text(), std::to_string(count));
    Write("BlockCount1_large.png");
}

}  // namespace
}  // namespace MyProject
