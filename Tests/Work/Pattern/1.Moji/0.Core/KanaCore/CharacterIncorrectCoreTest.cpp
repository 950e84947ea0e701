// The find-the-mirrored-kana cores on their shipped templates: which kana is turned, the taps made
// through the event system, and what the host hears.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectCore2Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

constexpr const char* kZebra = "29";  // しまうま: ま second and fourth
constexpr const char* kBear = "10";   // くま
constexpr const char* kDog = "1";     // いぬ

// The turn about the vertical axis in degrees. At 180 the kana is seen from behind and so appears
// mirrored; at 0 it is upright.
float TurnOf(const Platform::Component* text) { return text->GetNode()->LocalEulerAngles().y; }
// The small tolerance takes up float rounding in the angle. An upright kana is 180 degrees away
// from it, so the two states cannot be confused.
bool IsTurned(const Platform::Component* text) { return std::abs(TurnOf(text) - 180.0f) < 0.01f; }

// Holds the one-name core. The picture is fixed to しまうま, so the character given to Setup decides
// both the kana to turn and, through its script, how the name is written.
struct Board1 : KanaCoreBoard {
    void Setup(const char* character) {
        core = Place<CharacterIncorrectCore1Controller>("Work/Common/CharacterIncorrectCore/CharacterIncorrectCore1");
        Await(core->SetupAsync(SetupData(), character, Picture(kZebra)));
    }
    // The index is the place of the kana in the name, from 0: in しまうま the two ま are 1 and 3.
    void Tap(int index) { TapNode(core->CharacterButtons()[static_cast<size_t>(index)]->GetNode()); }
    CharacterIncorrectCore1Controller* core = nullptr;
};

TEST(CharacterIncorrectCore1, OnlyTheFirstOccurrenceIsTurnedAndTheScriptPicksNameAndTitle) {
    struct Case { const char* character; std::vector<std::string> name; const char* title; const char* voice; };
    for (const Case& c : {Case{"ま", {"し", "ま", "う", "ま"}, "<style=em>まちがっている  ひらがな</style>を  えらんでね", "work_header_2/572_work_header_2.ogg"},
                          Case{"マ", {"シ", "マ", "ウ", "マ"}, "<style=em>まちがっている  カタカナ</style>を  えらんでね", "work_header_2/195_work_header_2.ogg"}}) {
        Board1 board;
        board.Setup(c.character);
        const auto& buttons = board.core->CharacterButtons();
        ASSERT_EQ(buttons.size(), c.name.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->Text()->text(), c.name[i]) << c.character;
            // Checked for each kana, so the second ま at index 3 must be upright, and so must the
            // kana that were not asked for.
            EXPECT_EQ(IsTurned(buttons[i]->Text()), i == 1) << c.character << " kana " << i;
        }
        EXPECT_EQ(board.host->title.text, c.title);
        EXPECT_EQ(board.host->title.voiceFileNames, std::vector<std::string>{c.voice});
    }
}

// Goes through three misses first and then follows the right tap step by step, reading the colour
// and the turn at the moments between tap and answer.
TEST(CharacterIncorrectCore1, EveryOtherKanaIsOneMissAndTheTurnedOneIsRedAndUprightBeforeTheAnswer) {
    Board1 board;
    board.Setup("ま");
    // Index 3 is the upright ま and 0 is し. Tapping 3 again shows that a kana already missed can be
    // tapped and counted once more.
    for (int wrong : {3, 0, 3}) {
        board.Tap(wrong);
        // Waits until the miss is over, so that the next tap is taken as one of its own.
        ASSERT_TRUE(board.UntilFree());
    }
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, false})) << "the upright ま is a miss too, and each tap counts";

    board.Tap(1);
    // The same text is read before, during and after the turn back, so the pointer is kept.
    const Platform::TextMesh* turned = board.core->CharacterButtons()[1]->Text();
    EXPECT_GT(turned->color().r, 0.8f) << "marked red at once";
    EXPECT_TRUE(IsTurned(turned)) << "still turned during the correct delay";
    // Two spans of a second, each turned into frames on its own: after them the delay and the turn
    // back are over, but the answer is still to come.
    board.engine.Step(DragTest::FramesOf(1.0f) + DragTest::FramesOf(1.0f));
    EXPECT_NEAR(TurnOf(turned), 0.0f, 0.01f) << "upright after the turn back";
    EXPECT_EQ(board.host->answers.size(), 3u) << "the name is read first";
    // The host's list still holds the three misses, so the right answer is the fourth.
    ASSERT_TRUE(board.UntilAnswers(4));
    EXPECT_EQ(board.host->answers.back(), true);
}

// Holds the two-name core. Panels are numbered in the order of the pictures given to Setup, and
// kana from 0 within each name.
struct Board2 : KanaCoreBoard {
    void Setup(const char* character, std::vector<const CommonSpriteMaster*> pictures) {
        core = Place<CharacterIncorrectCore2Controller>("Work/Common/CharacterIncorrectCore/CharacterIncorrectCore2");
        Await(core->SetupAsync(SetupData(), character, std::move(pictures)));
    }
    Platform::TextMesh* Label(int panel, int index) const {
        return core->Panels()[static_cast<size_t>(panel)]->CharacterTexts()[static_cast<size_t>(index)];
    }
    // Adds one for each mirrored kana, so the tests can tell a single turned kana from none or
    // several in a panel.
    int TurnedCount(int panel) const {
        int n = 0;
        for (auto* text : core->Panels()[static_cast<size_t>(panel)]->CharacterTexts()) n += IsTurned(text);
        return n;
    }
    CharacterIncorrectCore2Controller* core = nullptr;
};

// Both names hold ま, so the panel is drawn by chance. With an even draw, 24 runs would miss one
// side about once in eight million times.
TEST(CharacterIncorrectCore2, OnlyOneOfTheNamesThatHoldTheKanaShowsItTurned) {
    Board2 board;
    std::set<int> drawn;
    for (int run = 0; run < 24; ++run) {
        board.Setup("ま", {KanaCoreBoard::Picture(kZebra), KanaCoreBoard::Picture(kBear)});
        const int panel = board.core->ReversePanelIndex();
        drawn.insert(panel);
        EXPECT_EQ(board.TurnedCount(panel), 1);
        // With exactly two panels, 1 - panel is the other one: 0 gives 1 and 1 gives 0.
        EXPECT_EQ(board.TurnedCount(1 - panel), 0) << "the other name holds ま upright";
        EXPECT_TRUE(IsTurned(board.Label(panel, 1))) << "the first ま of either name is its second kana";
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1})) << "either name may get it";

    // いぬ has no ま, so くま in panel 1 is the only choice and one run is enough.
    board.Setup("ま", {KanaCoreBoard::Picture(kDog), KanaCoreBoard::Picture(kBear)});
    EXPECT_EQ(board.core->ReversePanelIndex(), 1) << "only the second name holds it";
    EXPECT_EQ(board.host->title.text, "<style=em>まちがっている  ひらがな</style>を  みつけて  えらんでね");
    EXPECT_EQ(board.host->title.voiceFileNames, std::vector<std::string>{"work_header_2/573_work_header_2.ogg"});
}

// Index 1 is ま in both names, so the two taps differ only in whether the kana is turned.
TEST(CharacterIncorrectCore2, TheSameKanaInTheOtherNameIsAMissAndTheTurnedOneAnswers) {
    Board2 board;
    board.Setup("ま", {KanaCoreBoard::Picture(kZebra), KanaCoreBoard::Picture(kBear)});
    const int panel = board.core->ReversePanelIndex();
    board.TapNode(board.Label(1 - panel, 1)->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});

    board.TapNode(board.Label(panel, 1)->GetNode());
    EXPECT_GT(board.Label(panel, 1)->color().r, 0.8f) << "marked red";
    // Two answers in all, as the miss is still in the list. The turn is read only after that, when
    // the kana has gone back to upright.
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_NEAR(TurnOf(board.Label(panel, 1)), 0.0f, 0.01f);
}

// Calls Place and SetupAsync itself instead of Setup, to keep hold of the task. いぬ twice leaves no
// ま to turn, and the setup fails with an exception that GetResult throws again.
TEST(CharacterIncorrectCore2, NamesThatLackTheKanaAreRefused) {
    Board2 board;
    board.core = board.Place<CharacterIncorrectCore2Controller>("Work/Common/CharacterIncorrectCore/CharacterIncorrectCore2");
    auto setup = board.core->SetupAsync(board.SetupData(), "ま", {KanaCoreBoard::Picture(kDog), KanaCoreBoard::Picture(kDog)});
    // The setup has to have ended before GetResult is asked for its outcome, so the test stops
    // here if it has not.
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_THROW(setup.GetResult(), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace MyProject
