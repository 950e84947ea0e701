// The two crossword cores on their shipped templates: the grid with its holes, arrows and empty cell,
// the cards and their drops (drag core), the canvas's candidates, the hidden answer and the layout rows
// (handwriting core).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaCrosswordMaster/Master/Generated/Scripts/Runtime/KanaCrosswordMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordCore1Controller.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordCore2Controller.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordData.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// The ideographic space. It counts as a hole and keeps the cells after it in their columns, so ま
// stays under こ.
const std::string H = "\u3000";
// ねこ across, こま down: cell 2 is a hole.
const std::string kCat = "ねこ\n" + H + "ま";
// None of these is こ, the answer most tests use, so the default leaves more than the two wrong
// cards that a setup needs.
const std::vector<std::string> kKana{"あ", "い", "う", "え", "お"};

struct Board : KanaCoreBoard {
    Board() { AppSettings::Load(R"({"strokeData": {"host": ""}})"); }  // no upload
    // The settings are loaded through a static call, so they are reset here to keep them from
    // reaching the next test in the same process.
    ~Board() { AppSettings::Reset(); }

    std::vector<std::shared_ptr<Platform::Sprite>> Pictures() {
        auto load = CommonSpriteLoader::LoadAsyncFromMasters(owner, std::vector<const CommonSpriteMaster*>{Picture("2"), Picture("1")});
        // EXPECT and not ASSERT, because a fatal assertion can stand only in a function that
        // returns void.
        EXPECT_TRUE(Finish(load));
        return load.GetResult();
    }
    static std::vector<std::string> Texts(const std::vector<Crossword1::CharacterPanel*>& panels) {
        std::vector<std::string> texts;
        for (auto* panel : panels) texts.push_back(panel->Character());
        return texts;
    }
};

// Plays the drag core and records what comes out of it: heard takes the characters from the core's
// callback, missCount the misses. Both callbacks capture this, so a board has to stay where it was
// built for as long as they may run.
struct DragBoard : Board {
    void Setup(const std::string& text, int emptyIndex, std::vector<std::string> incorrect = kKana, bool tutorial = false,
               std::vector<std::string> names = {"ねこ", "こま"}, std::vector<std::string> voices = {"common_sprite/002_common_sprite.ogg", ""}) {
        core = Place<CrosswordCore1Controller>("Work/Common/Crossword/CrosswordCore1");
        Await(core->SetupAsync(SetupData(), emptyIndex, text, false, std::move(names), Pictures(), std::move(voices), std::move(incorrect), tutorial,
                               [this](const std::string& character) { heard.push_back(character); }));
    }
    // Comparing the two flags serves both cases: with true it finds the card that holds the
    // answer, with false the first card that does not. Returns null when there is no such card.
    DraggableTextCard* Card(bool right) const {
        for (DraggableTextCard* card : core->Cards())
            if ((card->CharacterText()->text() == core->CorrectCharacter()) == right) return card;
        return nullptr;
    }
    // Drags from the card's present place to the empty cell, then runs half a second so that the
    // reaction to the release has begun. The wait is short enough that a right card's answer has
    // not reached the host yet.
    void Drop(DraggableTextCard* card) {
        DragTo(At(card->GetNode()), At(core->EmptyPanel()->GetNode()));
        engine.Step(DragTest::FramesOf(0.5f));
    }
    CrosswordCore1Controller* core = nullptr;
    std::vector<std::string> heard;
    int missCount = 0;
    // Declared after missCount, which its callback raises, so the counter exists before the
    // recorder does.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

TEST(CrosswordCore1, TheGridSkipsHolesAndTheEmptyCellTakesTheDedicatedPanelAtItsPlace) {
    DragBoard board;
    board.Setup(kCat, 1);
    EXPECT_EQ(board.core->CorrectCharacter(), "こ");
    EXPECT_EQ(Board::Texts(board.core->Panels()), (std::vector<std::string>{"ね", "ま"})) << "no panel for the hole or the empty cell";
    // Worked out from the same text and the core's own spacing. The list covers all four cells,
    // holes included, while Panels() skips two of them. Panel 1 therefore belongs to position 3
    // and the dedicated panel to position 1.
    const std::vector<glm::vec2> positions = CrosswordData(1, kCat, false).Positions(board.core->m_layoutSpacing);
    EXPECT_EQ(board.core->Panels()[0]->localPositionXY(), positions[0]);
    EXPECT_EQ(board.core->Panels()[1]->localPositionXY(), positions[3]);
    EXPECT_EQ(board.core->EmptyPanel()->localPositionXY(), positions[1]);
    EXPECT_TRUE(board.core->EmptyPanel()->m_tweenEmptyCharacterPanel->IsPlaying()) << "the empty cell blinks";
}

TEST(CrosswordCore1, AGridOfFourRowsOrMoreHidesTheAcrossArrow) {
    struct Case { std::string text; bool shown; };
    // The cases have two, three, four and five rows, as a text with n breaks has n + 1 rows. The
    // arrow's limit lies between the third and the fourth case.
    for (const Case& c : {Case{kCat, true}, Case{"い\nぬ\nま", true}, Case{"い\nぬ\nま\nり", false}, Case{"い\nぬ\nま\nり\nす", false}}) {
        DragBoard board;
        board.Setup(c.text, 0);
        EXPECT_EQ(board.core->m_rightArrow->GetNode()->ActiveSelf(), c.shown) << c.text;
        EXPECT_TRUE(board.core->m_arrows[1]->GetNode()->ActiveSelf()) << "the down arrow always shows";
    }
}

TEST(CrosswordCore1, ThreeCardsHoldTheAnswerOnceAmongTwoOthersAndTooFewWrongOnesFail) {
    // Repeated so that a result which depends on the draw or the order of the cards has several
    // chances to show.
    for (int round = 0; round < 10; ++round) {
        DragBoard board;
        // The answer stands twice among the wrong characters. With both taken out, あ and い remain
        // for the two places, so the three cards are fixed and sorting removes their order.
        board.Setup(kCat, 1, {"こ", "あ", "こ", "い"});
        std::vector<std::string> cards;
        for (DraggableTextCard* card : board.core->Cards()) cards.push_back(card->CharacterText()->text());
        std::sort(cards.begin(), cards.end());
        EXPECT_EQ(cards, (std::vector<std::string>{"あ", "い", "こ"})) << "round " << round;
    }
    DragBoard board;
    board.core = board.Place<CrosswordCore1Controller>("Work/Common/Crossword/CrosswordCore1");
    // Called directly and not through Setup, because the failure has to stay in the task until
    // GetResult() throws it. Of こ and あ only あ is wrong, one short of two.
    auto setup = board.core->SetupAsync(board.SetupData(), 1, kCat, false, {}, board.Pictures(), {}, {"こ", "あ"}, false, {});
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_THROW(setup.GetResult(), Platform::InvalidOperationException) << "one wrong card for two places";
}

TEST(CrosswordCore1, TheHandHintRunsOnlyWhenAsked) {
    for (bool tutorial : {false, true}) {
        DragBoard board;
        board.Setup(kCat, 1, kKana, tutorial);
        EXPECT_EQ(board.core->m_dragTutorial->IsPlaying(), tutorial);
    }
}

TEST(CrosswordCore1, AWrongCardIsOneMissAndTheRightOneAnswersOnceAfterTheCorrectLook) {
    DragBoard board;
    board.Setup(kCat, 1);
    DraggableTextCard* wrong = board.Card(false);
    board.Drop(wrong);
    // A wrong drop reaches the miss recorder but leaves the host's answers empty, so the task goes
    // on and the right card can still be dropped.
    EXPECT_EQ(board.missCount, 1);
    EXPECT_TRUE(board.host->answers.empty());
    // Compared before the right card is picked up, as that pick may add a character of its own.
    EXPECT_EQ(board.heard, std::vector<std::string>{wrong->CharacterText()->text()}) << "the picked card's character is read";

    DraggableTextCard* right = board.Card(true);
    board.Drop(right);
    // This check and the next three look at the time between the drop and the answer. They have to
    // run before UntilAnswers, which steps past it.
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
    EXPECT_FALSE(board.core->EmptyPanel()->m_tweenEmptyCharacterPanel->IsPlaying()) << "the blink stops";
    EXPECT_EQ(right->CharacterText()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    EXPECT_TRUE(board.host->answers.empty()) << "the correct delay comes first";
    ASSERT_TRUE(board.UntilAnswers(1));
    ASSERT_TRUE(board.UntilFree());
    // Comparing the whole list also catches a second answer that arrives while the board waits to
    // be free.
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(board.missCount, 1);
}

TEST(CrosswordCore1, APictureTapPopsItsLabelAndSpeaksOnlyAGivenVoice) {
    struct Case { const char* name; std::vector<std::string> names; std::vector<std::string> voices; std::string label; bool speaks; };
    for (const Case& c : {Case{"a kana crossword", {"ねこ", "こま"}, {"common_sprite/002_common_sprite.ogg", ""}, "ねこ", true},
                          Case{"the sentence crossword: no names, no voices", {}, {}, "", false}}) {
        DragBoard board;
        board.Setup(kCat, 1, kKana, false, c.names, c.voices);
        // A rise of the host's stop count is taken as the sign that a voice was spoken. The count
        // is read just before the tap, so stops during setup do not matter.
        const int stops = board.host->stops;
        board.TapNode(board.core->m_spriteButtons[0]->GetNode());
        EXPECT_EQ(board.host->stops > stops, c.speaks) << c.name;
        auto* label = board.core->m_spriteButtons[0]->GetNode()->Find("Label");
        EXPECT_EQ(label->GetComponent<Platform::TextMesh>()->text(), c.label) << c.name;
        // Holds for both cases: without names the label's text is empty, yet its scale still grows
        // from the tap.
        EXPECT_GT(label->LocalScale().x, 0.0f) << c.name << ": the label pops";
    }
}

TEST(CrosswordCore1, APickedCardComesToTheFrontAndAReleaseOverNoTargetIsNoAnswer) {
    DragBoard board;
    board.core = board.Place<CrosswordCore1Controller>("Work/Common/Crossword/CrosswordCore1");
    // No names, no voices and an empty callback, so picking up a card is also tried with nobody
    // listening.
    board.Await(board.core->SetupAsync(board.SetupData(), 1, kCat, false, {}, board.Pictures(), {}, kKana, false, {}));
    DraggableTextCard* card = board.core->Cards()[1];
    const glm::vec2 from = board.At(card->GetNode());
    // Press, move and release are sent one by one, because DragTo would end the drag before the
    // sorting orders could be read.
    Platform::UITestInput::Press(board.Screen(from));
    board.engine.Step();
    Platform::UITestInput::MoveTo(board.Screen(from + glm::vec2(0.5f, 0.5f)));
    board.engine.Step();
    // The held card lies one above the row's order and the others stay on it, so the check also
    // fails if a card that was not picked is raised.
    for (DraggableTextCard* other : board.core->Cards())
        EXPECT_EQ(other->SortingOrder(), DraggableCardBase::ROW_SORTING_ORDER + (other == card ? 1 : 0));
    Platform::UITestInput::Release(board.Screen(from + glm::vec2(0.5f, 0.5f)));
    // Half a second of frames gives a late miss or answer the time to show before both are checked
    // to be absent.
    board.engine.Step(DragTest::FramesOf(0.5f));
    EXPECT_EQ(board.missCount, 0) << "a release over no target is no answer";
    EXPECT_TRUE(board.host->answers.empty());
}

// Plays the writing core. Setup may be called again on the same board, and core then points to the
// new copy, so values of the earlier one have to be read before that.
struct WriteBoard : Board {
    void Setup(const std::string& text, int emptyIndex, int layoutId, std::vector<std::string> incorrect = {}) {
        core = Place<CrosswordCore2Controller>("Work/Common/Crossword/CrosswordCore2");
        Await(core->SetupAsync(SetupData(), emptyIndex, text, layoutId, std::move(incorrect), false, false, {"ねこ", "こま"}, Pictures(), {},
                               [this](const std::string& character) { heard.push_back(character); }));
    }
    // Draws the character's strokes on the task's sheet and presses the complete button. A failed
    // ASSERT leaves this helper alone and not the calling test, which then goes on and fails at
    // its own checks.
    void Write(const std::string& character) {
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(task, character);
        ASSERT_FALSE(strokes.empty()) << character;
        WorkPlayerSupport::DrawStrokes(engine, strokes);
        ASSERT_TRUE(task->Find("DrawCharacter/Root/CompleteButton")->GetComponent<ButtonEvent>()->Click());
    }
    // The node whose scale hides and shows the answer: 0 while hidden, growing towards 1 when the
    // right character has been written.
    Platform::Node* Answer() const { return core->m_tweenScaleOneShot2->GetNode(); }
    CrosswordCore2Controller* core = nullptr;
    std::vector<std::string> heard;
};

TEST(CrosswordCore2, TheCandidatesAreTheWrongCharactersThenTheAnswerEachOnce) {
    struct Case { std::vector<std::string> incorrect; std::vector<std::string> candidates; };
    // With no wrong characters the answer stands alone. An answer that is already in the list
    // keeps its place and is not added again, so 水, 火, 大 stays as it is. Of repeated characters
    // the first one counts: 水, 水, 大, 火, 火 becomes 水, 大, 火.
    for (const Case& c : {Case{{}, {"火"}}, Case{{"水", "大"}, {"水", "大", "火"}}, Case{{"水", "火", "大"}, {"水", "火", "大"}},
                          Case{{"水", "水", "大", "火", "火"}, {"水", "大", "火"}}})
        EXPECT_EQ(CrosswordCore2Controller::Candidates(c.incorrect, "火"), c.candidates);
}

TEST(CrosswordCore2, TheEmptyCellHidesItsCharacterAndTheAnswerStaysHiddenUntilTheRightWriting) {
    WriteBoard board;
    // No layout row has the id 99, so the grid and the pictures stay where the template has them.
    board.Setup(kCat, 1, 99);
    // Three here against two in the drag core for the same text: this core gives the empty cell an
    // ordinary panel and hides its character, where the drag core leaves it out of the list.
    ASSERT_EQ(board.core->Panels().size(), 3u) << "every cell but the hole, the empty one included";
    Crossword2::CharacterPanel* empty = board.core->EmptyPanel();
    // Fatal, because the pointer is used in the lines that follow.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->IsHidden());
    EXPECT_TRUE(empty->m_tweenEmptyCharacterPanel->IsPlaying());
    for (auto* panel : board.core->Panels()) {
        if (panel != empty) {
            EXPECT_FALSE(panel->IsHidden());
        }
    }
    // The answer is hidden by its scale and not by an empty text. The next line shows that the
    // text is already set.
    EXPECT_EQ(board.Answer()->LocalScale().x, 0.0f);
    EXPECT_EQ(board.core->m_correctText->text(), "こ");
    // The answer has to lie exactly on the empty cell, or it would pop in beside the gap.
    EXPECT_EQ(glm::vec2(board.core->m_correctText->GetNode()->LocalPosition()), glm::vec2(empty->localPositionXY()));

    board.Write("こ");
    // Waits for nearly full size and not for exactly 1, with a limit so that an answer which never
    // shows fails the test and does not hang it.
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.Answer()->LocalScale().x > 0.9f; }, 600)) << "the answer pops in";
    EXPECT_FALSE(empty->m_tweenEmptyCharacterPanel->IsPlaying());
    EXPECT_EQ(board.heard, std::vector<std::string>{"こ"});
    EXPECT_TRUE(board.host->answers.empty()) << "the feedback's delay comes before the canvas answers";
    ASSERT_TRUE(board.UntilAnswers(1, 2000));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

TEST(CrosswordCore2, ALayoutRowMovesTheGridAndPicturesAndAnUnknownOneLeavesTheTemplatesPlaces) {
    WriteBoard board;
    board.Setup(kCat, 1, 99);
    // Copied by value, because the second Setup replaces the core these places are read from.
    const glm::vec3 grid = board.core->m_characterPanelParent->LocalPosition();
    const glm::vec3 first = board.core->m_spriteButtons[0]->localPosition();

    board.Setup(kCat, 1, 2);
    // The expected places come from the very table the core names, so moving a layout in the data
    // does not break the test.
    const auto table = WorkCrosswordLayoutPositionMaster::LoadTableObject(board.core->m_layoutPositionMasterTable);
    const auto row = std::find_if(table->begin(), table->end(), [](const auto& r) { return r.Id() == 2; });
    // Fatal, since row is dereferenced below.
    ASSERT_NE(row, table->end());
    EXPECT_EQ(glm::vec2(board.core->m_characterPanelParent->LocalPosition()), glm::vec2(row->PanelX(), row->PanelY()));
    EXPECT_EQ(board.core->m_spriteButtons[0]->localPositionXY(), glm::vec2(row->X1(), row->Y1()));
    EXPECT_EQ(board.core->m_spriteButtons[1]->localPositionXY(), glm::vec2(row->X2(), row->Y2()));
    // If row 2 equalled the template's place, the checks above would pass even for a core that
    // ignores the layout.
    EXPECT_NE(glm::vec2(grid), glm::vec2(row->PanelX(), row->PanelY())) << "the case must move something";
    // The unknown id left the grid and the first picture where a fresh copy of the template has them.
    board.Place<CrosswordCore2Controller>("Work/Common/Crossword/CrosswordCore2");
    // This copy was placed without a setup, so it shows the template untouched. The places
    // recorded under id 99 have to equal it in full, z included.
    EXPECT_EQ(board.task->Find("Grid")->LocalPosition(), grid);
    EXPECT_EQ(board.task->Find("Pictures/First")->LocalPosition(), first);
}

}  // namespace
}  // namespace MyProject
