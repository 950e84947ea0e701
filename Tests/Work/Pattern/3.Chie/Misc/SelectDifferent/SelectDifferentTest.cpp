// The odd-one-out works by colour, shape and picture: rows refused at load, the shipped rows, what a
// drawn board holds, and the colour screen on its shipped template and row.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/common.hpp>
#include "Base/Master/SelectDifferentMaster/Master/Generated/Scripts/Runtime/SelectDifferentMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectDifferentSpriteCore/SelectDifferentSpriteCoreController.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectDifferent/SelectDifferentFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/Common/OddOneBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/SelectDifferent/SelectDifferentController.h"

namespace MyProject {
namespace {

using namespace SelectDifferent;
using KanaCoreTest::KanaCoreBoard;
using Task = WorkTaskChoiceCountPatternMaster;
using Color = CommonSpriteColorType;

// The cap passed to every check. Shapes and pictures are refused from 9 buttons on, while colour
// tasks are already refused at 8, so a lower limit than this one applies to colours.
constexpr int kMost = 8;

using TestSupport::ExpectRefusal;

// Each case puts one task in a table of its own and runs the check on it. The strings "tasks" and
// "patterns" are only labels: the check repeats them in its message, which is how a refusal tells
// which table to open.
TEST(SelectDifferentRows, ARowATaskCouldNotPlayIsRefusedNamingItsTableAndTaskOrPattern) {
    // Pattern 2 pairs red with red and stays in the table for every case, yet the first case
    // passes. A bad pattern is therefore refused through the task that uses it, not for merely
    // being in the table.
    const ColorPatterns colors({WorkSelectDifferentColor1PatternMaster(1, Color::RED, Color::BLUE),
                                WorkSelectDifferentColor1PatternMaster(2, Color::RED, Color::RED)});
    struct ColorCase {
        Task task;
        const char* message;  // nullptr: accepted
    };
    // A task is its id, its button count and its pattern ids. The counts 0 and 8 lie just outside
    // the accepted range of 1 to 7 on either side. An empty pattern list and an id that is not in
    // the table are refused with different messages.
    for (const ColorCase& c : {ColorCase{Task(1, 4, {1}), nullptr}, ColorCase{Task(2, 0, {1}), "tasks task 2: 0 buttons, the screen shows 1 to 7"},
                               ColorCase{Task(3, 8, {1}), "tasks task 3: 8 buttons, the screen shows 1 to 7"},
                               ColorCase{Task(4, 3, {}), "tasks task 4: no pattern"},
                               ColorCase{Task(5, 3, {9}), "tasks task 5: no pattern 9 in patterns"},
                               ColorCase{Task(6, 3, {2}), "patterns pattern 2: the pair holds one value twice"}})
        ExpectRefusal([&] { CheckColor(ChoiceTasks({c.task}), "tasks", colors, "patterns", kMost); }, c.message);

    // The refusal for pattern 2 prints the enum's number, so ShapeType::NONE appears as value 0 in
    // the expected text.
    const ShapePatterns shapes({WorkSelectDifferentShape1PatternMaster(1, ShapeType::CIRCLE, ShapeType::STAR),
                                WorkSelectDifferentShape1PatternMaster(2, ShapeType::CIRCLE, ShapeType::NONE)});
    // Ten pictures a shape: the area is the limit.
    ExpectRefusal([&] { CheckShape(ChoiceTasks({Task(1, 8, {1})}), "tasks", shapes, "patterns", kMost); }, nullptr);
    // One button more than the accepted 8 above, which pins the limit from both sides.
    ExpectRefusal([&] { CheckShape(ChoiceTasks({Task(1, 9, {1})}), "tasks", shapes, "patterns", kMost); },
                  "tasks task 1: 9 buttons, the screen shows 1 to 8");
    ExpectRefusal([&] { CheckShape(ChoiceTasks({Task(2, 3, {2})}), "tasks", shapes, "patterns", kMost); }, "patterns pattern 2: no picture of value 0");

    // Patterns belong to the case here, because a sprite task names a level and not a pattern id.
    // Refusals about a pattern therefore give its row in the table, counted from 1.
    struct SpriteCase {
        std::vector<WorkSelectDifferentSprite1PatternMaster> patterns;
        WorkSelectDifferentSprite1Master task;
        const char* message;
    };
    using P = WorkSelectDifferentSprite1PatternMaster;
    using S = WorkSelectDifferentSprite1Master;
    // A task is its id, its level and its button count. In the fourth case both patterns are of
    // level 1 and only the second is bad, so "row 2" is what tells them apart. Its ids 3, 3, 3 are
    // three entries but one picture, which shows that different ids are counted and not entries.
    for (const SpriteCase& c : {SpriteCase{{P(1, {"1", "2"})}, S(1, 1, 4), nullptr},
                                SpriteCase{{P(1, {"1", "2"})}, S(2, 2, 4), "tasks task 2: no pattern of level 2 in patterns"},
                                SpriteCase{{P(1, {"1", "2"})}, S(3, 1, 9), "tasks task 3: 9 buttons, the screen shows 1 to 8"},
                                SpriteCase{{P(1, {"1", "2"}), P(1, {"3", "3", "3"})}, S(4, 1, 4),
                                           "patterns row 2: fewer than two different pictures, so no odd one"},
                                SpriteCase{{P(1, {"1"})}, S(5, 1, 4), "patterns row 1: fewer than two different pictures, so no odd one"},
                                SpriteCase{{P(1, {"1", "no-such-picture"})}, S(6, 1, 4), "patterns row 1: no picture no-such-picture in the catalogue"}})
        ExpectRefusal([&] { CheckSprite(SpriteTasks({c.task}), "tasks", SpritePatterns(c.patterns), "patterns", kMost); }, c.message);
}

// Runs the checks of the test above on the shipped tables, with the same cap of 8, then hands each
// work's task rows to the mission helper. A row edited in a shipped table so that its task cannot
// be played fails here with the message that names it.
TEST(SelectDifferentContent, EveryShippedTaskPassesItsChecksAndEachWorkPlaysTenMissionsOfFive) {
    const auto colorTasks = Task::LoadTableObject("Master/work_select_different_color_1");
    const auto shapeTasks = Task::LoadTableObject("Master/work_select_different_shape_1");
    const auto spriteTasks = WorkSelectDifferentSprite1Master::LoadTableObject("Master/work_select_different_sprite_1");
    // The pattern table is a temporary, which C++ keeps alive until the whole statement ends, so
    // the reference passed to the check stays valid during the call.
    EXPECT_NO_THROW(CheckColor(*colorTasks, "color", *WorkSelectDifferentColor1PatternMaster::LoadTableObject("Master/work_select_different_color_1_pattern"),
                               "color patterns", kMost));
    EXPECT_NO_THROW(CheckShape(*shapeTasks, "shape", *WorkSelectDifferentShape1PatternMaster::LoadTableObject("Master/work_select_different_shape_1_pattern"),
                               "shape patterns", kMost));
    EXPECT_NO_THROW(CheckSprite(*spriteTasks, "sprite",
                                *WorkSelectDifferentSprite1PatternMaster::LoadTableObject("Master/work_select_different_sprite_1_pattern"),
                                "sprite patterns", kMost));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("select_different_color_1", colorTasks->All());
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("select_different_shape_1", shapeTasks->All());
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("select_different_sprite_1", spriteTasks->All());
}

TEST(SelectDifferentBoards, TheCommonValueFillsAllButOneButtonEachWithAPictureOfItsOwnAndEitherOfThePairMayBeOdd) {
    KanaCoreBoard board;  // the shipped tables and a fresh engine for the pickers
    const ColorPatterns colors({WorkSelectDifferentColor1PatternMaster(1, Color::RED, Color::BLUE)});
    const ShapePatterns shapes({WorkSelectDifferentShape1PatternMaster(1, ShapeType::CIRCLE, ShapeType::HEART)});
    std::set<int> oddColors, oddShapes, oddPlaces;
    for (int draw = 0; draw < 40; ++draw) {
        // One colour board of 4 buttons and one shape board of 7 go through the same checks. The
        // size is what tells them apart further down.
        for (const Board& b : {DrawColor(Task(1, 4, {1}), colors), DrawShape(Task(1, 7, {1}), shapes)}) {
            ASSERT_GE(b.entries.size(), 4u);
            // Holds addresses, so two entries count as the same picture when they point at the
            // same catalogue row.
            std::set<const ILoadableSprite*> pictures;
            int odd = 0;
            for (size_t i = 0; i < b.entries.size(); ++i) {
                pictures.insert(b.entries[i].picture);
                if (b.entries[i].value == b.oddValue) {
                    ++odd;
                    // Places on the shape board are shifted by 100 so that they cannot stand in
                    // for places on the colour board. An odd shape at index 2 is stored as 102, an
                    // odd colour at index 2 as 2, and only 0 to 3 are asked for at the end.
                    oddPlaces.insert(static_cast<int>(i) + (b.entries.size() == 4 ? 0 : 100));
                }
            }
            EXPECT_EQ(odd, 1);
            EXPECT_EQ(pictures.size(), b.entries.size()) << "no picture twice on one board";
        }
        // A further draw, used to look inside the entries as colour pictures, which the loop over
        // both kinds of board cannot do.
        const Board c = DrawColor(Task(1, 4, {1}), colors);
        oddColors.insert(c.oddValue);
        for (const Entry& e : c.entries) {
            // The cast gives null when the entry holds another kind of picture, and the assertion
            // then leaves the test before the pointer is used.
            const auto* picture = dynamic_cast<const ColorSpriteMaster*>(e.picture);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(static_cast<int>(picture->ColorType()), e.value) << "each picture is of its entry's colour";
            EXPECT_EQ(e.name, picture->Text());
        }
        oddShapes.insert(DrawShape(Task(1, 3, {1}), shapes).oddValue);
    }
    // Equality of the sets demands two things: both colours of the pair were odd at least once,
    // and no value from outside the pair ever was.
    EXPECT_EQ(oddColors, (std::set<int>{static_cast<int>(Color::RED), static_cast<int>(Color::BLUE)}));
    EXPECT_EQ(oddShapes, (std::set<int>{static_cast<int>(ShapeType::CIRCLE), static_cast<int>(ShapeType::HEART)}));
    for (int place = 0; place < 4; ++place) EXPECT_TRUE(oddPlaces.contains(place)) << place;
}

// Level 2's ids 3, 4 and 5 are there as decoys: one of them on a board would mean that the draw
// had left the level of the task.
TEST(SelectDifferentBoards, TheOddPictureComesFromTheCommonOnesPatternAndNeverHasItsId) {
    KanaCoreBoard board;
    using P = WorkSelectDifferentSprite1PatternMaster;
    // A repeated id must never stand as its own odd one.
    const SpritePatterns patterns({P(1, {"1", "1", "2"}), P(2, {"3", "4", "5"})});
    std::set<std::string> oddIds;
    for (int draw = 0; draw < 60; ++draw) {
        // Five buttons from a pattern of three entries: a sprite board may show the common picture
        // many times, unlike the colour and shape boards above.
        const Board b = DrawSprite(WorkSelectDifferentSprite1Master(1, 1, 5), patterns);
        // Groups the shown ids by entry value, so that each side of the board can be checked for
        // the pictures it uses.
        std::map<int, std::set<std::string>> idsByValue;
        for (const Entry& e : b.entries) idsByValue[e.value].insert(dynamic_cast<const CommonSpriteMaster*>(e.picture)->CommonSpriteId());
        ASSERT_EQ(idsByValue.size(), 2u);
        // The assertion on two groups comes first because operator[] adds an empty set for a
        // missing key, and reading the first element of an empty set is undefined.
        ASSERT_EQ(idsByValue[b.oddValue].size(), 1u);
        const std::string odd = *idsByValue[b.oddValue].begin();
        // A sprite board marks its two sides with the values 0 and 1, so 1 - oddValue is the other
        // side: an odd value of 1 gives 0 for the common one.
        const std::string common = *idsByValue[1 - b.oddValue].begin();
        EXPECT_NE(odd, common);
        EXPECT_TRUE(std::set<std::string>({"1", "2"}).contains(odd)) << "level 1's pattern only";
        oddIds.insert(odd);
    }
    // Id 1 fills two of the three entries and still has to turn up as the odd one, as does id 2.
    EXPECT_EQ(oddIds, (std::set<std::string>{"1", "2"}));
}

// Plays one task through the real controller: set up, read the board, tap a common button twice,
// then tap the odd one. The order matters, since the right tap ends the task and the count of
// answers runs on from the misses.
TEST(SelectDifferentScreen, ACommonButtonIsOneMissAndSaysItsNameTheOddOneSaysItsNameAndEndsTheTask) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("select_different_color_1");
    auto* controller = board.Place<SelectDifferent::SelectDifferentController>("Work/Common/SelectDifferent/SelectDifferent");
    // Mission 3 shows four buttons.
    board.Await(controller->SetupAsync(row.Attach(board.SetupData(11))));
    // Read only after the setup has been awaited, as the buttons belong to the task that it
    // builds.
    const std::vector<Platform::Node*> buttons = SelectDifferentFinder::Buttons(board.task);
    ASSERT_EQ(buttons.size(), 4u);
    std::set<const Platform::Sprite*> sprites;
    for (Platform::Node* button : buttons) sprites.insert(SelectDifferentFinder::ShownSprite(button));
    EXPECT_EQ(sprites.size(), 4u) << "three different pictures of the common colour and one of the odd";
    Platform::Node* odd = SelectDifferentFinder::OddButton(board.task);
    ASSERT_NE(odd, nullptr);
    std::map<std::string, int> names;
    for (Platform::Node* button : buttons) ++names[SelectDifferentFinder::ShownName(button)];
    // Four buttons but two names: the common colour's name stands on three of them and the odd
    // colour's on one.
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(board.host->title.text, row.Title({}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, row.Title({}).voices);
    // Each button's colour slot shows the colour its name says.
    for (Platform::Node* button : buttons) {
        const std::string name = SelectDifferentFinder::ShownName(button);
        // Stays empty when no colour has the shown name, and the assertion below then stops the
        // test before the value is read.
        std::optional<Platform::Color> named;
        // Looks the name up by walking the enum's numbers from RED to GRAY, so a colour numbered
        // outside that range would not be found.
        for (int type = static_cast<int>(Color::RED); type <= static_cast<int>(Color::GRAY); ++type)
            if (CommonSpriteColorTypeExtensionMethods::GetName(static_cast<Color>(type)) == name)
                named = CommonSpriteColorTypeExtensionMethods::GetColor(static_cast<Color>(type));
        ASSERT_TRUE(named.has_value()) << name;
        const Platform::Color shown = button->Find("Rim")->GetComponent<Platform::SpriteRenderer>()->GetColor();
        EXPECT_EQ(shown, *named) << name;
    }

    // Just one button is odd, so when the first is the odd one the last must be a common one.
    Platform::Node* common = buttons.front() == odd ? buttons.back() : buttons.front();
    // The same common button is tapped twice to show that a miss leaves it usable and that each
    // tap adds one false answer.
    for (int k = 0; k < 2; ++k) {
        // The host counts how often the scene's voice is stopped. Speaking a name raises that
        // count, so the test compares it before and after the tap instead of listening for sound.
        const int stops = board.host->stops;
        board.TapNode(common);
        // Waits for the screen to take input again, so that the next tap is not made during the
        // reaction to this one.
        ASSERT_TRUE(board.UntilFree());
        EXPECT_GT(board.host->stops, stops) << "its name is spoken";
    }
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false}));
    // The mark has to be off before the right tap, otherwise finding it on afterwards would prove
    // nothing.
    EXPECT_FALSE(odd->Find("Checkmark")->ActiveSelf());
    const int stops = board.host->stops;
    board.TapNode(odd);
    // Two misses are already recorded, so the third answer is the one from this tap.
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_GT(board.host->stops, stops);
    EXPECT_TRUE(odd->Find("Checkmark")->ActiveSelf());
    EXPECT_EQ(board.host->answers.back(), true);
}

// Every layout the deck may draw for 1 to 8 buttons in the area, at the template's spacing: no two button
// plates overlap (the staggered layouts set a row off by part of a row).
TEST(SelectDifferentScreen, NoLayoutEitherScreenMayDrawLetsTwoPlatesOverlap) {
    KanaCoreBoard board;
    // The flag picks both the controller type to place and the loader that draws its layouts.
    struct Screen {
        const char* path;
        bool excludes;
    };
    for (const Screen& screen : {Screen{"Work/Common/SelectDifferent/SelectDifferent", true},
                                 Screen{"Work/Common/SelectDifferentSpriteCore/SelectDifferentSpriteCore", false}}) {
        SCOPED_TRACE(screen.path);
        glm::vec2 spacing{};
        LayoutArea area;
        SpriteButtonWithCheckmark* source = nullptr;
        // The two controllers are separate types, so each branch copies the same three things out
        // of its own. Spacing, area and button come from the placed template, so a change to the
        // template is tested without touching this code.
        if (screen.excludes) {
            auto* c = board.Place<SelectDifferent::SelectDifferentController>(screen.path);
            spacing = c->m_layoutSpacing, area = c->m_maxColumnRowData, source = c->m_choiceButtonSource.Get();
        } else {
            auto* c = board.Place<SelectDifferentSpriteCoreController>(screen.path);
            spacing = c->m_layoutSpacing, area = c->m_maxColumnRowData, source = c->m_spriteButtonSource.Get();
        }
        const glm::vec2 plate = source->GetNode()->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->size();
        // Layouts that were already measured. The same one can be drawn many times in 40 tries,
        // and its pairs need checking only once.
        std::set<const CommonLayoutMaster*> seen;
        // Goes up to a full area, columns times rows. The loader picks a layout on each call, so
        // every count is drawn 40 times to reach its variants.
        for (int count = 1; count <= area.column * area.row; ++count)
            for (int draw = 0; draw < 40; ++draw) {
                const CommonLayoutMaster* layout = screen.excludes ? CommonLayoutLoaderStatic::LoadExcludeNames(count, area.Data())
                                                                   : CommonLayoutLoaderStatic::Load(count, area.Data());
                ASSERT_NE(layout, nullptr) << count;
                if (!seen.insert(layout).second) continue;
                const std::vector<glm::vec2> at = layout->GetLocalPositions(spacing);
                for (int i = 0; i < count; ++i)
                    for (int j = i + 1; j < count; ++j) {
                        // Positions are centres and all plates have one size, so two plates are
                        // clear of each other once their centres are a full plate apart on either
                        // axis. With a plate of 2 by 1, centres 1.5 apart in x and 1 in y pass
                        // through y alone. Plates that just touch pass too.
                        const glm::vec2 d = glm::abs(at[static_cast<size_t>(i)] - at[static_cast<size_t>(j)]);
                        EXPECT_TRUE(d.x >= plate.x || d.y >= plate.y) << layout->FileName() << " buttons " << i << " and " << j;
                    }
            }
        // Guards against a loop that measured too little: with eight counts, more than eight
        // layouts means that at least one count had several to draw from.
        EXPECT_GT(seen.size(), 8u);
    }
}

}  // namespace
}  // namespace MyProject
