// The name-to-picture core on its shipped template: which tap is right, what a wrong and a right tap
// do, the name's readings and the title of the core's kind.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/WhichCharacterCore/WhichCharacterCoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using WhichCharacterCore::WhichCharacterCoreController;

// Places the picture-choosing core with a right picture and a list of choices, taps buttons by
// their position in that list, and compares the host's answers with what is on screen. Setup must
// come first because it fills in the core pointer that the other helpers use. Voice playback is
// observed indirectly, through the host's growing count of stops. After a tap, a test either steps
// a fixed number of frames to catch a state midway or waits until taps are free again.
constexpr const char* kDog = "1";        // いぬ
constexpr const char* kOtherDog = "42";  // いぬ, another picture of the same name
constexpr const char* kCat = "2";        // ねこ
constexpr const char* kLion = "6";       // らいおん

// Every index passed to the helpers is a position in the ids given to Setup, since the buttons
// keep that order.
struct Board : KanaCoreBoard {
    void Setup(const char* correct, const std::vector<const char*>& ids, bool isKatakana = false, bool isUseRuby = false) {
        core = Place<WhichCharacterCoreController>("Work/Common/WhichCharacterCore/WhichCharacterCore");
        std::vector<const CommonSpriteMaster*> pictures;
        for (const char* id : ids) pictures.push_back(Picture(id));
        // The right picture is passed separately from the choices, and it must also be among them
        // or the setup throws.
        Await(core->SetupAsync(SetupData(), Picture(correct), pictures, isKatakana, isUseRuby));
    }
    std::string Name() const { return task->Find("Name")->GetComponent<Platform::TextMesh>()->text(); }
    Platform::Node* Button(int index) const { return core->SpriteButtons()[static_cast<size_t>(index)]->GetNode(); }
    Platform::Node* Label(int index) const { return Button(index)->Find("Label"); }
    bool Checked(int index) const { return Button(index)->Find("Checkmark")->ActiveSelf(); }
    void Tap(int index) { TapNode(Button(index)); }
    WhichCharacterCoreController* core = nullptr;
};

TEST(WhichCharacterCore, OnlyTheRecordHandedInIsRightEvenBesideAPictureOfTheSameName) {
    Board board;
    // The other dog stands first, so a core that compared names, or took the first match by name,
    // would accept the tap on button 0.
    board.Setup(kDog, {kOtherDog, kDog, kCat});
    EXPECT_EQ(board.Name(), "いぬ");
    board.Tap(0);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "the other dog is a miss";
    EXPECT_FALSE(board.Checked(0));
    board.Tap(1);
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

TEST(WhichCharacterCore, EveryPictureIsLabelledWithItsOwnNameInTheAskedScriptInTheGivenOrder) {
    struct Case { bool isKatakana; std::vector<std::string> labels; };
    for (const Case& c : {Case{false, {"ねこ", "いぬ", "らいおん"}}, Case{true, {"ネコ", "イヌ", "ライオン"}}}) {
        Board board;
        board.Setup(kDog, {kCat, kDog, kLion}, c.isKatakana);
        ASSERT_EQ(board.core->SpriteButtons().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // The katakana check below looks only at the start of the label, as rfind with
            // position 0 can match nowhere else. A kana takes three bytes in UTF-8, so for ネコ
            // substr(0, 3) is ネ and the label must begin with the nobr tag and ネ.
            const std::string label = board.Label(static_cast<int>(i))->GetComponent<Platform::TextMesh>()->text();
            // A katakana label carries the readings over its letters, the first letter first.
            if (c.isKatakana) EXPECT_EQ(label.rfind("<nobr>" + c.labels[i].substr(0, 3), 0), 0u) << label;
            else EXPECT_EQ(label, c.labels[i]);
            EXPECT_EQ(board.core->Pictures()[i]->GetName(c.isKatakana), c.labels[i]);
        }
        EXPECT_EQ(board.Label(0)->LocalScale().x, 0.0f) << "labels stay hidden until tapped";
    }
}

TEST(WhichCharacterCore, AWrongTapIsOneMissThatPopsItsOwnLabelAndLeavesEveryPictureTappable) {
    Board board;
    board.Setup(kDog, {kCat, kDog, kLion});
    // Setup may already have raised the count, so the test compares against this snapshot and not
    // against zero.
    const int stops = board.host->stops;
    board.Tap(0);
    // Twelve frames catch the label during its pop, before the wait below lets the feedback end.
    board.engine.Step(12);
    EXPECT_GT(board.Label(0)->LocalScale().x, 0.0f) << "the tapped picture's name pops";
    EXPECT_EQ(board.Label(2)->LocalScale().x, 0.0f);
    EXPECT_GT(board.host->stops, stops) << "its voice starts";
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_EQ(board.Name(), "いぬ") << "the name stays";
    EXPECT_FALSE(board.Checked(0));

    // Button 0 is tapped a second time and then button 2, which makes three misses: a picture is
    // not used up by a wrong tap.
    board.Tap(0);
    ASSERT_TRUE(board.UntilFree());
    board.Tap(2);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, false})) << "the same wrong picture counts again";
}

TEST(WhichCharacterCore, ARightTapShowsTheCheckmarkAndAnswersOnlyAfterTheDelay) {
    Board board;
    board.Setup(kDog, {kCat, kDog, kLion});
    board.Tap(1);
    board.engine.Step(30);
    EXPECT_TRUE(board.Checked(1));
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
    board.Tap(0);
    EXPECT_TRUE(board.host->answers.empty()) << "a tap meanwhile is ignored";
    // The frames stepped here add up to 30 plus FramesOf(1.0f) minus 40, which is ten short of the
    // full delay, so no answer may have arrived yet.
    board.engine.Step(DragTest::FramesOf(1.0f) - 40);
    EXPECT_TRUE(board.host->answers.empty()) << "the correct delay comes first";
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

TEST(WhichCharacterCore, TheNameReplaysTheRightPicturesVoiceButNotWhileAnAnswerRuns) {
    Board board;
    board.Setup(kDog, {kCat, kDog});
    int stops = board.host->stops;
    board.TapNode(board.task->Find("Name"));
    EXPECT_GT(board.host->stops, stops);
    EXPECT_TRUE(board.host->answers.empty());

    board.engine.Step(120);
    board.Tap(1);
    board.engine.Step(5);
    // The count is read again once the answer is running, because the right tap may raise it too.
    // Any change after this line could come only from the tap on the name.
    stops = board.host->stops;
    board.TapNode(board.task->Find("Name"));
    EXPECT_EQ(board.host->stops, stops) << "ignored under the answer's tap block";
}

TEST(WhichCharacterCore, ReadingsGoOverKatakanaLettersOnlyAndOnlyWhenAsked) {
    struct Case { bool isKatakana; bool isUseRuby; bool plain; };
    // All four combinations are covered, and only katakana with readings asked for gives a name
    // that is not plain. Hiragana ignores the request.
    for (const Case& c : {Case{false, true, true}, Case{false, false, true}, Case{true, false, true}, Case{true, true, false}}) {
        Board board;
        board.Setup(kLion, {kCat, kLion}, c.isKatakana, c.isUseRuby);
        const std::string& name = board.Picture(kLion)->GetName(c.isKatakana);
        if (c.plain) EXPECT_EQ(board.Name(), name) << c.isKatakana << c.isUseRuby;
        else EXPECT_NE(board.Name().find(">ら</size>"), std::string::npos) << "ラ reads ら: " << board.Name();
    }
}

TEST(WhichCharacterCore, TheTitleIsTheKindsForEitherScriptAndAMissingRightPictureIsRefused) {
    // The expected title is looked up by kind alone, so both scripts must give the same text and
    // voices.
    for (bool isKatakana : {false, true}) {
        Board board;
        board.Setup(kDog, {kCat, kDog}, isKatakana);
        const WorkTitle title = WorkKindTitle::Of("WhichCharacterCore");
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
    Board board;
    auto* core = board.Place<WhichCharacterCoreController>("Work/Common/WhichCharacterCore/WhichCharacterCore");
    // The list holds the other dog but not the right record, so this also shows that a picture of
    // the same name does not stand in for it.
    auto setup = core->SetupAsync(board.SetupData(), board.Picture(kDog), {board.Picture(kCat), board.Picture(kOtherDog)}, false, false);
    // Finishing the task does not throw by itself; the stored exception comes out of GetResult on
    // the next line.
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_THROW(setup.GetResult(), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace MyProject
