// The sentence cores on their shipped templates: the wrong character tapped through the event
// system, and the missing kana written on the canvas with the reference strokes.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence1CoreController.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence2CoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// Both boards place a core from its template under a fake host, and the tests read back what the
// player would see: button texts, the sentence, the title and the answers the host has collected.
// A test first calls Setup, then taps a character or writes a kana, then runs the engine until
// answers arrive or the tap block lifts. Nothing advances between engine steps, so several checks
// pin the state at one exact frame. TapBlocker and AppSettings are shared by the whole process
// rather than owned by a core.
constexpr const char* kDogVoice = "common_sprite/001_common_sprite.ogg";

// The settings are global, so they last exactly as long as a board does. The derived boards
// inherit this and need no cleanup of their own.
struct Board : KanaCoreBoard {
    Board() { AppSettings::Load(R"({"strokeData": {"host": ""}})"); }  // no upload
    ~Board() { AppSettings::Reset(); }

    // The load has to finish before GetResult is read. A failed EXPECT only records the failure,
    // so GetResult is still called afterwards.
    std::shared_ptr<Platform::Sprite> DogPicture() {
        auto load = CommonSpriteLoader::LoadAsyncFromMaster(owner, Picture("1"));
        EXPECT_TRUE(Finish(load));
        return load.GetResult();
    }
};

struct Sentence1Board : Board {
    // いぬが はしる, shown with か for が.
    void Setup() {
        core = Place<Sentence1CoreController>("Work/Common/SentenceCore/Sentence1Core");
        // Positions count from zero: い is 0, ぬ is 1, and the か to be replaced by が is 2.
        core->Setup(SetupData(), DogPicture(), 2, "が", "いぬか はしる", kDogVoice);
        // The plain signal goes out before the async one, and the 60 frames then let the play-in
        // run so that tests start on a settled screen.
        Sorvel::MessageBroker::Send(AfterPlayInSignal{});
        auto playIn = Sorvel::AsyncMessageBroker::SendAsync(AfterPlayInAsyncSignal{});
        engine.Step(60);
    }
    // The index counts the space as well, so in いぬか はしる the は is 4 and the し is 5.
    void Tap(int index) { TapNode(core->CharacterButtons()[static_cast<size_t>(index)]->GetNode()); }
    Sentence1CoreController* core = nullptr;
};

TEST(Sentence1Core, EachCharacterIsAButtonAndTheSpaceBetweenTheWordsTakesNoTap) {
    Sentence1Board board;
    board.Setup();
    const std::vector<std::string> shown{"い", "ぬ", "か", " ", "は", "し", "る"};
    ASSERT_EQ(board.core->CharacterButtons().size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(board.core->CharacterButtons()[i]->Text()->text(), shown[i]);
    EXPECT_EQ(board.host->title.text, "<style=em>まちがっている  ひらがな</style>を  えらんでね");
    EXPECT_EQ(board.host->title.voiceFileNames, std::vector<std::string>{"work_header_2/275_work_header_2.ogg"});

    board.Tap(3);
    // The ten frames give a wrongly accepted tap time to show up as an answer or a tap block.
    board.engine.Step(10);
    EXPECT_TRUE(board.host->answers.empty()) << "the space is no answer";
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST(Sentence1Core, AnyOtherCharacterIsOneMissAndTheWrongOneTurnsIntoTheRightOneBeforeTheAnswer) {
    Sentence1Board board;
    board.Setup();
    // These are い and し, one from each word. Waiting until taps are free keeps the second tap from
    // being swallowed by the feedback to the first.
    for (int wrong : {0, 5}) {
        board.Tap(wrong);
        ASSERT_TRUE(board.UntilFree());
    }
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false}));

    // No frame is stepped between this tap and the next two checks, so they see the red mark while
    // the old character is still in place.
    board.Tap(2);
    ClickableCharacterText* fixed = board.core->CharacterButtons()[2];
    EXPECT_GT(fixed->Text()->color().r, 0.8f) << "marked red";
    EXPECT_EQ(fixed->Text()->text(), "か") << "still the wrong one during the correct delay";
    board.engine.Step(DragTest::FramesOf(1.0f) + 2);
    EXPECT_EQ(fixed->Text()->text(), "が");
    // The count is still the two misses at this point, which proves that the character changes
    // before the right answer is reported.
    EXPECT_EQ(board.host->answers.size(), 2u);
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers.back(), true);
}

struct Sentence2Board : Board {
    void Setup(std::vector<std::string> choices) {
        core = Place<Sentence2CoreController>("Work/Common/SentenceCore/Sentence2Core");
        // The choices arrive by value and are moved on, so the caller's own vector stays intact
        // for the later title checks.
        Await(core->SetupAsync(SetupData(), DogPicture(), "が", 2, std::move(choices), "いぬ○ はしる", "いぬが はしる", kDogVoice));
    }
    // The strokes are laid out for the sheet, drawn through the engine and then handed in with the
    // complete button. A failed ASSERT leaves only this helper, not the test that called it.
    void Write(const std::string& character) {
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(task, character);
        ASSERT_FALSE(strokes.empty()) << character;
        WorkPlayerSupport::DrawStrokes(engine, strokes);
        ASSERT_TRUE(task->Find("DrawCharacter/Root/CompleteButton")->GetComponent<ButtonEvent>()->Click());
    }
    std::string Sentence() const { return task->Find("Sentence/Text")->GetComponent<Platform::TextMesh>()->text(); }
    Sentence2CoreController* core = nullptr;
};

TEST(Sentence2Core, TheTitleNamesBothChoicesAndSpeaksThemBetweenItsTwoParts) {
    for (const std::vector<std::string>& choices : {std::vector<std::string>{"か", "が"}, std::vector<std::string>{"が", "ぎ"}}) {
        Sentence2Board board;
        board.Setup(choices);
        const WorkKind* kind = WorkRows::Shipped().FindKind("Sentence2Core");
        ASSERT_NE(kind, nullptr);
        const std::string first = *VoiceUtils::GetVoiceFileName(choices[0]), second = *VoiceUtils::GetVoiceFileName(choices[1]);
        // The expected title is built from the shipped row with the same two choices, so rewording
        // the row does not break the test.
        const WorkTitle title = WorkRowTitleFormat::Format(kind->titles.at(""), {{"first", choices[0], first}, {"second", choices[1], second}});
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_NE(board.host->title.text.find("「" + choices[0] + "」「" + choices[1] + "」"), std::string::npos) << "both choices in order";
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        // The size is asserted before indexing. The four voices are the title's first part, the
        // first choice, the second choice and the title's last part.
        ASSERT_EQ(title.voices.size(), 4u);
        EXPECT_EQ(title.voices[1], first);
        EXPECT_EQ(title.voices[2], second) << "the choices are spoken between the title's two parts";
        EXPECT_EQ(board.Sentence(), "いぬ○ はしる");
    }
}

TEST(Sentence2Core, TheOtherChoiceIsAnotherTryAndTheRightKanaFillsTheSentenceBeforeTheAnswer) {
    Sentence2Board board;
    board.Setup({"か", "が"});
    DrawCharacterComponent& canvas = *board.core->m_drawCharacterComponent.Get();
    board.Write("か");
    // Both conditions matter: a retry may be flagged while taps are still blocked, and the next
    // Write needs a free canvas.
    ASSERT_TRUE(board.engine.RunUntil([&] { return canvas.IsRetry() && !TapBlocker::IsBlock(); }, 2000)) << "one more try";
    EXPECT_EQ(board.Sentence(), "いぬ○ はしる");
    // Only right answers are counted, so the test leaves open whether the wrong kana is reported
    // as a miss.
    EXPECT_FALSE(std::count(board.host->answers.begin(), board.host->answers.end(), true));

    board.Write("が");
    // The run stops on the first frame that shows the filled sentence, so the next check looks at
    // the answers at that very moment.
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.Sentence() == "いぬが はしる"; }, 600)) << "the right kana fills the circle";
    EXPECT_FALSE(std::count(board.host->answers.begin(), board.host->answers.end(), true)) << "the feedback comes before the answer";
    ASSERT_TRUE(board.engine.RunUntil([&] { return std::count(board.host->answers.begin(), board.host->answers.end(), true) == 1; }, 2000));
}

}  // namespace
}  // namespace MyProject
