// The select-any cores on their shipped templates: the other items drawn beside the characters, the
// faults of counts a screen cannot hold, the tap screen's cells and colours, and the drag screen's
// hand hint, slots and misses.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacter1CoreController.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacter2CoreController.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacterItems.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

constexpr const char* kTapCore = "Work/Common/SelectAnyCharacterCore/SelectAnyCharacter1Core";
constexpr const char* kDragCore = "Work/Common/SelectAnyCharacterCore/SelectAnyCharacter2Core";

// Draws the other items many times because the mix is random. The number of numerals runs from 0
// to total - correct when numerals are allowed: 5 items with 2 characters leave 3 others, so 0, 1,
// 2 or 3 numerals. Without numerals, or with nothing but characters, 0 is the one possible count.
TEST(SelectAnyCharacterItems, TheOtherItemsArePicturesOfCategoriesAndNumeralsOtherThanOneEachCountOfNumeralsAlikeLikely) {
    KanaCoreBoard board;
    const std::vector<int>& allowed = SelectAnyCharacterItems::DistractorNumbers();
    struct Case { int total, correct; bool useNumber; int maxNumbers; };
    for (const Case& c : {Case{5, 2, false, 0}, Case{4, 4, true, 0}, Case{5, 2, true, 3}, Case{9, 4, true, 5}}) {
        std::map<size_t, int> numberCounts;
        constexpr int kDraws = 400;
        for (int draw = 0; draw < kDraws; ++draw) {
            const SelectAnyCharacterItems items = SelectAnyCharacterItems::Draw(c.total, c.correct, c.useNumber);
            ASSERT_EQ(static_cast<int>(items.pictures.size() + items.numbers.size()), c.total - c.correct);
            ++numberCounts[items.numbers.size()];
            // A set drops duplicates, so equal sizes mean that no numeral was drawn twice; the
            // picture groups below are checked the same way.
            EXPECT_EQ(std::set<int>(items.numbers.begin(), items.numbers.end()).size(), items.numbers.size()) << "no numeral twice";
            for (int number : items.numbers) EXPECT_NE(std::find(allowed.begin(), allowed.end(), number), allowed.end()) << number;
            std::set<std::string> groups;
            for (const CommonSpriteMaster* picture : items.pictures) {
                EXPECT_FALSE(picture->IsIndependent()) << picture->CommonSpriteId();
                EXPECT_TRUE(picture->IsUseWorkNumber()) << picture->CommonSpriteId();
                groups.insert(picture->CommonSpriteGroupId());
            }
            EXPECT_EQ(groups.size(), items.pictures.size()) << "one picture of a group";
        }
        // Each possible count has to turn up at least once in the 400 draws, and none above the
        // maximum.
        EXPECT_EQ(static_cast<int>(numberCounts.size()), c.maxNumbers + 1) << c.total << " " << c.correct;
        // 0 to every other item numerals, each about as often.
        if (c.maxNumbers == 0) continue;
        for (const auto& [count, times] : numberCounts) {
            // The band is half the expected count either way: 100 give or take 50 for four
            // possible counts, 66 give or take 33 for six. A fair draw strays by about 9 and 7
            // (one standard deviation), so chance alone hardly ever leaves the band.
            EXPECT_NEAR(times, kDraws / (c.maxNumbers + 1), kDraws / (c.maxNumbers + 1) / 2) << count << " numerals";
        }
    }
    EXPECT_EQ(std::count(allowed.begin(), allowed.end(), 1), 0) << "1 looks like a stroke of a kana";
    EXPECT_EQ(allowed.size(), 9u);
}

// An empty string means that the counts fit. The shared check covers the item limit and the number
// of characters; the tap screen reports the same faults and adds one of its own when its grid has
// no layout for the total.
TEST(SelectAnyCharacterItems, CountsAScreenCannotHoldAreNamed) {
    KanaCoreBoard board;
    auto* tap = board.Place<SelectAnyCharacter1CoreController>(kTapCore);
    struct Case { int total, correct; const char* fault; };
    // 1 of 1 and 9 of 5 sit on the limits and pass; 3 with 4, 10 with 2 and 3 with 0 each break
    // one rule.
    for (const Case& c : {Case{1, 1, ""}, Case{9, 5, ""}, Case{3, 4, "3 items for 4 characters"}, Case{10, 2, "10 items (9 colours at most)"},
                          Case{3, 0, "0 characters to find"}}) {
        EXPECT_EQ(SelectAnyCharacterItems::CountFault(c.total, c.correct), c.fault) << c.total << " " << c.correct;
        EXPECT_EQ(tap->CountFault(c.total, c.correct), c.fault) << c.total << " " << c.correct;
    }
    // Every count up to nine has a stored layout in the tap screen's grid; a narrower grid may have none.
    for (int total = 1; total <= 9; ++total) EXPECT_EQ(tap->CountFault(total, 1), "") << total;
    // Narrowed only after the loop over the totals, since it changes the same core. Two items pass
    // the shared check, so the fault that comes back is the grid's.
    tap->m_maxColumn = 1;
    tap->m_maxRow = 1;
    EXPECT_EQ(tap->CountFault(2, 1), "no stored layout of 2 cells in 1 by 1");
}

// The three cases cover a mix with numerals, a mix without them, and a screen of characters only,
// where allowing numerals must make no difference.
TEST(SelectAnyCharacter1Core, EveryItemTakesACellOfTheLayoutAndCharactersAndNumeralsShowInColoursOfTheirOwn) {
    KanaCoreBoard board;
    struct Case { int total, correct; bool useNumber; };
    for (const Case& c : {Case{9, 3, true}, Case{6, 2, false}, Case{3, 3, true}}) {
        // Pictures and numerals are drawn at random, so each case is laid out several times to
        // meet different mixes.
        for (int draw = 0; draw < 8; ++draw) {
            auto* core = board.Place<SelectAnyCharacter1CoreController>(kTapCore);
            const std::vector<std::string> characters{"あ", "そ", "ん"};
            board.Await(core->SetupAsync(board.SetupData(1), c.total, c.correct,
                                         std::vector<std::string>(characters.begin(), characters.begin() + c.correct), c.useNumber));
            ASSERT_EQ(static_cast<int>(core->CharacterButtons().size()), c.correct);
            EXPECT_EQ(static_cast<int>(core->CharacterButtons().size() + core->SpriteButtons().size() + core->NumberButtons().size()), c.total);
            if (!c.useNumber || c.total == c.correct) {
                EXPECT_TRUE(core->NumberButtons().empty());
            }
            if (c.total == c.correct) {
                EXPECT_TRUE(core->SpriteButtons().empty()) << "only characters";
            }
            // Sets of positions and of colours: two items sharing a cell or a colour would leave
            // the set smaller than the number of items.
            std::set<std::pair<float, float>> cells;
            std::set<std::string> colours;
            for (size_t i = 0; i < core->CharacterButtons().size(); ++i) {
                EXPECT_EQ(core->CharacterButtons()[i]->Text()->text(), characters[i]);
                const Platform::Color colour = core->CharacterButtons()[i]->Text()->color();
                // The three channels joined as text serve as a key. to_string writes six decimals
                // for each, so different colours cannot run together into the same key. Alpha is
                // left out.
                colours.insert(std::to_string(colour.r) + std::to_string(colour.g) + std::to_string(colour.b));
            }
            for (size_t k = 0; k < core->NumberButtons().size(); ++k) {
                EXPECT_EQ(core->NumberButtons()[k]->Text()->text(), std::to_string(core->Numbers()[k]));
                const Platform::Color colour = core->NumberButtons()[k]->Text()->color();
                colours.insert(std::to_string(colour.r) + std::to_string(colour.g) + std::to_string(colour.b));
            }
            // Characters and numerals are counted together, so a numeral may not repeat a
            // character's colour either. The colours of pictures are not looked at.
            EXPECT_EQ(colours.size(), core->CharacterButtons().size() + core->NumberButtons().size()) << "one colour each";
            auto cell = [&](const Platform::Component* button) {
                const glm::vec3 at = button->GetNode()->LocalPosition();
                cells.insert({at.x, at.y});
            };
            for (auto* b : core->CharacterButtons()) cell(b);
            for (auto* b : core->SpriteButtons()) cell(b);
            for (auto* b : core->NumberButtons()) cell(b);
            EXPECT_EQ(static_cast<int>(cells.size()), c.total) << "no two items in one cell";
        }
    }
}

// The drag core on its template with a miss counter, as in its host.
struct DragScreen : KanaCoreBoard {
    // Builds the screen with the first `correct` of five fixed characters. Keep `correct` at 5 or
    // below: resize would fill up a longer list with empty strings.
    void Setup(int taskId, int total, int correct, bool useNumber) {
        core = Place<SelectAnyCharacter2CoreController>(kDragCore);
        std::vector<std::string> characters{"か", "め", "ゆ", "れ", "ほ"};
        characters.resize(static_cast<size_t>(correct));
        Await(core->SetupAsync(SetupData(taskId), total, correct, characters, useNumber));
    }
    // The first card that is not among the character cards, be it a picture or a numeral. Null
    // when every item is a character, so the tests assert on it before dragging.
    CharacterOrSpriteCard* Other() const {
        for (CharacterOrSpriteCard* card : core->Cards())
            if (std::find(core->CharacterCards().begin(), core->CharacterCards().end(), card) == core->CharacterCards().end()) return card;
        return nullptr;
    }
    // Drags from where the card is now, then steps half a second and waits for the screen to be
    // free, so that a card on its way home or onto a slot has arrived before positions are
    // compared.
    void Drop(CharacterOrSpriteCard* card, glm::vec2 to) {
        DragTo(At(card->GetNode()), to);
        engine.Step(DragTest::FramesOf(0.5f));
        UntilFree();
    }
    // The index is not checked; it has to be below the number of slots, which exist only after
    // Setup.
    glm::vec2 SlotAt(int slot) const { return At(core->Slots()[static_cast<size_t>(slot)]->GetNode()); }

    SelectAnyCharacter2CoreController* core = nullptr;
    TestSupport::MissRecorder misses;
};

// The loop compares with the constant and the second part sets up task 2 outright, so together
// they also pin the constant to 2.
TEST(SelectAnyCharacter2Core, TheHandShowsOnTaskTwoOnlyAndStopsAtTheFirstTouchOfAnyCard) {
    // 12 is in the list to show that the whole id counts, not its last digit. Each id gets a fresh
    // screen, so no hint is carried over.
    for (int taskId : {1, 2, 3, 12}) {
        DragScreen screen;
        screen.Setup(taskId, 5, 2, true);
        EXPECT_EQ(screen.core->Tutorial()->IsPlaying(), taskId == SelectAnyCharacter2CoreController::TUTORIAL_TASK_ID) << "task " << taskId;
    }
    DragScreen screen;
    screen.Setup(2, 5, 2, true);
    ASSERT_TRUE(screen.core->Tutorial()->IsPlaying());
    // A card that is not a character, picked up and let go where nothing takes it.
    CharacterOrSpriteCard* other = screen.Other();
    ASSERT_NE(other, nullptr);
    // Dropped 1.6 above its home, clear of the slots: the touch alone ends the hint, and it costs
    // no miss.
    screen.Drop(other, KanaCoreBoard::At(other->GetNode()) + glm::vec2(0.0f, 1.6f));
    EXPECT_FALSE(screen.core->Tutorial()->IsPlaying());
    EXPECT_EQ(screen.misses.count, 0);
}

// The same card is dropped twice, first beside the slots and then on a free one. Both times it
// returns to within 0.001 of its home; only the second drop raises the miss count, from 0 to 1.
TEST(SelectAnyCharacter2Core, APictureOrNumeralOnAFreeSlotIsOneMissAndGoesHomeBesideTheSlotsItOnlyGoesHome) {
    DragScreen screen;
    screen.Setup(1, 6, 2, true);
    CharacterOrSpriteCard* other = screen.Other();
    ASSERT_NE(other, nullptr);
    // Read before the first drag, as both returns are measured against this spot.
    const glm::vec2 home = KanaCoreBoard::At(other->GetNode());
    screen.Drop(other, home + glm::vec2(0.0f, 1.6f));
    EXPECT_EQ(screen.misses.count, 0) << "beside the slots";
    EXPECT_LT(glm::distance(KanaCoreBoard::At(other->GetNode()), home), 1e-3f);
    screen.Drop(other, screen.SlotAt(0));
    EXPECT_EQ(screen.misses.count, 1) << "on a free slot";
    EXPECT_LT(glm::distance(KanaCoreBoard::At(other->GetNode()), home), 1e-3f);
    // A miss is reported through the recorder alone; the host gets no answer, and the task goes
    // on.
    EXPECT_TRUE(screen.host->answers.empty());
}

TEST(SelectAnyCharacter2Core, ATakenSlotTakesNoSecondCardAndTheLastCharacterDroppedAnswersOnce) {
    DragScreen screen;
    screen.Setup(1, 4, 2, false);
    CharacterOrSpriteCard* first = screen.core->CharacterCards()[0];
    CharacterOrSpriteCard* second = screen.core->CharacterCards()[1];
    EXPECT_EQ(first->CharacterText()->text(), "か");
    EXPECT_TRUE(first->ShowsText());
    screen.Drop(first, screen.SlotAt(0));
    EXPECT_LT(glm::distance(KanaCoreBoard::At(first->GetNode()), screen.SlotAt(0)), 1e-3f) << "settled on the slot";
    const glm::vec2 home = KanaCoreBoard::At(second->GetNode());
    // A right character on a taken slot is sent home like a wrong card, yet it does not count as a
    // miss.
    screen.Drop(second, screen.SlotAt(0));
    EXPECT_LT(glm::distance(KanaCoreBoard::At(second->GetNode()), home), 1e-3f) << "the slot is taken";
    EXPECT_EQ(screen.misses.count, 0);
    EXPECT_TRUE(screen.host->answers.empty()) << "a character is still to find";
    screen.Drop(second, screen.SlotAt(1));
    ASSERT_TRUE(screen.UntilAnswers(1, 900));
    // Goes on after the first answer so that a second one, or a late miss, would still be caught
    // by the exact comparisons below.
    screen.engine.Step(120);
    EXPECT_EQ(screen.host->answers, std::vector<bool>{true});
    EXPECT_EQ(screen.misses.count, 0);
    // Taps have to be released again once the answer is through, or the block would reach beyond
    // this screen.
    EXPECT_FALSE(TapBlocker::IsBlock());
}

}  // namespace
}  // namespace MyProject
