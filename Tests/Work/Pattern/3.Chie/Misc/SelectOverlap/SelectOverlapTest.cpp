// The overlap works: the load checks of their rows, the pile's draw and places, and both screens on their
// shipped templates and rows: the pile lies in three layers and only the button of the asked one is right;
// the shape cards pile up in the title's order, a card out of turn being one miss.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectOverlap/SelectOverlapFinders.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectOverlap/Master/Generated/Scripts/Runtime/WorkSelectOverlapMasters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectOverlap/Scripts/SelectOverlap1/SelectOverlap1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectOverlap/Scripts/SelectOverlap2/SelectOverlap2Controller.h"

namespace MyProject {
namespace {

using SelectOverlap1::SelectOverlap1Controller;
using SelectOverlap2::SelectOverlap2Controller;
using Pile = WorkSelectOverlap1Master;
using Picture = WorkSelectOverlap1PatternMaster;
using Stack = WorkSelectOverlap2Master;

// Checks both overlap works at three levels: static rules on hand-made rows, each screen built
// from its shipped template on a test board, and the shipped tables and titles as a whole. Refusal
// turns a load check into text, empty when the row is taken, so that a table of cases can compare
// messages exactly. The screen tests go through SetUpTask, which replaces the board's root and
// finishes the setup before returning; the finders then pick buttons and cards from that root, and
// the host records the title and the answers. Anything found under an earlier root is gone after
// the next SetUpTask.
template <class F>
std::string Refusal(F check) {
    // Only the load check's own exception type becomes text. Another type passes through and fails
    // the test instead of being read as a refusal.
    try {
        check();
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

// A set of four colours: plain shapes that may lie anywhere, a triangle never at the bottom, a star only on top.
std::vector<Picture> FourColours() {
    // The arguments are the picture set, the path, the colour and the lowest layer. Every draw can
    // be completed: with a at the bottom and c in the middle, the top can still be d or f; with b
    // and e, it can be c or d.
    return {Picture(1, "Sprites/a.png", "red", 0), Picture(1, "Sprites/b.png", "blue", 0), Picture(1, "Sprites/c.png", "green", 1),
            Picture(1, "Sprites/d.png", "yellow", 2), Picture(1, "Sprites/e.png", "red", 1), Picture(1, "Sprites/f.png", "blue", 2)};
}

TEST(SelectOverlapRows, APileRowIsRefusedWhenALayerCouldBeLeftWithoutAPicture) {
    struct Case {
        const char* what;
        Pile task;
        std::vector<Picture> pictures;
        const char* refusal;  // nullptr: taken
    };
    // Three pictures but two colours: after red at the bottom and blue in the middle, the third is
    // red again, so layer 2 stays empty.
    const std::vector<Picture> two{Picture(1, "Sprites/a.png", "red", 0), Picture(1, "Sprites/b.png", "blue", 0),
                                   Picture(1, "Sprites/c.png", "red", 0)};
    // Only a drawn middle picture of lowest layer 1 leaves the top without one: a plain first draw hides it.
    const std::vector<Picture> trap{Picture(1, "Sprites/a.png", "red", 0), Picture(1, "Sprites/b.png", "blue", 0),
                                    Picture(1, "Sprites/c.png", "green", 0), Picture(1, "Sprites/d.png", "yellow", 1)};
    // The last case is refused although most of its draws would work. With a at the bottom and d,
    // of lowest layer 1, in the middle, the top needs another colour of lowest layer 1 or 2, and b
    // and c are both 0. The check must therefore follow every possible draw, not find one that
    // fits. In the case with sets 1 and 7, set 1 is sound and the refusal names only 7.
    const std::vector<Case> cases{
        {"a set that fills every pile", {4, {0, 1, 2}, {1}}, FourColours(), nullptr},
        {"no layer to ask", {4, {}, {1}}, FourColours(), "no layer to ask"},
        {"a layer above the top", {4, {0, 3}, {1}}, FourColours(), "layer 3 is not 0 to 2"},
        {"a layer below the bottom", {4, {-1}, {1}}, FourColours(), "layer -1 is not 0 to 2"},
        {"no picture set", {4, {0}, {}}, FourColours(), "no picture set"},
        {"a set the table lacks", {4, {0}, {1, 7}}, FourColours(), "picture set 7 can be left without a picture for layer 0"},
        {"two colours for three layers", {4, {0}, {1}}, two, "picture set 1 can be left without a picture for layer 2"},
        {"a draw that leaves the top empty", {4, {2}, {1}}, trap, "picture set 1 can be left without a picture for layer 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Pile> tasks{c.task};
        const std::vector<Picture> pictures = c.pictures.empty() ? FourColours() : c.pictures;
        const std::string refusal = Refusal([&] { SelectOverlap1Controller::Check("Master/t", tasks, pictures); });
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        // Compared whole, prefix included, so the refusal must name the table and the task as well
        // as the reason.
        EXPECT_EQ(refusal, std::string("Master/t task 4: ") + c.refusal);
    }
    // With no tasks at all the pictures are still checked: a lowest layer of 3 lies above the top
    // layer, 2, and is refused by its path.
    const std::vector<Picture> low{Picture(1, "Sprites/a.png", "red", 3)};
    EXPECT_NE(Refusal([&] { SelectOverlap1Controller::Check("Master/t", std::vector<Pile>{}, low); }).find("Sprites/a.png has the lowest layer 3"),
              std::string::npos);
}

// Over many draws: three colours, each picture at or above its lowest layer, and once a picture of lowest
// layer 1 lies in the middle the top one is of lowest layer 1 or 2.
TEST(SelectOverlapRows, APileKeepsEachPictureAtOrAboveItsLowestLayerInThreeColours) {
    const std::vector<Picture> pictures = FourColours();
    std::set<std::string> seenOnTop;
    // The many draws make the rare branches show up, above all a middle picture of lowest layer 1,
    // on which the condition below depends.
    for (int k = 0; k < 400; ++k) {
        const SelectOverlap1Controller::Pictures pile = SelectOverlap1Controller::DrawPile(pictures, 1);
        // The size is asserted before the layers are indexed, because an impossible draw gives
        // back an empty pile.
        ASSERT_EQ(pile.size(), 3u);
        std::set<std::string> colours;
        for (int layer = 0; layer < 3; ++layer) {
            // The index in the pile is the layer, 0 at the bottom. A picture of lowest layer 1 may
            // lie at 1 or 2 but not at 0.
            EXPECT_LE(pile[static_cast<size_t>(layer)]->MinSortingOrder(), layer) << pile[static_cast<size_t>(layer)]->SpritePath();
            colours.insert(pile[static_cast<size_t>(layer)]->ColorTag());
        }
        EXPECT_EQ(colours.size(), 3u);
        // Without this rule a picture that may lie anywhere could cover one of lowest layer 1.
        // With c in the middle, only d, e or f may lie on top, less the one that shares the
        // bottom's colour.
        if (pile[1]->MinSortingOrder() == 1) {
            EXPECT_GE(pile[2]->MinSortingOrder(), 1);
        }
        seenOnTop.insert(pile[2]->SpritePath());
    }
    EXPECT_TRUE(seenOnTop.count("Sprites/d.png")) << "a picture of lowest layer 2 is drawn on top";
    EXPECT_TRUE(SelectOverlap1Controller::DrawPile(pictures, 2).empty()) << "a set without pictures gives no pile";
}

TEST(SelectOverlapRows, PlacesAreTheUnitOffsetsOfAThreeByThreeGrid) {
    using P = SelectOverlap1Controller::PositionType;
    // The y axis points up, so the top row has +1 and the bottom row -1. The offsets are bare
    // units, and the screen multiplies them by its template's distance.
    const std::map<P, glm::vec2> offsets{{P::LEFT_TOP, {-1, 1}}, {P::TOP, {0, 1}},       {P::RIGHT_TOP, {1, 1}},
                                         {P::LEFT, {-1, 0}},     {P::CENTER, {0, 0}},    {P::RIGHT, {1, 0}},
                                         {P::LEFT_BOTTOM, {-1, -1}}, {P::BOTTOM, {0, -1}}, {P::RIGHT_BOTTOM, {1, -1}}};
    for (auto [position, offset] : offsets) EXPECT_EQ(SelectOverlap1Controller::GetLocalPosition(position), offset) << static_cast<int>(position);
    // Both values lie outside the nine places. The exception is of another type than the load
    // checks throw, so Refusal cannot be used here.
    for (int bad : {-1, 9}) {
        try {
            SelectOverlap1Controller::GetLocalPosition(static_cast<P>(bad));
            ADD_FAILURE() << bad;
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("positionType: " + std::to_string(bad)), std::string::npos) << e.what();
        }
    }
    // Every set pushes its three pictures to three different sides, never the centre.
    for (const auto& set : SelectOverlap1Controller::PositionSets()) {
        // The set drops repeats, so a size of 3 means that no two pictures are pushed to the same
        // side.
        EXPECT_EQ(std::set<P>(set.begin(), set.end()).size(), 3u);
        EXPECT_EQ(std::count(set.begin(), set.end(), P::CENTER), 0);
    }
}

TEST(SelectOverlapRows, AStackRowIsRefusedWhenItsCountsOrPicturesCannotMakeTheOrder) {
    // The ids of the shape pictures that have a plain shape, taken from the table itself, so the
    // cases keep working when pictures are added.
    std::vector<int> plain;
    for (const ShapeSpriteMaster& s : ShapeSpriteMasterTable::All())
        if (s.PlainShapeType() != ShapeType::NONE) plain.push_back(s.ShapeSpriteId());
    // The same ids without any star, to show that one missing shape is enough for a refusal.
    std::vector<int> noStar;
    for (int id : plain)
        if (ShapeSpriteMasterTable::FindByShapeSpriteId(id)->GetShapeType() != ShapeType::STAR) noStar.push_back(id);
    struct Case {
        const char* what;
        Stack task;
        ColumnRowData grid;
        std::string refusal;  // empty: taken
    };
    // Each grid is chosen so that only the named reason applies: six shapes get a grid of 4 x 3,
    // which has room for twelve cards, so the count alone is refused, while four cards in 3 x 1
    // lack a place. The row without stars asks for only two shapes and is still refused, because
    // any of the five could be drawn.
    const std::vector<Case> cases{
        {"one to five shapes", {4, {1, 5}, plain}, {3, 2}, ""},
        {"no count", {4, {}, plain}, {3, 2}, "no count of shapes"},
        {"no shape", {4, {0}, plain}, {3, 2}, "a count of 0 shapes, not 1 to 5"},
        {"more than the five shapes", {4, {6}, plain}, {4, 3}, "a count of 6 shapes, not 1 to 5"},
        {"more cards than the grid holds", {4, {4}, plain}, {3, 1}, "no layout of 4 cards within 3 x 1"},
        // The layout table has no row of five: a grid of room enough is not a layout.
        {"five in a row", {4, {5}, plain}, {5, 1}, "no layout of 5 cards within 5 x 1"},
        {"a picture the table lacks", {4, {2}, {1, 9999}}, {3, 2}, "no shape picture 9999"},
        {"no star to draw", {4, {2}, noStar}, {3, 2}, "no picture of the shape " + ShapeTypeExtensionMethods::GetName(ShapeType::STAR)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Stack> tasks{c.task};
        // The last argument lists the layouts to leave out; none are left out here, so a refusal
        // over the grid comes from the grid alone.
        const std::string refusal = Refusal([&] { SelectOverlap2Controller::Check("Master/t", tasks, c.grid, {}); });
        EXPECT_EQ(refusal, c.refusal.empty() ? "" : "Master/t task 4: " + c.refusal);
    }
    // The square layouts are the only ones of four within 2 x 2: without them there is none.
    const std::vector<Stack> four{Stack(4, {4}, plain)};
    // Leaving out one of the three square layouts still leaves two to choose from. Only when all
    // three are named does the same row fail.
    EXPECT_NO_THROW(SelectOverlap2Controller::Check("Master/t", four, {2, 2}, {"4_2_2_a1"}));
    EXPECT_EQ(Refusal([&] { SelectOverlap2Controller::Check("Master/t", four, {2, 2}, {"4_2_2_a1", "4_2_2_a2", "4_2_2_a3"}); }),
              "Master/t task 4: no layout of 4 cards within 2 x 2");
}

TestSupport::ShippedWorkRow ShippedPile() { return TestSupport::ShippedWorkRow("select_overlap_1"); }
TestSupport::ShippedWorkRow ShippedStack() { return TestSupport::ShippedWorkRow("select_overlap_2"); }

// Builds the screen of a work for one task and runs its setup to the end. Gives null when the
// template does not provide the controller, so callers assert on the result before using it.
template <class Work>
Work* SetUpTask(AdditionCoreTest::Board& b, const TestSupport::ShippedWorkRow& shipped, int taskId) {
    // The earlier screen is destroyed at once, not at the end of the frame, so that a search from
    // the root cannot meet nodes of two tasks.
    if (b.root) Platform::DestroyImmediate(b.root);
    auto* screen = b.Make<Work>(shipped.Row().Kind().templatePath);
    if (!screen) return nullptr;
    // Mission and place follow from the task id, five tasks to a mission: 46 gives 45 / 5 + 1 =
    // mission 10 and 45 % 5 + 1 = place 1, and 48 gives mission 10, place 3.
    auto setup = screen->SetupAsync(shipped.Attach(WorkMixPatternSetupData(&b.host, WorkId(shipped.Row().Id()), MissionNumber((taskId - 1) / 5 + 1),
                                                                          taskId, (taskId - 1) % 5 + 1, false, false)));
    // Finished before returning, which also matters for callers that pass a temporary row: it
    // lives only until this call ends.
    b.Await(setup);
    return screen;
}

// Indexed by the layer, so the order must stay bottom, middle, top to match sorting orders 0, 1
// and 2.
const char* kLayerCases[] = {"bottom", "middle", "top"};

// Three tasks of one scene ask the three layers once each; each pile lies at its set's sides at the
// template's distance, turned by three of its angles, and the title is the row's for the asked layer.
TEST(SelectOverlap1Screen, ThreeTasksAskEachLayerOnceOverAPileOfThreeLayers) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow shipped = ShippedPile();
    std::set<int> asked;
    // The first three tasks of mission 10. The controller is built anew for each, so no field of
    // one instance can carry the layers already asked over to the next.
    for (int taskId : {46, 47, 48}) {
        SCOPED_TRACE(taskId);
        auto* work = SetUpTask<SelectOverlap1Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        asked.insert(work->CorrectSortingOrder());
        // The expected title is chosen by the layer the controller reports, so the test holds
        // whichever layer is drawn first.
        const WorkTitle expected = shipped.Title({}, kLayerCases[work->CorrectSortingOrder()]);
        EXPECT_EQ(b.host.title.text, expected.text);
        EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);

        std::set<int> layers;
        std::set<float> angles;
        std::set<std::pair<int, int>> places;
        for (Platform::SpriteRenderer* r : work->PileRenderers()) {
            layers.insert(r->sortingOrder());
            // Rounded to whole degrees, so that float noise cannot make two equal angles count as
            // different.
            angles.insert(std::round(r->GetNode()->LocalEulerAngles().z));
            // Dividing by the template's distance brings the position back to unit steps: at a
            // distance of 2, a picture at (-2, 2) becomes (-1, 1). Rounding is needed because a
            // plain cast would turn 0.9999 into 0.
            const glm::vec3 at = r->GetNode()->LocalPosition() / work->m_sampleLocalPositionDistance;
            places.insert({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
        }
        EXPECT_EQ(layers, (std::set<int>{0, 1, 2}));
        EXPECT_EQ(angles.size(), 3u) << "three different angles";
        bool inASet = false;
        // The places are compared as sets, so it does not matter which picture lies on which side,
        // only that the three sides belong together.
        for (const auto& set : SelectOverlap1Controller::PositionSets()) {
            std::set<std::pair<int, int>> want;
            for (auto p : set) {
                const glm::vec2 o = SelectOverlap1Controller::GetLocalPosition(p);
                want.insert({static_cast<int>(o.x), static_cast<int>(o.y)});
            }
            inASet = inASet || want == places;
        }
        EXPECT_TRUE(inASet) << "the three pictures lie at the sides of one position set";
        // The buttons show the pile's three pictures.
        std::set<const Platform::Sprite*> pile, buttons;
        // Sprites are compared by address, the same way the finder tells the right button from the
        // others.
        for (Platform::SpriteRenderer* r : work->PileRenderers()) pile.insert(r->sprite().get());
        for (const auto& button : work->m_spriteButtons) buttons.insert(button->SpriteRenderer()->sprite().get());
        EXPECT_EQ(pile, buttons);
    }
    EXPECT_EQ(asked, (std::set<int>{0, 1, 2}));
}

// A wrong button is one miss and leaves the task open; the right one pulses the asked picture and answers after the delay.
TEST(SelectOverlap1Screen, AWrongButtonIsOneMissAndTheRightOneAnswersAfterThePulse) {
    AdditionCoreTest::Board b;
    auto* work = SetUpTask<SelectOverlap1Controller>(b, ShippedPile(), 46);
    ASSERT_NE(work, nullptr);
    // The finder compares each button's picture with the one at the asked layer, and with false it
    // returns the first button that differs.
    b.Tap(SelectOverlapFinders::PileButton(b.root, false));
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    b.Seconds(2.0f);
    EXPECT_EQ(b.host.answers, std::vector<bool>{false}) << "a miss does not end the task";

    // Found by its sorting order, as the button finder does it, so the pulse is measured on the
    // picture the title asks for.
    Platform::SpriteRenderer* asked = nullptr;
    for (Platform::SpriteRenderer* r : work->PileRenderers())
        if (r->sortingOrder() == work->CorrectSortingOrder()) asked = r;
    ASSERT_NE(asked, nullptr);
    // Taken before the right tap, as the pulse changes it. The growth and the return are both
    // measured against this value.
    const float scale = asked->GetNode()->LocalScale().x;
    Platform::UITestInput::Tap(SelectOverlapFinders::PileButton(b.root, true));
    // A moment in the middle of the pulse: the picture has grown, but the second answer must not
    // have been given yet.
    b.Seconds(0.25f);
    EXPECT_GT(asked->GetNode()->LocalScale().x, scale + 0.1f) << "the asked picture grows";
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    b.engine.RunUntil([&] { return b.host.answers.size() == 2; }, 600);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    EXPECT_NEAR(asked->GetNode()->LocalScale().x, scale, 1e-3f) << "the pulse ends where it began";
}

// Drags a card to the place and waits until the work takes input again, so the next drop does not
// fall into a blocked screen.
void Drop(AdditionCoreTest::Board& b, Platform::Node* card, Platform::Node* place) {
    Platform::UITestInput::DragTo(card, place, 10);
    // Time for the drop to be handled before the block is looked at. Checked at once, the screen
    // might not be blocked yet and the wait would end too early.
    b.Seconds(0.7f);
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
}

// The second shape first is one miss and the card goes back; in order the cards lie on the place at
// sorting orders 0, 1, 2, ..., one place shown at a time, and the last one answers.
TEST(SelectOverlap2Screen, ACardOutOfTurnIsOneMissAndTheOrderPilesTheCardsUp) {
    AdditionCoreTest::Board b;
    // A card counts its own miss through the running host.
    WorkMiss::Enter(b.host);
    const TestSupport::ShippedWorkRow shipped = ShippedStack();
    auto* work = SetUpTask<SelectOverlap2Controller>(b, shipped, 46);
    ASSERT_NE(work, nullptr);
    // A copy, so the comparisons to the end of the test use the order as it was asked.
    const std::vector<ShapeType> order = work->ShapeTypes();
    ASSERT_GE(order.size(), 4u) << "the last mission piles four or five";
    EXPECT_EQ(std::set<ShapeType>(order.begin(), order.end()).size(), order.size()) << "no shape twice";

    const WorkTitle expected = shipped.Title({SelectOverlap2Controller::OrderValue(shipped.Row().String("shape"), order)});
    EXPECT_EQ(b.host.title.text, expected.text);
    EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);
    // One voice for each shape and one for the closing words: four shapes make five voices, and
    // the first four must follow the asked order.
    ASSERT_EQ(expected.voices.size(), order.size() + 1);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(expected.voices[i], ShapeTypeExtensionMethods::GetVoiceFileName(order[i]));

    // The wrong move is the second shape on its own. It does belong to the stack, so what is
    // refused is its turn, not the card.
    const WorkPlayerSupport::Moves wrong = SelectOverlapFinders::StackMoves(b.root, false);
    ASSERT_EQ(wrong.size(), 1u);
    Drop(b, wrong[0].first, wrong[0].second);
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    // The index counts the cards laid down. It stays at 0 after the miss, so the first shape is
    // still the one awaited.
    EXPECT_EQ(work->CurrentIndex(), 0);

    // All moves are worked out before the first drop and share one target, the model of the place.
    // Each drag lands on whichever copy is shown there at that moment.
    const WorkPlayerSupport::Moves right = SelectOverlapFinders::StackMoves(b.root, true);
    ASSERT_EQ(right.size(), order.size());
    for (size_t i = 0; i < right.size(); ++i) {
        SCOPED_TRACE(i);
        // The finder gives null for a shape that no shown card carries, and a drag needs a real
        // node.
        ASSERT_NE(right[i].first, nullptr);
        int shownPlaces = 0;
        // Each active drop place adds 1. A second one would leave open where the next card
        // belongs.
        for (auto* drop : AdditionCoreTest::Shown<DropComponent>(b.root)) shownPlaces += drop->GetNode()->ActiveInHierarchy();
        EXPECT_EQ(shownPlaces, 1) << "one place shown at a time";
        Drop(b, right[i].first, right[i].second);
        EXPECT_EQ(work->CurrentIndex(), static_cast<int>(i + 1));
    }
    ASSERT_EQ(work->PlacedCards().size(), order.size());
    // The cards are listed in the order they were laid, and each one's sorting order equals its
    // index, so a later card covers the earlier ones.
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(work->PlacedCards()[i]->SortingOrder(), static_cast<int>(i));
    b.engine.RunUntil([&] { return b.host.answers.size() == 2; }, 600);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    // Closes the Enter made at the start while the board that holds the host still exists.
    WorkMiss::Leave(b.host);
}

// The titles as the child reads and hears them: the pile asks for its layer, the stack names its shapes
// in brackets in their order (the nobr marks only keep a name on one line and are not shown).
TEST(SelectOverlapContent, TheTitlesNameTheLayerAndTheShapesInTheirOrder) {
    const TestSupport::ShippedWorkRow pile = ShippedPile();
    struct Layer { int layer; const char* text; const char* voice; };
    // Texts and voices are written out in full here, not read from the row, so a change in the
    // shipped title shows up as a failure.
    for (const Layer& c : {Layer{0, "<style=em>いちばん  した</style>に  あるものを  えらんでね", "work_header_2/206_work_header_2.ogg"},
                           Layer{1, "<style=em>まんなか</style>に  あるものを  えらんでね", "work_header_2/207_work_header_2.ogg"},
                           Layer{2, "<style=em>いちばん  うえ</style>に  あるものを  えらんでね", "work_header_2/208_work_header_2.ogg"}}) {
        const WorkTitle title = pile.Title({}, kLayerCases[c.layer]);
        EXPECT_EQ(title.text, c.text) << c.layer;
        EXPECT_EQ(title.voices, std::vector<std::string>{c.voice}) << c.layer;
    }
    const TestSupport::ShippedWorkRow stack = ShippedStack();
    // Works on its own copy of the text. The search starts anew after each removal, since erasing
    // shifts what follows, and it ends once the mark is gone.
    const auto shown = [](std::string text) {
        for (const std::string mark : {"<nobr>", "</nobr>"})
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.erase(at, mark.size());
        return text;
    };
    struct Order { std::vector<ShapeType> shapes; const char* text; std::vector<std::string> voices; };
    // Two orders cover the joining: two shapes stand in brackets side by side with nothing between
    // them, and one shape stands alone. The voices follow the same pattern, the shapes first and
    // the closing line last.
    const Order orders[] = {
        {{ShapeType::STAR, ShapeType::CIRCLE}, "「ほし」「まる」の  じゅんばんで\n<style=em>かさねてね</style>",
         {"common/033_common.ogg", "common/015_common.ogg", "work_header_2/209_work_header_2.ogg"}},
        {{ShapeType::SQUARE}, "「しかく」の  じゅんばんで\n<style=em>かさねてね</style>", {"common/017_common.ogg", "work_header_2/209_work_header_2.ogg"}},
    };
    for (const Order& o : orders) {
        const WorkTitle title = stack.Title({SelectOverlap2Controller::OrderValue(stack.Row().String("shape"), o.shapes)});
        EXPECT_EQ(shown(title.text), o.text);
        EXPECT_EQ(title.voices, o.voices);
    }
}

// Every shipped task of both works passes its load check (the stack's with its template's card
// layout), each work has ten missions of five, the pile's pictures are shape pictures, and every title is heard.
TEST(SelectOverlapContent, EveryShippedTaskPassesItsCheckAndEveryTitleIsHeard) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow pile = ShippedPile();
    const TestSupport::ShippedWorkRow stack = ShippedStack();
    WorkRowTables pileTables(pile.Row());
    WorkRowTables stackTables(stack.Row());
    const auto& pileTasks = pileTables.Get<Pile>("tasks").All();
    const auto& pictures = pileTables.Get<Picture>("pictures").All();
    const auto& stackTasks = stackTables.Get<Stack>("tasks").All();
    EXPECT_NO_THROW(SelectOverlap1Controller::Check(pile.Row().TablePath("tasks"), pileTasks, pictures));
    // The stack's check needs a built screen, since the size of the grid and the layouts to leave
    // out are read from the template. The pile's check needs only its two tables.
    auto* stackScreen = b.Make<SelectOverlap2Controller>(stack.Row().Kind().templatePath);
    ASSERT_NE(stackScreen, nullptr);
    EXPECT_NO_THROW(SelectOverlap2Controller::Check(stack.Row().TablePath("tasks"), stackTasks, stackScreen->m_maxColumnRowData.Data(),
                                                    stackScreen->m_excludeLayoutNames));
    // Written once for two row types. Both comparisons are needed: 51 rows with one id repeated
    // still make the set 1 to 50, and only the difference in size gives them away.
    auto expectFiftyTasks = [](const auto& tasks) {
        std::set<int> ids;
        for (const auto& t : tasks) ids.insert(t.TaskId());
        EXPECT_EQ(ids.size(), tasks.size()) << "a task id twice";
        std::set<int> fifty;
        for (int id = 1; id <= 50; ++id) fifty.insert(id);
        EXPECT_EQ(ids, fifty);
    };
    expectFiftyTasks(pileTasks);
    expectFiftyTasks(stackTasks);
    // Pile pictures are named by path, not by a shape id, so each path is looked up among the
    // shape pictures to show that it leads to one.
    for (const Picture& p : pictures) {
        const auto& shapes = ShapeSpriteMasterTable::All();
        EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [&](const ShapeSpriteMaster& s) { return s.SpritePath() == p.SpritePath(); }))
            << p.SpritePath();
    }
    // The voices are gathered first from the titles of all three layers, then from the stack's
    // title and the shapes, and are checked together below.
    std::vector<std::string> voices;
    for (const char* layer : kLayerCases)
        for (const std::string& v : pile.Row().Title(layer).voices) voices.push_back(v);
    // The raw title holds a placeholder where the shapes are spoken. It is no voice file and is
    // skipped; the voices of all the shapes are added in its place.
    for (const std::string& v : stack.Row().Title().voices)
        if (v != "{order}") voices.push_back(v);
    for (const ChieShapeMaster& shape : ChieShapeMasterTable::All()) voices.push_back(shape.VoiceFileName());
    for (const std::string& voice : voices) {
        const std::string heard = TestSupport::HeardVoice(voice);
        // A missing voice comes back as a text with this marker, not as an error, so it is looked
        // for by its words. The check for emptiness covers a voice that says nothing.
        EXPECT_EQ(heard.find("(no voice"), std::string::npos) << voice << ": " << heard;
        EXPECT_FALSE(heard.empty()) << voice;
    }
}

}  // namespace
}  // namespace MyProject
