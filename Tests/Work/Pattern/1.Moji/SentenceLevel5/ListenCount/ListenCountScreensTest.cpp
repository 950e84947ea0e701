// The money, counting and character listening screens and their listen-select kin on their shipped rows:
// answers hidden until heard, a wrong tap counted once with the answer still hidden, the right tap
// answered; the rows a screen cannot show refused; and a shot of each answered screen.
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/CharacterListen1/CharacterListen1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/HowToCountListen1/HowToCountListen1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListenRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListeningRowClasses.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/MoneyCoinListen1/MoneyCoinListen1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/CharacterListenSelect1/CharacterListenSelect1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/MoneyCoinListenSelect1/MoneyCoinListenSelect1Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using MoneyCoinListen::MoneyCoinListen1::MoneyCoinListen1Controller;
using HowToCountListen::HowToCountListen1::HowToCountListen1Controller;
using CommonSpriteListen::CommonSpriteListen1::CharacterListen1Controller;
using MoneyCoinListenSelect::MoneyCoinListenSelect1::MoneyCoinListenSelect1Controller;
using CharacterListenSelect::CharacterListenSelect1::CharacterListenSelect1Controller;

// The answers' scale is how these tests tell hidden from shown: 0 before the voice is heard and 1
// once fully out. Reading x alone stands for the whole scale.
float Scale(const Platform::Component* c) { return c->GetNode()->LocalScale().x; }

// What a case needs of its screen once set up: the answer buttons, the right one, the listen button
// that reveals answer i, and the label that stays hidden until the right tap (none: always shown).
struct Screen {
    // The components belong to the task on the board, so a Screen is good just as long as that
    // task is.
    std::vector<Platform::Component*> answers;
    // Index into answers, not a task or pattern id.
    size_t right = 0;
    // Takes the index of the answer to reveal. Screens with a single listen button ignore it and
    // return that button for any index.
    std::function<Platform::Component*(size_t)> listenFor;
    // Hidden through its colour's alpha, not its scale: the tests expect 0 until the right tap and
    // more than 0 after it.
    Platform::TextMesh* hiddenLabel = nullptr;
};

// Hides the controller's type behind two functions, so one test body can run over all five
// screens. setup has to finish before screen is called, because the buttons and the asked value
// are read from the controller after it.
struct ScreenCase {
    // The work row's key. It also serves as the trace text and the picture's file name, and the
    // listen-select test looks for "select" in it.
    const char* row;
    const char* templatePath;
    std::function<Screen(Platform::Node* task)> screen;
    std::function<Platform::Task<>(Platform::Node* task, const WorkMixPatternSetupData&)> setup;
};

// Turns a controller type into a plain function that the case list can store. The template placed
// on the board must carry a Work component, as the result of the lookup is used straight away.
template <class Work>
std::function<Platform::Task<>(Platform::Node*, const WorkMixPatternSetupData&)> SetupOf() {
    return [](Platform::Node* task, const WorkMixPatternSetupData& data) { return task->GetComponent<Work>()->SetupAsync(data); };
}

// A vector of derived pointers doesn't convert to a vector of base pointers, so the elements are
// copied and converted one by one.
template <class T>
std::vector<Platform::Component*> Components(const std::vector<T*>& list) {
    return std::vector<Platform::Component*>(list.begin(), list.end());
}

// Built once on first use and shared by the tests. The order matters: other tests take money by
// index 0, counting by 1 and the two character screens by 2 and 4, so a new case belongs at the
// end.
const std::vector<ScreenCase>& Cases() {
    static const std::vector<ScreenCase> cases{
        {"money_coin_listen_1_1", "Work/SentenceLevel5/SentenceSpriteListen/MoneyCoinListen1",
         [](Platform::Node* task) {
             auto* w = task->GetComponent<MoneyCoinListen1Controller>();
             // One listen button reveals all the sets, so the index is ignored. The lambda holds
             // the bare controller pointer and looks the button up at the moment it's called.
             return Screen{Components(w->Buttons()), static_cast<size_t>(w->CorrectIndex()), [w](size_t) { return w->m_listenButton.Get(); },
                           w->m_sentenceText.Get()};
         },
         SetupOf<MoneyCoinListen1Controller>()},
        {"how_to_count_listen_1_1", "Work/SentenceLevel5/SentenceSpriteListen/HowToCountListen1",
         [](Platform::Node* task) {
             auto* w = task->GetComponent<HowToCountListen1Controller>();
             size_t right = 0;
             // This screen is searched for the button whose number is the asked one, where the
             // money screens give their right index directly.
             for (size_t i = 0; i < w->Buttons().size(); ++i)
                 if (w->Buttons()[i]->Number() == w->Asked()) right = i;
             return Screen{Components(w->Buttons()), right, [w](size_t) { return w->m_listenButton.Get(); }, w->m_sentenceText.Get()};
         },
         SetupOf<HowToCountListen1Controller>()},
        {"character_listen_1_1", "Work/SentenceLevel5/SentenceSpriteListen/CharacterListen1",
         [](Platform::Node* task) {
             auto* w = task->GetComponent<CharacterListen1Controller>();
             size_t right = 0;
             // Finds the position of the asked character, which is also the position of its
             // button. The label is null here, so the shared test skips its hidden-label checks.
             for (size_t i = 0; i < w->Characters().size(); ++i)
                 if (w->Characters()[i] == w->Asked()) right = i;
             return Screen{Components(w->Buttons()), right, [w](size_t) { return w->m_listenButton.Get(); }, nullptr};
         },
         SetupOf<CharacterListen1Controller>()},
        {"money_coin_listen_select_1_1", "Work/SentenceLevel5/SentenceSpriteListenSelect/MoneyCoinListenSelect1",
         [](Platform::Node* task) {
             auto* w = task->GetComponent<MoneyCoinListenSelect1Controller>();
             // Here each answer has its own listen button, so the index does matter: button i
             // reveals answer i and leaves the other hidden.
             return Screen{Components(w->Pair().answerButtons), static_cast<size_t>(w->CorrectIndex()),
                           [w](size_t i) { return w->Pair().listenButtons[i]; }, w->m_nameText.Get()};
         },
         SetupOf<MoneyCoinListenSelect1Controller>()},
        {"character_listen_select_1_1", "Work/SentenceLevel5/SentenceSpriteListenSelect/CharacterListenSelect1",
         [](Platform::Node* task) {
             auto* w = task->GetComponent<CharacterListenSelect1Controller>();
             return Screen{Components(w->Pair().answerButtons), static_cast<size_t>(w->CorrectIndex()),
                           [w](size_t i) { return w->Pair().listenButtons[i]; }, nullptr};
         },
         SetupOf<CharacterListenSelect1Controller>()},
    };
    return cases;
}

struct ListenCountScreens : ::testing::Test {
    // Brings a case to the point where a child would start: the template placed, the setup awaited
    // to its end, and then the screen read. Reading it any earlier would find controllers without
    // their buttons.
    static Screen Open(KanaCoreBoard& board, const ScreenCase& c, const TestSupport::ShippedWorkRow& row, int taskId = 2) {
        // The listen button turns the music down while it speaks.
        if (!BgmPlayer::Instance()) {
            // Done for the first board that needs it. The player is registered as the instance, so
            // later openings find it and skip this.
            Platform::Node* global = Platform::Node::Create("Bgm");
            BgmPlayer::SetInstance(global, global->AddComponent<BgmPlayer>());
        }
        board.Place<Platform::Component>(c.templatePath);
        board.Await(c.setup(board.task, row.Attach(board.SetupData(taskId))));
        return c.screen(board.task);
    }
    // Taps the listen button for answer i and steps the engine until that answer is fully out. It
    // gives up after 1200 steps and returns false, so a test fails with a message instead of
    // hanging.
    static bool Hear(KanaCoreBoard& board, const Screen& s, size_t i) {
        board.TapNode(s.listenFor(i)->GetNode());
        for (int k = 0; k < 1200 && Scale(s.answers[i]) < 1.0f; ++k) board.engine.Step();
        return Scale(s.answers[i]) >= 1.0f;
    }
};

// Walks each screen through one full task: tap while hidden, hear, tap wrong, then tap right. The
// steps build on each other, as the host's list of answers grows from empty to {false} to {false,
// true}.
TEST_F(ListenCountScreens, AnswersWaitUntilHeardAWrongTapIsOneMissAndTheRightTapAnswers) {
    for (const ScreenCase& c : Cases()) {
        SCOPED_TRACE(c.row);
        KanaCoreBoard board;
        const TestSupport::ShippedWorkRow row{c.row};
        const Screen s = Open(board, c, row);
        ASSERT_GE(s.answers.size(), 2u);
        // Exactly 0, not merely small: before any voice is heard nothing of an answer may show.
        for (Platform::Component* answer : s.answers) EXPECT_EQ(Scale(answer), 0.0f);
        // The right answer is used for this tap, because a hidden answer that took it would be
        // recorded as answered. The 30 steps leave time for such a record to arrive before the
        // list is checked.
        board.TapNode(s.answers[s.right]->GetNode());
        board.engine.Step(30);
        EXPECT_TRUE(board.host->answers.empty()) << "a hidden answer takes no tap";

        // Picks the first answer that isn't the right one: index 1 when the right one is 0, and
        // index 0 otherwise.
        const size_t wrong = s.right == 0 ? 1 : 0;
        ASSERT_TRUE(Hear(board, s, wrong));
        board.TapNode(s.answers[wrong]->GetNode());
        ASSERT_TRUE(board.UntilAnswers(1));
        EXPECT_EQ(board.host->answers, std::vector<bool>{false});
        // Taps are held back for a while after a miss, and the right tap below would be lost if it
        // came too soon.
        ASSERT_TRUE(board.UntilFree());
        board.engine.Step(30);
        if (s.hiddenLabel) {
            EXPECT_EQ(s.hiddenLabel->color().a, 0.0f) << "a wrong tap keeps the answer hidden";
        }

        // On the screens with one listen button the first hearing has already brought out all the
        // answers. On the listen-select screens the right answer is still hidden and needs its own
        // voice.
        if (Scale(s.answers[s.right]) < 1.0f) {
            ASSERT_TRUE(Hear(board, s, s.right));
        }
        board.TapNode(s.answers[s.right]->GetNode());
        // Waits for the second record, with a limit of its own in place of the default one.
        // Comparing the whole list then shows that the miss was counted once and not again.
        ASSERT_TRUE(board.UntilAnswers(2, 1800));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
        if (s.hiddenLabel) {
            EXPECT_GT(s.hiddenLabel->color().a, 0.0f);
        }
    }
}

// Listen-select: hearing the second voice shows the second answer only.
TEST_F(ListenCountScreens, HearingOneVoiceShowsItsAnswerOnly) {
    for (const ScreenCase& c : Cases()) {
        // The screens with a single listen button are skipped, as one voice there reveals all the
        // answers.
        if (std::string(c.row).find("select") == std::string::npos) continue;
        SCOPED_TRACE(c.row);
        KanaCoreBoard board;
        const TestSupport::ShippedWorkRow row{c.row};
        const Screen s = Open(board, c, row);
        // Hears the second answer and checks the first, so a screen that ignored the index and
        // always revealed from the front would fail.
        ASSERT_TRUE(Hear(board, s, 1));
        EXPECT_EQ(Scale(s.answers[0]), 0.0f);
    }
}

TEST_F(ListenCountScreens, MoneyChoicesAreTheRightSetAndAWrongOneAndCoinsGoThreeToARow) {
    KanaCoreBoard board;
    const ScreenCase& c = Cases()[0];
    const TestSupport::ShippedWorkRow row{c.row};
    // Opens the money screen five times on one board, each time with the default task id 2, and
    // checks each opening afresh. The controller is looked up after each opening for that reason.
    for (int task = 0; task < 5; ++task) {
        Open(board, c, row);
        auto* w = board.task->GetComponent<MoneyCoinListen1Controller>();
        const auto sum = [](const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); };
        const auto* right = w->Buttons()[static_cast<size_t>(w->CorrectIndex())];
        // Relies on there being two sets, as 1 minus the index names the other one: 0 gives 1 and
        // 1 gives 0.
        const auto* other = w->Buttons()[static_cast<size_t>(1 - w->CorrectIndex())];
        // The label reads the amount as "{0}えん".
        EXPECT_EQ(w->m_sentenceText->text(), std::to_string(sum(right->Values())) + "えん");
        EXPECT_NE(sum(other->Values()), sum(right->Values()));
        const auto& coins = right->Pictures();
        // Coin k must lie lower than coin k - 3, the one a row above it: coin 3 under coin 0, coin
        // 4 under coin 1. With three coins or fewer the loop has nothing to check.
        for (size_t k = 3; k < coins.size(); ++k)
            EXPECT_LT(coins[k]->GetNode()->LocalPosition().y, coins[k - 3]->GetNode()->LocalPosition().y) << "coin " << k << " wraps below";
        // The first three coins share one height. The min keeps the loop within the set when it
        // has just one or two coins.
        for (size_t k = 1; k < std::min<size_t>(3, coins.size()); ++k)
            EXPECT_FLOAT_EQ(coins[k]->GetNode()->LocalPosition().y, coins[0]->GetNode()->LocalPosition().y);
    }
}

// People are different persons; any other thing is one picture repeated, and the smaller row shows the
// first pictures of the larger one's list.
TEST_F(ListenCountScreens, CountedRowsShowTheirNumberOfPictures) {
    KanaCoreBoard board;
    const ScreenCase& c = Cases()[1];
    const TestSupport::ShippedWorkRow row{c.row};
    for (int task = 0; task < 6; ++task) {
        Open(board, c, row);
        auto* w = board.task->GetComponent<HowToCountListen1Controller>();
        for (auto* button : w->Buttons()) {
            // The number of pictures must match the number the button stands for. An ASSERT is
            // used since the loops below index into these pictures.
            ASSERT_EQ(static_cast<int>(button->Pictures().size()), button->Number()->Number());
            const bool isPeople = button->Number()->GetHowToCountType() == HowToCountType::NIN;
            for (size_t k = 1; k < button->Pictures().size(); ++k) {
                const bool same = button->Pictures()[k]->sprite() == button->Pictures()[0]->sprite();
                // Both directions are checked in one line: persons must differ from the first
                // picture, and other things must be the same as it. It compares with the first
                // picture only, so two later persons aren't compared with each other.
                EXPECT_EQ(same, !isPeople) << "picture " << k;
            }
        }
        const auto& a = w->Buttons()[0]->Pictures();
        const auto& b = w->Buttons()[1]->Pictures();
        // Runs over the length of the shorter row. With rows of 2 and 4 pictures, pictures 0 and 1
        // must be the same in both, and the larger row's last two are left alone.
        for (size_t k = 0; k < std::min(a.size(), b.size()); ++k) EXPECT_EQ(a[k]->sprite(), b[k]->sprite());
    }
}

// Task 2 asks a hiragana, task 45 (mission 9) a kanji, whose voice is its reading's.
TEST_F(ListenCountScreens, CharacterScreensTakeTheirCaptionTitleAndVoiceFromTheRowByScript) {
    // Indexes 2 and 4 are the two character screens in the case list, and each is opened with both
    // task ids, which makes four boards.
    for (size_t n : {size_t(2), size_t(4)})
        for (int taskId : {2, 45}) {
            const ScreenCase& c = Cases()[n];
            SCOPED_TRACE(std::string(c.row) + " task " + std::to_string(taskId));
            const TestSupport::ShippedWorkRow row{c.row};
            KanaCoreBoard board;
            Open(board, c, row, taskId);
            std::string character;
            // The board carries one of the two controllers, so one lookup gives null and is
            // skipped. The listening screen tells its asked character directly, and the
            // listen-select screen shows it in a label.
            if (auto* w = board.task->GetComponent<CharacterListen1Controller>()) character = w->Asked();
            if (auto* w = board.task->GetComponent<CharacterListenSelect1Controller>()) character = w->m_characterText->text();
            const auto patterns = WorkCharacterListen1PatternMaster::LoadTableObject(row.Row().TablePath("patterns"));
            const WorkCharacterListen1PatternMaster* asked = nullptr;
            // Goes from the character back to its pattern row, whose script decides the texts. The
            // pointer refers into patterns, which has to outlive it.
            for (const auto& p : patterns->All())
                if (p.Character() == character) asked = &p;
            ASSERT_NE(asked, nullptr) << character;
            EXPECT_EQ(asked->MojiType(), taskId == 2 ? MojiType::HIRAGANA : MojiType::KANJI);
            const auto texts = CommonSpriteListen::CommonSpriteListen1::TextsOf(*asked);
            // The expected title is built from the row with the title case that belongs to the
            // script, then compared with what the host received.
            EXPECT_EQ(board.host->title.text, row.Title({}, texts.titleCase).text);
            std::vector<Platform::TextMesh*> captions;
            for (Platform::TextMesh* t : board.task->GetComponentsInChildren<Platform::TextMesh>())
                if (t->GetNode()->Name() == "Caption") captions.push_back(t);
            // Without this the loop below would pass on a board where no node is named "Caption".
            ASSERT_FALSE(captions.empty());
            for (Platform::TextMesh* t : captions) EXPECT_EQ(t->text(), row.Row().Strings("captions").at(texts.captionIndex));
            // The captions as written for each script: the listening work asks for a kanji's reading.
            const bool isSelect = board.task->GetComponent<CharacterListenSelect1Controller>() != nullptr;
            const std::vector<std::string> written = isSelect ? std::vector<std::string>{"ひらがなを  きく", "カタカナを  きく", "かんじを  きく"}
                                                              : std::vector<std::string>{"ひらがなを  きく", "カタカナを  きく", "かんじの  よみかたを  きく"};
            // Holds the row's captions to the wording above, in order. The check before it
            // compares the screen with the row alone, and so wouldn't notice a change in the row's
            // own text.
            EXPECT_EQ(row.Row().Strings("captions"), written);
            const std::string voice = ListenRows::CharacterVoice(*asked, character);
            // rfind with position 0 can match just at the start, so this asks whether the voice
            // path begins with the folder: 0 means yes, npos means no.
            EXPECT_EQ(voice.rfind(taskId == 2 ? "hiragana/" : "kanji_voice/", 0), 0u) << voice;
        }
}

// The refusals of the row checks, one row each.
struct Fault {
    // The case's label in a failure message.
    const char* name;
    // Wrapped in a function so that the check runs inside the loop, not while the list is being
    // built.
    std::function<std::string()> fault;
    // A part of the expected message. An empty text means that the row is fine and the check must
    // return an empty string.
    const char* says;
};

TEST(ListenCountRows, RowsTheScreensCannotShowAreNamedWithTheirFault) {
    using Money = WorkMoneyCoinListen1PatternMaster;
    using Character = WorkCharacterListen1PatternMaster;
    using Count = WorkHowToCountListen1Master;
    // Each bad row breaks one rule. 20 isn't an accepted coin value; {50, 50} comes to 100 like
    // the right set; 1000 + 500 = 1500 is an amount without a voice; {3, 3} holds one count, not
    // two; and 999 has no number row. The fine money row sets 120 against 110.
    const std::vector<Fault> faults{
        {"money fine", [] { return ListenRows::MoneyFault(Money(1, {100, 10, 10}, {100, 10}, {}, {})); }, ""},
        {"money no wrong set", [] { return ListenRows::MoneyFault(Money(1, {100}, {}, {}, {})); }, "no wrong set"},
        {"money no coin", [] { return ListenRows::MoneyFault(Money(1, {100, 20}, {10}, {}, {})); }, "no coin or note"},
        {"money same amount", [] { return ListenRows::MoneyFault(Money(1, {100}, {50, 50}, {}, {})); }, "the right amount"},
        {"money unread amount", [] { return ListenRows::MoneyFault(Money(1, {1000, 500}, {1000}, {}, {})); }, "no voice reads"},
        {"money empty right", [] { return ListenRows::MoneyFault(Money(1, {}, {10}, {}, {})); }, "the right set is empty"},
        {"character fine", [] { return ListenRows::CharacterFault(Character(1, MojiType::HIRAGANA, "あ", "いう")); }, ""},
        {"character only itself", [] { return ListenRows::CharacterFault(Character(1, MojiType::HIRAGANA, "あ", "あ")); }, "no wrong character"},
        {"character no list", [] { return ListenRows::CharacterFault(Character(1, MojiType::KATAKANA, "ア", "")); }, "no wrong character"},
        {"character script", [] { return ListenRows::CharacterFault(Character(1, static_cast<MojiType>(4), "あ", "い")); }, "script 4"},
        {"count fine", [] { return ListenRows::HowToCountFault(Count(1, HowToCountType::HIKI, {2, 3})); }, ""},
        {"count one value", [] { return ListenRows::HowToCountFault(Count(1, HowToCountType::HIKI, {3, 3})); }, "two different counts"},
        {"count no number row", [] { return ListenRows::HowToCountFault(Count(1, HowToCountType::HIKI, {2, 999})); }, "no number row"},
    };
    for (const Fault& f : faults) {
        const std::string why = f.fault();
        // The empty case needs its own branch: searching for an empty text succeeds in any string,
        // so a fine row that was refused would pass unnoticed.
        if (std::string(f.says).empty()) {
            EXPECT_EQ(why, "") << f.name;
        } else {
            EXPECT_NE(why.find(f.says), std::string::npos) << f.name << ": " << why;
        }
    }
}

// People take as many different persons as the largest count, and any counter needs a small-width
// picture: a counter with none is refused.
TEST(ListenCountRows, ACounterNeedsItsSmallWidthPictures) {
    using Count = WorkHowToCountListen1Master;
    // The number of different persons there are to show, which is also the largest count of people
    // a row may ask.
    const size_t people = ListenRows::CountedPictures(HowToCountType::NIN).size();
    // The next line uses 1 and this number as the two counts, and they have to be different for
    // the row to be accepted.
    ASSERT_GT(people, 1u);
    EXPECT_EQ(ListenRows::HowToCountFault(Count(1, HowToCountType::NIN, {1, static_cast<int>(people)})), "");
    for (HowToCountType counter : HowToCountTypeExtensionMethods::AllWithoutNone) {
        // Counters that have pictures are passed over, so the refusal is checked just for those
        // without. The counts {1, 2} are different from each other, which rules out the fault of
        // equal counts.
        if (!ListenRows::CountedPictures(counter).empty()) continue;
        EXPECT_NE(ListenRows::HowToCountFault(Count(1, counter, {1, 2})).find("small-width pictures"), std::string::npos)
            << static_cast<int>(counter);
    }
}

// A shipped money row spoilt is refused before the first task, the work row and the pattern row named.
TEST(ListenCountRows, ASpoiltMoneyRowStopsTheWorkNamed) {
    using namespace SentenceRowFixtureTest;
    // Works on the parsed rows in memory and hands them to the fixture, so the spoilt row reaches
    // this test's board alone.
    nlohmann::json rows = ShippedPatterns("work_money_coin_listen_1_pattern");
    ASSERT_FALSE(rows.empty());
    const int id = rows[0]["a"].get<int>();
    // The wrong set is the right one again: both choices read one amount.
    rows[0]["c"] = rows[0]["b"];
    // Emptying these two leaves the copy made above as the one set to be faulted, so the message
    // must be the one about the right amount.
    rows[0]["d"] = nlohmann::json::array();
    rows[0]["e"] = nlohmann::json::array();
    // Limits the work to the spoilt row's id. The board is built from the fixture, so the fixture
    // is declared first and outlives it.
    const SentenceRowFixture fixture("moji_listen_count.json", "money_coin_listen_1_1", {id}, rows);
    SentenceRowBoard<MoneyCoinListen1Controller> board(fixture, "Work/SentenceLevel5/SentenceSpriteListen/MoneyCoinListen1");
    // The setup isn't awaited here. The task goes to ExpectRefused together with the fixture, the
    // id and the part of the message that must appear.
    Platform::Task<> setup = board.Setup();
    ExpectRefused(setup, fixture, id, "the right amount");
}

TEST_F(ListenCountScreens, ShotsOfTheAnsweredScreens) {
    // Opened before any board, since the shots are read back from this window's device. Its size
    // is the one the bounds below are checked against.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    for (const ScreenCase& c : Cases()) {
        KanaCoreBoard board;
        const TestSupport::ShippedWorkRow row{c.row};
        const Screen s = Open(board, c, row);
        // Brings out each answer that's still hidden so that the shot shows them all. With a
        // single listen button the first hearing does it, and the later rounds find nothing left
        // to do.
        for (size_t i = 0; i < s.answers.size(); ++i)
            if (Scale(s.answers[i]) < 1.0f) {
                ASSERT_TRUE(Hear(board, s, i)) << c.row;
            }
        board.TapNode(s.answers[s.right]->GetNode());
        // Gives the right answer's display 90 steps to play out before the shot is taken.
        board.engine.Step(90);
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(c.row) + ".png")).string());
        for (Platform::Component* answer : s.answers) {
            // Turns each answer's place into window pixels. It checks the node's position, not its
            // edges, so a picture that reaches over the border still passes while one placed
            // outside doesn't.
            const glm::vec2 at = KanaCoreBoard::Screen(KanaCoreBoard::At(answer->GetNode()));
            EXPECT_GT(at.x, 0) << c.row;
            EXPECT_LT(at.x, 1920) << c.row;
            EXPECT_GT(at.y, 0) << c.row;
            EXPECT_LT(at.y, 1080) << c.row;
        }
    }
}

}  // namespace
}  // namespace MyProject
