// The find-the-part screens on their shipped templates: the title by the row's category (and the
// failure of any other), the right part's touch area and rings, a tap off it as a miss and nothing
// more; the listening screen hidden and out of reach until its word has been heard to its end, and the
// line breaks of a long word.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentencePicture/SentencePictureFinders.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentencePart/Scripts/SentencePart1/SentencePart1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentencePartListen/Scripts/PartListenCore1/PartListenCore1Controller.h"

namespace MyProject {
namespace {

using namespace SentenceRowFixtureTest;
using PartListenCore::PartListenCore1::PartListenCore1Controller;
using SentencePart::SentencePart1::SentencePart1Controller;

constexpr const char* kRows = "moji_sentence_picture_works.json";
// The row and the recording made in the listening test share this name, so the voice that the row
// asks for is the one recorded.
constexpr const char* kVoice = "sentence_part_1/001_sentence_part_1.ogg";

// The part always sits at 1.5, 2.0; only its category and size vary. The derived path and the
// sentence with line breaks are written out by hand, so they must be kept in step with the values
// they come from.
nlohmann::json PartRow(int category, float sizeX, float sizeY) {
    const std::string sentence = "そらを  とぶ  ひこうき";
    return {{"a", 1}, {"b", "sentence_part"}, {"c", "park"}, {"d", sentence}, {"e", 1.5}, {"f", 2.0}, {"g", sizeX}, {"h", sizeY}, {"i", kVoice},
            {"j", category}, {"k", 9.0}, {"l", -0.7}, {"a1", "Sprites/sentence_part/park.png"}, {"b1", "そらを\nとぶ\nひこうき"}};
}

TEST(SentencePart1Screen, TheTitleFollowsTheCategoryAndAnyOtherCategoryFailsTheSetup) {
    for (int category : {1, 2, 3}) {
        SCOPED_TRACE(category);
        const SentenceRowFixture fixture(kRows, "sentence_part_1_1", {1}, nlohmann::json::array({PartRow(category, 1.0f, 1.0f)}));
        SentenceRowBoard<SentencePart1Controller> board(fixture, "Work/SentenceLevel5/SentencePart1");
        // Setup is started directly rather than through Open, so that its outcome, a failure
        // included, can be examined through GetResult.
        Platform::Task<> setup = board.Setup();
        if (category == 3) {
            EXPECT_THROW(setup.GetResult(), Platform::ArgumentOutOfRangeException);
            // A failed setup leaves no title to compare.
            continue;
        }
        EXPECT_NO_THROW(setup.GetResult());
        // The expected title is formatted from the fixture's own row, so a change of wording in
        // the shipped rows does not break the test.
        const WorkTitle title = WorkRowTitleFormat::Format(fixture.Row().Title(category == 1 ? "sentence" : "word"), {});
        EXPECT_EQ(board.host->title.text, title.text);
    }
}

TEST(SentencePart1Screen, TheRightPartIsRingedAndATapOffItIsOneMissOnly) {
    const SentenceRowFixture fixture(kRows, "sentence_part_1_1", {1}, nlohmann::json::array({PartRow(1, 1.0f, 0.6f)}));
    SentenceRowBoard<SentencePart1Controller> board(fixture, "Work/SentenceLevel5/SentencePart1");
    auto* work = board.Open();
    EXPECT_EQ(work->m_sentenceText->text(), "そらを  とぶ  ひこうき") << "the sentence as stored, on one line";
    Platform::Node* area = work->m_correctBoxCollider2D->GetNode();
    EXPECT_FLOAT_EQ(area->LocalPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(area->LocalPosition().y, 2.0f);
    // The radius follows the longer side: a part of 1.0 by 0.6 gives 0.5, not 0.3, before the
    // controller's own offset is added.
    for (const auto& circle : work->m_circleLineRenderers) EXPECT_FLOAT_EQ(circle->Radius(), 0.5f + work->m_circleSizeOffset);

    const WorkPlayerSupport::AnswerFinder finder = SentencePictureFinders::PictureParts();
    // The wrong target is the corner of the picture farthest from the part, the same node that the
    // work player would tap.
    board.TapNode(finder.wrong(board.task));
    ASSERT_TRUE(board.UntilFree(30)) << "a wrong tap frees taps at once";
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
    // The scale is read before the right tap, since that tap is what makes the rings grow.
    EXPECT_EQ(work->m_tweenScaleOneShot2->GetNode()->LocalScale().x, 0.0f) << "no rings for a wrong tap";

    board.TapNode(finder.right(board.task));
    // Two answers are awaited because the miss is already in the list.
    ASSERT_TRUE(board.UntilAnswers(2, 1200));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_GT(work->m_tweenScaleOneShot2->GetNode()->LocalScale().x, 0.0f);
}

// The limit counts characters, spaces included, not bytes. あかい, two spaces and ふうせ make 3 + 2 + 3
// = 8 and stay whole; one more kana makes nine, and the double space turns into a line break.
// めざましどけい has seven and no place to break.
TEST(PartListenCore1, AWordLongerThanTheLineBreaksAtItsDoubleSpaces) {
    struct Case {
        std::string name, shown;
    } cases[] = {
        {"あかい  ふうせ", "あかい  ふうせ"},    // eight characters stay on one line
        {"あかい  ふうせん", "あかい\nふうせん"},  // nine break
        {"いちごの  ケーキ", "いちごの\nケーキ"},
        {"めざましどけい", "めざましどけい"},
    };
    for (const Case& c : cases) EXPECT_EQ(PartListenCore1Controller::WordLines(c.name, 8), c.shown) << c.name;
}

TEST(PartListenCore1, NothingOnThePictureTakesATapBeforeTheWordHasBeenHeard) {
    const SentenceRowFixture fixture(kRows, "sentence_part_listen_1_1", {1}, nlohmann::json::array({PartRow(1, 1.0f, 1.0f)}));
    // The listening needs a sound that can play to its end, so a short one is recorded before the
    // screen is built.
    fixture.Record(kVoice, 0.3f);
    SentenceRowBoard<PartListenCore1Controller> board(fixture, "Work/SentenceLevel5/PartListenCore1");
    // The listen button turns the music down while it speaks.
    Platform::Node* global = Platform::Node::Create("Bgm");
    BgmPlayer::SetInstance(global, global->AddComponent<BgmPlayer>());
    auto* work = board.Open();
    EXPECT_FALSE(work->IsRevealed());
    EXPECT_FALSE(work->m_spriteRenderer->GetNode()->ActiveInHierarchy());
    // This screen takes the sentence with its line breaks, unlike the other one, which shows it as
    // stored.
    EXPECT_EQ(work->Task().sentence, "そらを\nとぶ\nひこうき");
    board.TapNode(work->m_correctButton->GetNode());
    // The result is ignored on purpose: the wait is expected to run out, and the empty answer list
    // is the real check.
    board.UntilAnswers(1, 60);
    EXPECT_TRUE(board.host->answers.empty()) << "the hidden picture took a tap";

    board.TapNode(work->m_listenButton->GetNode());
    // The step limit keeps a voice that never ends from hanging the test; the assertion after the
    // loop tells the two outcomes apart.
    for (int frame = 0; frame < 1200 && !work->IsRevealed(); ++frame) board.engine.Step();
    ASSERT_TRUE(work->IsRevealed());
    EXPECT_TRUE(work->m_spriteRenderer->GetNode()->ActiveInHierarchy());
    // This is the same button as in the first tap, so only the reveal can account for the
    // different result.
    board.TapNode(work->m_correctButton->GetNode());
    ASSERT_TRUE(board.UntilAnswers(1, 1200));
    // A single entry also shows that the early tap was not stored and delivered later.
    EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace MyProject
