// The build-the-name core on its shipped template: the card order, the slots, drops made through
// the event system and the answer after the last slot.
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/CharacterFillCore/CharacterFillCoreController.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Names = std::vector<std::string>;

constexpr const char* kZebra = "29";   // しまうま: two ま
constexpr const char* kRabbit = "3";   // うさぎ

// Draws the order 200 times per name and remembers whether the given order ever came up. Three
// different kana have six orders, of which five are allowed.
TEST(CharacterFillCore, CardsOfThreeKanaOrMoreNeverStartInTheNamesOrder) {
    struct Case { Names name; bool mayReadAsGiven; };
    for (const Case& c : {Case{{"う", "さ", "ぎ"}, false}, Case{{"し", "ま", "う", "ま"}, false}, Case{{"い", "ぬ"}, true},
                          Case{{"も", "も", "も"}, true}}) {
        bool readAsGiven = false;
        for (int run = 0; run < 200; ++run) {
            const Names order = CharacterFillCoreController::CardOrder(c.name);
            // Compared as multisets, so that a lost or doubled ま in しまうま's kana would show; plain
            // sets would hide it.
            EXPECT_EQ(std::multiset<std::string>(order.begin(), order.end()), std::multiset<std::string>(c.name.begin(), c.name.end()));
            readAsGiven = readAsGiven || order == c.name;
        }
        // Works both ways: false means the given order came up in none of the runs, true means it
        // came up at least once.
        EXPECT_EQ(readAsGiven, c.mayReadAsGiven) << c.name.front() << c.name.back()
                                                 << ": two kana may keep their order; one kana repeated has no other and does not hang";
    }
}

// One board per setup: Setup fills core, and the helpers below work on it. Setup clears neither
// placed nor missCount, so each case makes a new Board.
struct Board : KanaCoreBoard {

    void Setup(const char* picture, bool isKatakana = false, bool isDragTutorial = false) {
        core = Place<CharacterFillCoreController>("Work/Common/CharacterFillCore/CharacterFillCore");
        Await(core->SetupAsync(SetupData(), Picture(picture), isKatakana, isDragTutorial));
    }
    // The first card still to be placed that carries the kana.
    DraggableTextCard* Card(const std::string& kana) const {
        // Cards already placed are passed over. For しまうま the second call with ま would otherwise
        // find the card that already lies in its slot.
        for (DraggableTextCard* card : core->Cards())
            if (card->CharacterText()->text() == kana && placed.count(card) == 0) return card;
        // ADD_FAILURE instead of a fatal assertion, because gtest's fatal ones can only be used in
        // functions that return void.
        ADD_FAILURE() << "no card " << kana;
        return nullptr;
    }
    void Drop(DraggableTextCard* card, int slot) {
        DragTo(At(card->GetNode()), At(core->Slots()[static_cast<size_t>(slot)]->GetNode()));
        // Half a second lets the card move on after the release before anything is read from it.
        engine.Step(DragTest::FramesOf(0.5f));
    }
    // For drops meant to be right. The card counts as placed whatever the core made of it, so
    // tests check missCount as well.
    void DropRight(const std::string& kana, int slot) {
        DraggableTextCard* card = Card(kana);
        Drop(card, slot);
        placed.insert(card);
        UntilFree();
    }

    CharacterFillCoreController* core = nullptr;
    std::set<DraggableTextCard*> placed;
    int missCount = 0;
    // Declared after missCount, which the callback changes: members are destroyed in reverse
    // order, so the counter outlives the recorder.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

// Both cases use the same picture; only the isKatakana flag changes the script of the cards, the
// title and the voice.
TEST(CharacterFillCore, EverySlotStartsEmptyAndTheScriptPicksNameAndTitle) {
    struct Case { bool isKatakana; Names name; const char* title; const char* voice; };
    for (const Case& c : {Case{false, {"う", "さ", "ぎ"}, "ひらがなを  うごかして  <style=em>なまえ</style>を  つくってね", "work_header/218_work_header.ogg"},
                          Case{true, {"ウ", "サ", "ギ"}, "カタカナを  うごかして  <style=em>なまえ</style>を  つくってね", "work_header/217_work_header.ogg"}}) {
        Board board;
        board.Setup(kRabbit, c.isKatakana, true);
        ASSERT_EQ(board.core->Slots().size(), 3u);
        for (auto* slot : board.core->Slots()) EXPECT_TRUE(slot->GetNode()->Find("Blank")->ActiveSelf());
        Names cards;
        for (DraggableTextCard* card : board.core->Cards()) cards.push_back(card->CharacterText()->text());
        // The three kana all differ, so another order exists, and the check cannot fail by chance.
        // The multiset below makes sure that it is still the same three cards.
        EXPECT_NE(cards, c.name) << "never in the name's order";
        EXPECT_EQ(std::multiset<std::string>(cards.begin(), cards.end()), std::multiset<std::string>(c.name.begin(), c.name.end()));
        EXPECT_EQ(board.host->title.text, c.title);
        EXPECT_EQ(board.host->title.voiceFileNames, std::vector<std::string>{c.voice});
        EXPECT_TRUE(board.core->m_dragTutorial->IsPlaying()) << "the hint was asked for";
    }
}

// Slot 0 of うさぎ wants う, while さ belongs to slot 1: a kana of the name in the wrong place is a
// miss like any other.
TEST(CharacterFillCore, AKanaOfAnotherSlotIsOneMissAndGoesHome) {
    Board board;
    board.Setup(kRabbit);
    DraggableTextCard* card = board.Card("さ");
    const glm::vec2 home = KanaCoreBoard::At(card->GetNode());
    board.Drop(card, 0);
    // The card has to be back before its position is compared with the home noted before the drag.
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.missCount, 1);
    EXPECT_LT(glm::distance(KanaCoreBoard::At(card->GetNode()), home), 1e-3f);
    EXPECT_FALSE(board.core->m_dragTutorial->IsPlaying()) << "no hint unless asked";
}

// The slots are し 0, ま 1, う 2 and ま 3. Card finds the first ま in the order of the cards, so
// whichever one that is goes to slot 3 and the other to slot 1, both without a miss.
TEST(CharacterFillCore, EitherCardOfARepeatedKanaFitsEitherOfItsSlotsAndTheLastSlotAnswers) {
    Board board;
    board.Setup(kZebra);
    // The ま cards go in the other way round from how they lie: the later slot first.
    board.DropRight("ま", 3);
    board.DropRight("し", 0);
    board.DropRight("ま", 1);
    EXPECT_EQ(board.missCount, 0);
    EXPECT_TRUE(board.host->answers.empty()) << "a slot is still empty";
    board.DropRight("う", 2);
    EXPECT_EQ(board.missCount, 0);
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    // Exactly one answer for the whole name: the three earlier drops must not have reported any.
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

}  // namespace
}  // namespace MyProject
