// The choose-the-name screen on its shipped template and the two katakana-name works: the cards and
// their order, drops through the event system, the hand hint, and what each work puts on the screen.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/SelectName1Core/SelectName1CoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana2/SelectAnyKatakana2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana3/SelectAnyKatakana3Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

constexpr const char* kZebra = "29";  // しまうま / シマウマ

// Adds the choose-the-name screen to the shared kana board. core is null until Setup runs, and
// each later Setup places a new controller and points core at it, so card pointers must be taken
// again after every Setup.
struct Board : KanaCoreBoard {
    void Setup(bool isDragTutorial = false) {
        // SetupAsync takes the right name before the wrong one: "シマウマ" ends up on CorrectCard and
        // "しまうま" on the other card. Swapping the two would turn every expectation below around.
        core = Place<SelectName1CoreController>("Work/Common/SelectName1Core/SelectName1Core");
        Await(core->SetupAsync(SetupData(), KanaCoreBoard::Picture(kZebra), "シマウマ", "しまうま", isDragTutorial));
    }
    // Picks whichever of the first two cards is not the correct one, because the screen may put
    // either of them first. It needs Setup to have run and at least two cards to exist.
    DraggableTextCard* Wrong() const { return core->TextCards()[0] == core->CorrectCard() ? core->TextCards()[1] : core->TextCards()[0]; }
    // Drags the card from where it stands now, then runs half a second of frames. Callers read
    // positions and counts straight afterwards, so a card on its way home needs that time to
    // arrive.
    void Drop(DraggableTextCard* card, glm::vec2 to) {
        DragTo(At(card->GetNode()), to);
        engine.Step(DragTest::FramesOf(0.5f));
    }
    glm::vec2 PictureAt() const { return At(core->Drop()->GetNode()); }

    SelectName1CoreController* core = nullptr;
    int missCount = 0;
    // Captures this, so a Board has to stay where it was built. It is declared after missCount, so
    // the counter is initialised before the recorder exists and is destroyed after it.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

TEST(SelectName1Core, TheRightNameStandsLeftOrRightAndTheHandStartsFromItOnlyWhenAsked) {
    Board board;
    // Collects whether the right card stood on the left. A set of bool holds two values at most,
    // so size 2 at the end means that both orders were seen.
    std::set<bool> rightOnLeft;
    // If both orders are equally likely, 24 draws all showing the same one has a chance of 2 in
    // 2^24, about 1 in 8 million, so the check on both orders hardly ever fails by luck.
    for (int draw = 0; draw < 24; ++draw) {
        // Even draws ask for the hand and odd ones do not, so the hand is checked in both states
        // and a hand that always or never played would fail on the next draw.
        board.Setup(draw % 2 == 0);
        // Stops the test here on a wrong count, because Wrong() below reads cards 0 and 1 without
        // a check of its own.
        ASSERT_EQ(board.core->TextCards().size(), 2u);
        EXPECT_EQ(board.core->CorrectCard()->CharacterText()->text(), "シマウマ");
        EXPECT_EQ(board.Wrong()->CharacterText()->text(), "しまうま");
        rightOnLeft.insert(KanaCoreBoard::At(board.core->CorrectCard()->GetNode()).x < KanaCoreBoard::At(board.Wrong()->GetNode()).x);
        EXPECT_EQ(board.core->m_dragTutorial->IsPlaying(), draw % 2 == 0) << "draw " << draw;
    }
    EXPECT_EQ(rightOnLeft.size(), 2u) << "both orders occur";
}

TEST(SelectName1Core, AWrongDropIsOneMissAndGoesHomeAndTheRightOneAnswersOnceAndStaysPut) {
    Board board;
    board.Setup();
    DraggableTextCard* wrong = board.Wrong();
    // Taken before the drag, since the start place differs with the drawn order and cannot be
    // written as a constant.
    const glm::vec2 home = KanaCoreBoard::At(wrong->GetNode());
    board.Drop(wrong, board.PictureAt());
    EXPECT_EQ(board.missCount, 1);
    EXPECT_LT(glm::distance(KanaCoreBoard::At(wrong->GetNode()), home), 1e-3f) << "the wrong card goes back";
    DraggableTextCard* right = board.core->CorrectCard();
    const glm::vec2 rightHome = KanaCoreBoard::At(right->GetNode());
    // A point away from the picture. The right card is used on purpose: even it must neither
    // answer nor miss unless it lands on the picture, and it goes home like the wrong one.
    board.Drop(right, {-8.0f, 3.5f});
    EXPECT_EQ(board.missCount, 1) << "a drop beside the picture is no answer";
    EXPECT_LT(glm::distance(KanaCoreBoard::At(right->GetNode()), rightHome), 1e-3f);
    // The earlier wrong drop left nothing here either: on this screen a miss reaches the recorder
    // only, and the host's answers stay empty until the right drop.
    EXPECT_TRUE(board.host->answers.empty());

    board.Drop(right, board.PictureAt());
    // The count is a total, so it also shows that the wrong drop and the drop beside the picture
    // did not stop the voice.
    EXPECT_EQ(board.host->title.speechStops, 1) << "the title voice stops at the right drop";
    ASSERT_TRUE(board.UntilAnswers(1));
    ASSERT_TRUE(board.UntilFree());
    // Read only after both waits, so it is the final resting place and not a point on the way
    // there. The test then tries to drag the card back to its old home and compares with this
    // place.
    const glm::vec2 settled = KanaCoreBoard::At(right->GetNode());
    board.Drop(right, rightHome);
    EXPECT_LT(glm::distance(KanaCoreBoard::At(right->GetNode()), settled), 1e-3f) << "the answered card cannot be dragged away";
    EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
    EXPECT_EQ(board.missCount, 1);
}

TEST(SelectName1Core, TwoCardsOfOneNameAreRefused) {
    Board board;
    // Places the controller by hand instead of through Setup, since Setup always passes two
    // different names. The exception has to come out of Await for the test to see it.
    auto* core = board.Place<SelectName1CoreController>("Work/Common/SelectName1Core/SelectName1Core");
    EXPECT_THROW(board.Await(core->SetupAsync(board.SetupData(), KanaCoreBoard::Picture(kZebra), "シマウマ", "シマウマ", false)),
                 Platform::InvalidOperationException);
}

// The katakana of a row a work may ask: the line without ユ and ヲ.
std::vector<std::string> Asked(int taskId) {
    // The index is the task id minus one: task 8 reads lines[7], "ヤヨ", and task 10 reads "ワン".
    // Callers pass ids from 1 to 10 only.
    static const std::vector<std::string> lines{"アイウエオ", "カキクケコ", "サシスセソ", "タチツテト", "ナニヌネノ",
                                                "ハヒフヘホ", "マミムメモ", "ヤヨ",       "ラリルレロ", "ワン"};
    std::vector<std::string> out;
    const std::string& line = lines[static_cast<size_t>(taskId - 1)];
    // Each of these katakana takes three bytes in UTF-8, so steps of three cut whole characters:
    // "ヤヨ" has six bytes and gives "ヤ" and "ヨ". A character of another length in a line would
    // break the cut.
    for (size_t i = 0; i < line.size(); i += 3) out.push_back(line.substr(i, 3));
    return out;
}
// A name written in katakana ("ー" included): it reads the same turned into katakana.
bool InKatakana(const std::string& name) { return Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(name) == name; }
// Searches bytes, which is enough for whole UTF-8 characters, as a match cannot begin in the
// middle of one. An empty list gives false, and the katakana-2 test relies on that.
bool Holds(const std::string& name, const std::vector<std::string>& kana) {
    for (const std::string& k : kana)
        if (name.find(k) != std::string::npos) return true;
    return false;
}

TEST(SelectAnyKatakana3, ThePicturesKatakanaNameAgainstItsHiraganaNameNeverForYuOrWoAndTheHandOnTheTutorialTask) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("select_any_katakana_3_1");
    for (int taskId = 1; taskId <= 10; ++taskId) {
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        for (int draw = 0; draw < 2; ++draw) {
            auto* work = board.Place<SelectAnyKatakana3Controller>("Work/SelectAnyKatakana3");
            board.Await(work->SetupAsync(shipped.Attach(board.SetupData(taskId))));
            SelectName1CoreController* core = work->m_coreController.Get();
            const std::string right = core->CorrectCard()->CharacterText()->text();
            // Finds the picture through the text on the correct card. It stays null when no
            // picture has that katakana name, which the assertion below catches before the pointer
            // is used.
            const CommonSpriteMaster* picture = nullptr;
            for (const CommonSpriteMaster& p : CommonSpriteMasterTable::All())
                if (p.KatakanaName() == right) picture = &p;
            ASSERT_NE(picture, nullptr) << right;
            EXPECT_TRUE(Holds(right, Asked(taskId))) << "task " << taskId << ": " << right;
            for (DraggableTextCard* card : core->TextCards()) {
                // The other card must show the hiragana name of the very same picture, so the two
                // cards differ in script and not in word.
                if (card != core->CorrectCard()) {
                    EXPECT_EQ(card->CharacterText()->text(), picture->Name());
                }
            }
            // Compares both ways: the hand must play on the task the shipped row names and must
            // stay away on the other tasks.
            EXPECT_EQ(core->m_dragTutorial->IsPlaying(), taskId == shipped.Row().Int("tutorial_task")) << "task " << taskId;
            EXPECT_EQ(board.host->title.text, shipped.Title({}).text);
            EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}).voices);
        }
    }
}

TEST(SelectAnyKatakana2, TheKatakanaNamedPictureAndAnotherOfItsReadingInHiraganaInEitherPlaceAWrongTapIsAMiss) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("select_any_katakana_2_1");
    // Filled across all the tasks below, so four tasks of six draws give 24 chances to see both
    // places.
    std::set<bool> katakanaOnTop;
    for (int taskId : {1, 3, 8, 10}) {
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        for (int draw = 0; draw < 6; ++draw) {
            auto* work = board.Place<SelectAnyKatakana2::SelectAnyKatakana2Controller>("Work/SelectAnyKatakana2");
            board.Await(work->SetupAsync(shipped.Attach(board.SetupData(taskId))));
            const auto& panels = work->CharacterPanels();
            ASSERT_EQ(panels.size(), 2u);
            // The panels come in either order, so they are told apart by script. Together the two
            // assertions below prove there is one of each: two katakana names fail the second, two
            // hiragana names the first.
            const bool firstIsKatakana = InKatakana(panels[0]->Name());
            SelectAnyKatakana2::CharacterPanel* katakana = panels[firstIsKatakana ? 0 : 1];
            SelectAnyKatakana2::CharacterPanel* hiragana = panels[firstIsKatakana ? 1 : 0];
            ASSERT_TRUE(InKatakana(katakana->Name()));
            ASSERT_FALSE(InKatakana(hiragana->Name()));
            // The other picture's hiragana name holds the reading of a katakana the katakana name holds.
            std::vector<std::string> readings;
            // Turns each asked katakana found in the name into hiragana: in task 3 a name with "ス"
            // adds "す".
            for (const std::string& k : Asked(taskId))
                if (katakana->Name().find(k) != std::string::npos) readings.push_back(Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(k));
            // If the katakana name held none of the task's kana, readings would be empty and Holds
            // false, so this also checks that the right name contains an asked kana.
            EXPECT_TRUE(Holds(hiragana->Name(), readings)) << katakana->Name() << " / " << hiragana->Name();
            katakanaOnTop.insert(KanaCoreBoard::At(katakana->GetNode()).y > KanaCoreBoard::At(hiragana->GetNode()).y);
            EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}).voices);
        }
    }
    EXPECT_EQ(katakanaOnTop.size(), 2u) << "both places occur";

    auto* work = board.Place<SelectAnyKatakana2::SelectAnyKatakana2Controller>("Work/SelectAnyKatakana2");
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(2))));
    // Drops anything recorded so far, so the exact lists below count only the taps made from here
    // on.
    board.host->answers.clear();
    const auto& panels = work->CharacterPanels();
    SelectAnyKatakana2::CharacterPanel* wrong = panels[InKatakana(panels[0]->Name()) ? 1 : 0];
    SelectAnyKatakana2::CharacterPanel* right = panels[InKatakana(panels[0]->Name()) ? 0 : 1];
    board.TapNode(wrong->GetNode());
    // Waits until the screen is free again before the next tap, so the two wrong taps are counted
    // one by one.
    ASSERT_TRUE(board.UntilFree());
    board.TapNode(wrong->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "one miss per wrong tap, the task open";
    board.TapNode(right->GetNode());
    // Waits for three entries, since the two misses are already in the list. Unlike the name
    // screen above, this work reports a wrong tap to the host as a false answer.
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace MyProject
