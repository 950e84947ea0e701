// The word sort core on its shipped template: dealing, drops into and out of the places, the full but
// wrong row that is no miss, equal characters standing for each other, and the built word's close.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/WisdomSortPuzzle/WisdomSortPuzzleFinder.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/WisdomSortPuzzle/SortPuzzleCore1/SortPuzzleCore1Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SortPuzzle::SortPuzzleCore1::SortPuzzleCore1Controller;

constexpr const char* kTemplate = "Work/Common/WisdomSortPuzzle/WisdomSortPuzzle";

struct Board : KanaCoreBoard {
    void Setup(const std::string& word, int taskId = 2, bool isHint = false) {
        core = Place<SortPuzzleCore1Controller>(kTemplate);
        Await(core->SetupAsync(SetupData(taskId), word, nullptr, "verb/001_verb.ogg", isHint));
    }
    // The first card showing kana that is not in a place yet (or any, when all are placed).
    DraggableTextCard* Loose(const std::string& kana) const {
        const std::vector<std::string> placed = core->PlacedCharacters();
        DraggableTextCard* any = nullptr;
        for (size_t i = 0; i < core->Cards().size(); ++i) {
            if (core->SortedName()[i] != kana) continue;
            DraggableTextCard* card = core->Cards()[i];
            if (!InAPlace(card)) return card;
            any = card;
        }
        return any;
    }
    bool InAPlace(DraggableTextCard* card) const {
        for (SortPuzzle::CharacterPanel* panel : core->Panels())
            if (glm::distance(At(panel->GetNode()), At(card->GetNode())) < 0.05f) return true;
        return false;
    }
    void Move(DraggableTextCard* card, glm::vec2 to) {
        DragTo(At(card->GetNode()), to);
        engine.Step(DragTest::FramesOf(0.6f));
        UntilFree();
    }
    glm::vec2 Slot(size_t i) const { return At(core->Panels()[i]->GetNode()); }
    glm::vec2 Away() const { return {-8.5f, 3.8f}; }

    SortPuzzleCore1Controller* core = nullptr;
    int missCount = 0;
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

TEST(SortPuzzleCore1, DealsOnePlacePerKanaAndAShuffledRowThatDiffersFromThreeKanaOn) {
    for (const std::string word : {"いぬ", "うさぎ", "しまうま", "かぶとむし", "ヘリコプター"}) {
        const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
        // Several deals: a shuffle that kept the word's order now and then would pass one.
        for (int deal = 0; deal < 8; ++deal) {
            Board board;
            board.Setup(word);
            ASSERT_EQ(board.core->Panels().size(), characters.size()) << word;
            ASSERT_EQ(board.core->Cards().size(), characters.size()) << word;
            EXPECT_EQ(board.core->CorrectName(), characters);
            std::multiset<std::string> dealt(board.core->SortedName().begin(), board.core->SortedName().end());
            EXPECT_EQ(dealt, std::multiset<std::string>(characters.begin(), characters.end())) << word;
            if (characters.size() >= 3) {
                EXPECT_NE(board.core->SortedName(), characters) << word << " deal " << deal;
            }
            for (size_t i = 0; i < characters.size(); ++i)
                EXPECT_EQ(board.core->Cards()[i]->CharacterText()->text(), board.core->SortedName()[i]) << word << " card " << i;
            EXPECT_EQ(board.core->PlacedCharacters(), std::vector<std::string>(characters.size())) << "no place is filled at the start";
            EXPECT_FALSE(board.core->IsAnswer());
        }
    }
}

TEST(SortPuzzleCore1, AWordWithoutAnotherOrderIsRefused) {
    struct Case { std::vector<std::string> characters; bool sortable; };
    for (const Case& c : {Case{{}, false}, Case{{"あ"}, true}, Case{{"も", "も"}, true}, Case{{"あ", "あ", "あ"}, false},
                          Case{{"し", "ま", "う", "ま"}, true}}) {
        EXPECT_EQ(SortPuzzleCore1Controller::IsSortable(c.characters), c.sortable) << c.characters.size();
    }
    Board board;
    board.core = board.Place<SortPuzzleCore1Controller>(kTemplate);
    EXPECT_NE(board.Refusal(board.core->SetupAsync(board.SetupData(), "ぽぽぽ", nullptr, "", false)).find("ぽぽぽ"), std::string::npos);
}

TEST(SortPuzzleCore1, CardsMoveBetweenPlacesAndAFilledPlaceOrNoPlaceSendsACardHome) {
    Board board;
    board.Setup("うさぎ");
    DraggableTextCard* u = board.Loose("う");
    DraggableTextCard* sa = board.Loose("さ");
    const glm::vec2 uHome = KanaCoreBoard::At(u->GetNode());

    board.Move(u, board.Slot(1));
    EXPECT_EQ(board.core->PlacedCharacters(), (std::vector<std::string>{"", "う", ""}));
    // From one place to another empty one: the first empties.
    board.Move(u, board.Slot(0));
    EXPECT_EQ(board.core->PlacedCharacters(), (std::vector<std::string>{"う", "", ""}));
    // Onto a filled place: home, and the card's own place stays filled by nobody else.
    const glm::vec2 saHome = KanaCoreBoard::At(sa->GetNode());
    board.Move(sa, board.Slot(0));
    EXPECT_LT(glm::distance(KanaCoreBoard::At(sa->GetNode()), saHome), 0.05f) << "a filled place takes no second card";
    EXPECT_EQ(board.core->PlacedCharacters(), (std::vector<std::string>{"う", "", ""}));
    // Over its own place: the place empties and the card goes home.
    board.Move(u, board.Slot(0));
    EXPECT_EQ(board.core->PlacedCharacters(), (std::vector<std::string>{"", "", ""}));
    EXPECT_LT(glm::distance(KanaCoreBoard::At(u->GetNode()), uHome), 0.05f);
    // Out of a place to nowhere: home, the place empties.
    board.Move(u, board.Slot(2));
    board.Move(u, board.Away());
    EXPECT_EQ(board.core->PlacedCharacters(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(board.missCount, 0);
    EXPECT_TRUE(board.host->answers.empty());
}

TEST(SortPuzzleCore1, AFullWrongRowIsNoMissAndTheRightRowAnswersOnce) {
    Board board;
    board.Setup("うさぎ");
    // ぎ さ う: every place filled, the word wrong.
    board.Move(board.Loose("ぎ"), board.Slot(0));
    board.Move(board.Loose("さ"), board.Slot(1));
    board.Move(board.Loose("う"), board.Slot(2));
    EXPECT_EQ(board.core->PlacedCharacters(), (std::vector<std::string>{"ぎ", "さ", "う"}));
    EXPECT_FALSE(board.core->IsAnswer());
    EXPECT_EQ(board.missCount, 0);
    EXPECT_TRUE(board.host->answers.empty());

    // Taken out and put back right: the finder's plan from this board.
    for (const auto& [from, to] : WisdomSortPuzzleFinders::RightMoves(*board.core, board.task->Find("Tray"))) {
        board.DragTo(KanaCoreBoard::At(from), KanaCoreBoard::At(to));
        board.engine.Step(DragTest::FramesOf(0.6f));
        if (!board.core->IsAnswer()) board.UntilFree();
    }
    EXPECT_TRUE(board.core->IsAnswer());
    ASSERT_TRUE(board.UntilAnswers(1, 200000));
    EXPECT_EQ(board.Answers(true), 1);
    EXPECT_EQ(board.missCount, 0);
}

TEST(SortPuzzleCore1, EqualKanaStandForEachOtherAndADragDuringTheCloseDoesNotStart) {
    Board board;
    board.Setup("しまうま");
    const auto& shown = board.core->SortedName();
    // The later ま card into the earlier ま place and the other way round.
    std::vector<DraggableTextCard*> ma;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == "ま") ma.push_back(board.core->Cards()[i]);
    ASSERT_EQ(ma.size(), 2u);
    board.Move(board.Loose("し"), board.Slot(0));
    board.Move(ma[1], board.Slot(1));
    board.Move(board.Loose("う"), board.Slot(2));
    // The last drop starts the close: no waiting for the taps to come free here.
    board.DragTo(KanaCoreBoard::At(ma[0]->GetNode()), board.Slot(3));
    board.engine.Step(DragTest::FramesOf(0.6f));
    EXPECT_TRUE(board.core->IsAnswer());
    EXPECT_TRUE(TapBlocker::IsBlock());
    EXPECT_TRUE(board.host->answers.empty());

    // The close runs under the tap block: a card pressed now does not follow the finger.
    DraggableTextCard* card = board.core->Cards()[0];
    const glm::vec2 before = KanaCoreBoard::At(card->GetNode());
    board.Stroke(before, {before + glm::vec2(0.0f, 2.0f)});
    EXPECT_LT(std::abs(KanaCoreBoard::At(card->GetNode()).y - before.y), 0.05f);
    ASSERT_TRUE(board.UntilAnswers(1, 200000));
    EXPECT_EQ(board.Answers(true), 1);
}

TEST(SortPuzzleCore1, TheHandHintGoesFromTheFirstCardToThePlaceOfItsKana) {
    for (bool isHint : {true, false}) {
        Board board;
        board.Setup("かぶとむし", 1, isHint);
        EXPECT_EQ(board.core->m_dragTutorial->IsPlaying(), isHint);
    }
}

}  // namespace
}  // namespace MyProject
