// The mirror kanji works: the patterns' load check, the kanji offered beside the answer, and the tap
// work's answers: a wrong kanji is a miss, the right one turns the left half over into the mirror image.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/HopCount.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/SoundLog.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiPlayedRow.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiReverse/KanjiReverse1/KanjiReverse1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiReverse/KanjiReverse2/KanjiReverse2Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiReverse::KanjiReverse1::KanjiReverse1Controller;
using Kanji::KanjiReverse::KanjiReverse2::KanjiReverse2Controller;

// Plays both mirror kanji works on small tables written in the test. Pattern makes the text of the
// pattern table, Played or Written sets a work up over it, and a test makes sure that setup has
// finished before it uses the work. The choice work is answered by tapping buttons, the writing
// work by drawing strokes and tapping the complete button. Both then run a reveal, which the tests
// follow frame by frame through the left picture's rotation and through hops, sounds and the
// host's answers. The last test reads the titles of the shipped rows instead.
constexpr const char* kRows = R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiReverse1",
    "tables": {"tasks": "Master/reverse_fixture", "patterns": "Master/reverse_fixture_pattern"}, "title": {"text": "t", "voices": []}}]})";

// The two texts are given under the same paths that kRows names as its tables, so a path has to be
// changed in both places.
struct Played : KanjiRowFixtureTest::PlayedRow<KanjiReverse1Controller> {
    explicit Played(const std::string& patterns, const std::string& tasks = R"([{"a": 1, "b": [1]}])")
        : PlayedRow({"moji_kanji_own_b.json"}, kRows, {{"Master/reverse_fixture", tasks}, {"Master/reverse_fixture_pattern", patterns}}) {}
};

// The same tables as in kRows, with the kind of the writing work.
constexpr const char* kWriteRows = R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiReverse2",
    "tables": {"tasks": "Master/reverse_fixture", "patterns": "Master/reverse_fixture_pattern"}, "title": {"text": "t", "voices": []}}]})";

// The writing work over the same fixture tables.
struct Written : KanjiRowFixtureTest::PlayedRow<KanjiReverse2Controller> {
    // The task is fixed here, since the tests of this work vary nothing but the pattern.
    explicit Written(const std::string& patterns)
        : PlayedRow({"moji_kanji_own_b.json"}, kWriteRows, {{"Master/reverse_fixture", R"([{"a": 1, "b": [1]}])"}, {"Master/reverse_fixture_pattern", patterns}}) {}
};

// The left picture's turn from where it stood, in degrees, frame by frame from now until the host has
// that many answers (or the frames run out).
struct Turn {
    // One entry for each stepped frame; entry 0 is the turn after the first step.
    std::vector<float> degrees;
    // The frame at which the answers were reached, or -1 if the frames ran out first.
    int answered = -1;
    float At(int frame) const { return degrees.at(static_cast<size_t>(frame)); }
    // The angle itself does not count as above it: for 0, 0, 3 and an angle of 0 the result is 2.
    // Without such a frame it is -1.
    int FirstAbove(float angle) const {
        for (size_t f = 0; f < degrees.size(); ++f)
            if (degrees[f] > angle) return static_cast<int>(f);
        return -1;
    }
};
// Has to be called while the picture is at rest, because the turn is measured from the rotation
// found at the call. The number of answers is the host's total and includes earlier ones, so after
// one miss the right answer is awaited with 2.
template <class Board>
Turn WatchTurn(Board& board, const Platform::SpriteRenderer* left, size_t answers, int frames = 1200) {
    const glm::quat start = left->GetNode()->LocalRotation();
    Turn t;
    for (int frame = 0; frame < frames && t.answered < 0; ++frame) {
        board.engine.Step();
        // The dot product of two unit quaternions is the cosine of half the angle between them.
        // The absolute value is needed because q and -q are the same rotation, and the limit of 1
        // keeps a rounding error from making acos return NaN. For a quarter turn the dot is
        // 0.7071, acos gives 45 degrees, and doubled that is 90.
        const float dot = std::min(1.0f, std::abs(glm::dot(start, left->GetNode()->LocalRotation())));
        t.degrees.push_back(glm::degrees(2.0f * std::acos(dot)));
        if (board.host->answers.size() >= answers) t.answered = frame;
    }
    return t;
}

// The node a button's shake turns: its hop-and-shake tween's, or the button itself.
Platform::Node* ShakingNode(const ClickableCharacterText* button) {
    // If the tween sits on a child, the button's own rotation stays still during a shake and would
    // show nothing.
    auto* tween = button->GetNode()->GetComponentInChildren<TweenSpriteCorrect>(true);
    return tween ? tween->GetNode() : button->GetNode();
}

// The kanji and the picture get their quotes here, but wrongs goes in as ready JSON with its own
// quotes and commas. An empty wrongs gives an empty list.
std::string Pattern(const char* kanji, const char* wrongs, const char* picture = "Sprites/kanji_mirror/mirror_01.png") {
    return std::string(R"([{"a": 1, "b": ")") + kanji + R"(", "c": [)" + wrongs + R"(], "d": ")" + picture + R"("}])";
}

TEST(KanjiReverseRows, APatternThatCannotBeShownIsRefusedAtLoadNamingIt) {
    struct Case {
        std::string patterns;
        const char* fault;  // empty: taken
    };
    // One pattern that is taken and three with one fault each: two characters, an empty picture
    // path, and an id used twice. The last is written out because Pattern makes a single entry.
    const std::vector<Case> cases{
        {Pattern("木", R"("本", "林")"), ""},
        {Pattern("木木", R"("本")"), "Master/reverse_fixture_pattern: pattern 1: kanji 木木 is not one character"},
        {Pattern("木", R"("本")", ""), "Master/reverse_fixture_pattern: pattern 1: no mirror picture"},
        {R"([{"a": 1, "b": "木", "c": [], "d": "x.png"}, {"a": 1, "b": "山", "c": [], "d": "y.png"}])",
         "reverse_fixture_pattern マスタの patternId に重複があります (patternId = 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patterns);
        Played played(c.patterns);
        // Holds for a refusal too; whether the pattern was taken is read from the setup in the
        // next line.
        ASSERT_TRUE(played.finished);
        KanjiRowFixtureTest::ExpectTakenOrRefusedWith(*played.setup, c.fault);
    }
}

// The answer comes with at most four others: six wrong kanji give 1 + 4 = 5, two give 3 and none
// gives 1. In the third case the answer stands among the wrong kanji and is not offered again,
// which leaves 木, 本 and 林.
TEST(KanjiReverse1, UpToFourWrongKanjiBesideTheAnswerWhichIsOfferedOnce) {
    struct Case {
        const char* wrongs;
        size_t offered;
    };
    for (const Case& c : {Case{R"("本", "林", "休", "大", "水", "米")", 5}, Case{R"("本", "林")", 3}, Case{R"("本", "木", "林")", 3}, Case{"", 1}}) {
        SCOPED_TRACE(c.wrongs);
        Played played(Pattern("木", c.wrongs));
        ASSERT_TRUE(played.finished);
        // A refused setup would throw here, before the work's lists are read.
        played.setup->GetResult();
        const std::vector<std::string>& offered = played.work->Offered();
        EXPECT_EQ(offered.size(), c.offered);
        EXPECT_EQ(std::count(offered.begin(), offered.end(), "木"), 1);
        // The set is as large as the list only if no kanji is offered twice.
        EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()).size(), offered.size());
        EXPECT_EQ(played.work->Buttons().size(), offered.size());
    }
}

TEST(KanjiReverse1, AWrongKanjiIsAMissAndTheRightOneTurnsTheLeftHalfOver) {
    Played played(Pattern("木", R"("本", "林")"));
    ASSERT_TRUE(played.finished);
    played.PlayIn();
    KanjiReverse1Controller& work = *played.work;
    // Used only to show that a miss leaves the angle as it was. The finished turn is checked by a
    // direction, since one rotation can be written as different Euler angles.
    const auto yaw = [&] { return glm::degrees(glm::eulerAngles(work.m_leftSpriteRenderer->GetNode()->LocalRotation()).y); };
    const float before = yaw();
    EXPECT_NE(work.m_leftSpriteRenderer->sprite(), nullptr) << "the half picture on both sides";
    EXPECT_EQ(work.m_leftSpriteRenderer->sprite(), work.m_rightSpriteRenderer->sprite());
    // The order of the offered kanji is not assumed, so the answer is searched for. The search
    // relies on the answer being among them.
    size_t right = 0;
    while (work.Offered()[right] != "木") ++right;

    // The next button, going round at the end: with three buttons and the answer at 2, (2 + 1) % 3
    // is 0. It differs from the right one as long as two or more are offered.
    played.board.TapNode(work.Buttons()[(right + 1) % work.Buttons().size()]->GetNode());
    ASSERT_TRUE(played.board.UntilFree());
    EXPECT_EQ(played.board.host->answers, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(yaw(), before) << "a miss turns nothing";

    played.board.TapNode(work.Buttons()[right]->GetNode());
    ASSERT_TRUE(played.board.UntilAnswers(2));
    EXPECT_EQ(played.board.host->answers, (std::vector<bool>{false, true}));
    // The picture's own x axis now points the other way, so it is seen flipped left to right. A
    // direction avoids the choice between 180 and -180 degrees, which are the same pose.
    const glm::vec3 turned = work.m_leftSpriteRenderer->GetNode()->LocalRotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(turned.x, -1.0f, 1e-3f) << "the left half now shows its mirror image";
}

// A wrong kanji shakes only its own button; the right one turns red with its checkmark, the line fades,
// and after a second the left picture turns over in the turn's second; a second later the host moves on.
TEST(KanjiReverse1, TheRightKanjiMarksItsButtonFadesTheLineAndTurnsThePictureASecondLater) {
    // Three wrong kanji and the answer make four buttons: one is tapped and three have to stay
    // still.
    Played played(Pattern("木", R"("本", "林", "休")"));
    ASSERT_TRUE(played.finished);
    played.PlayIn();
    KanjiReverse1Controller& work = *played.work;
    size_t right = 0;
    while (work.Offered()[right] != "木") ++right;
    const size_t wrong = (right + 1) % work.Buttons().size();

    played.board.TapNode(work.Buttons()[wrong]->GetNode());
    // Keeps the greatest tilt of each button, because a shake may be back at rest by the last
    // frame.
    std::vector<float> turned(work.Buttons().size(), 0.0f);
    for (int frame = 0; frame < 40; ++frame) {
        for (size_t b = 0; b < turned.size(); ++b)
            turned[b] = std::max(turned[b], std::abs(glm::eulerAngles(ShakingNode(work.Buttons()[b])->LocalRotation()).z));
        played.board.engine.Step();
    }
    ASSERT_TRUE(played.board.UntilFree());
    // Both ways at once: the tapped button must have tilted, and the others must not have.
    for (size_t b = 0; b < turned.size(); ++b) EXPECT_EQ(turned[b] > 0.0f, b == wrong) << "button " << b;
    EXPECT_EQ(played.board.host->answers, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(work.m_borderSpriteRenderer->color().a, 1.0f) << "a miss leaves the line";

    ClickableCharacterText* button = work.Buttons()[right];
    played.board.TapNode(button->GetNode());
    // Watched from the tap on, so the frame numbers below count from there. The miss is already in
    // the list, hence 2 answers.
    const Turn turn = WatchTurn(played.board, work.m_leftSpriteRenderer.Get(), 2);
    EXPECT_EQ(played.board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(button->Text()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    ASSERT_NE(button->Checkmark(), nullptr);
    EXPECT_TRUE(button->Checkmark()->GetNode()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(work.m_borderSpriteRenderer->color().a, 0.0f) << "the line has faded";
    // On the 60-frame clock: still for 1.0 s, a quarter turn over 1.0 s that eases out (past three
    // quarters of it halfway), 1.0 s more, then the answer.
    ASSERT_GT(turn.answered, 124);
    // Three frames before the turn is due to start at frame 60.
    EXPECT_LT(turn.At(57), 0.5f) << "the wait before the turn";
    // Frame 90 is halfway between 60 and 120. A steady turn would stand at 45 degrees here, and
    // the upper limit below rules out one that is already over.
    EXPECT_GT(turn.At(90), 72.0f) << "eased out";
    EXPECT_LT(turn.At(90), 85.0f);
    // The turn is due to end at frame 120, so this leaves four frames of slack.
    EXPECT_NEAR(turn.At(124), 90.0f, 0.5f) << "turned over";
    // 60 frames of waiting, 60 of turning and 60 after it, give or take six.
    EXPECT_NEAR(turn.answered, 180, 6) << "a second after the turn";
}

// The sounds and hops of both answers, and the reveal deaf to taps: a wrong kanji sounds wrong and
// moves no picture; the right one sounds right, both halves hop, and after the turn both hop again with
// the right sound once more. A wrong kanji tapped while the reveal runs is no miss.
TEST(KanjiReverse1, TheRightKanjiSoundsTwiceBothHalvesHopTwiceAndTapsWaitForTheReveal) {
    Played played(Pattern("木", R"("本", "林")"));
    ASSERT_TRUE(played.finished);
    played.PlayIn();
    KanjiReverse1Controller& work = *played.work;
    size_t right = 0;
    while (work.Offered()[right] != "木") ++right;
    Platform::Node* wrong = work.Buttons()[(right + 1) % work.Buttons().size()]->GetNode();
    // The log and the hop counters are made after the work has been played in, so that they are
    // about the answers and not the entrance.
    TestSupport::SoundLog sounds;
    TestSupport::HopCount left(work.m_leftSpriteRenderer.Get());
    TestSupport::HopCount rightHalf(work.m_rightSpriteRenderer.Get());
    // Hops are counted from samples, so the frames of this test have to pass through here to be
    // seen.
    const auto watch = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            played.board.engine.Step();
            left.Sample();
            rightHalf.Sample();
        }
    };

    played.board.TapNode(wrong);
    watch(90);
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::IN_CORRECT), 1);
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::CORRECT), 0);
    EXPECT_EQ(left.hops + rightHalf.hops, 0) << "a miss moves no picture";
    EXPECT_EQ(played.board.host->answers, std::vector<bool>{false});

    played.board.TapNode(work.Buttons()[right]->GetNode());
    watch(30);
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::CORRECT), 1) << "at the tap";
    // 30 frames after the right tap, in the second before the turn.
    played.board.TapNode(wrong);
    watch(60);
    // 90 frames after the right tap, in the middle of the turn.
    played.board.TapNode(wrong);
    // One frame at a time, so that the watching ends with the answer. If 600 frames are not
    // enough, the check of the answers fails.
    for (int f = 0; f < 600 && played.board.host->answers.size() < 2; ++f) watch(1);
    EXPECT_EQ(played.board.host->answers, (std::vector<bool>{false, true})) << "taps during the reveal are no misses";
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::CORRECT), 2) << "again after the turn";
    // Still only the first wrong tap: the two during the reveal made no sound.
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::IN_CORRECT), 1);
    EXPECT_EQ(left.hops, 2);
    EXPECT_EQ(rightHalf.hops, 2);
}

// The writing work: nothing moves until the canvas takes the kanji, then the same reveal, and the
// canvas reports the answer.
TEST(KanjiReverse2, NothingTurnsUntilTheKanjiIsWrittenThenTheLineFadesAndThePictureTurnsOver) {
    Written written(Pattern("木", ""));
    ASSERT_TRUE(written.finished);
    written.PlayIn();
    KanjiReverse2Controller& work = *written.work;
    // No answer is due here, so all 120 frames are watched.
    const Turn idle = WatchTurn(written.board, work.m_leftSpriteRenderer.Get(), 1, 120);
    // FirstAbove gives -1 only if no watched frame shows any turn at all.
    EXPECT_LT(idle.FirstAbove(0.0f), 0) << "nothing turns before the writing";
    EXPECT_FLOAT_EQ(work.m_borderSpriteRenderer->color().a, 1.0f);
    EXPECT_TRUE(written.board.host->answers.empty());

    const auto strokes = DrawCharacterWorks::StrokesOnSheet(written.board.task, "木");
    // Without strokes the complete button would be tapped on a canvas with nothing drawn by the
    // test.
    ASSERT_FALSE(strokes.empty());
    WorkPlayerSupport::DrawStrokes(written.board.engine, strokes);
    Platform::UITestInput::Tap(work.m_drawCharacterComponent->GetNode()->Find("Root/CompleteButton"));
    const Turn turn = WatchTurn(written.board, work.m_leftSpriteRenderer.Get(), 1);
    EXPECT_EQ(written.board.host->answers, std::vector<bool>{true});
    // The time between the tap and the reveal is left open, so the frames are counted from the
    // first movement. A limit slightly above 0 keeps a rounding error from passing for one.
    const int start = turn.FirstAbove(0.01f);
    ASSERT_GE(start, 0) << "turned over";
    EXPECT_NEAR(turn.degrees.back(), 90.0f, 0.5f);
    // 30 frames into a turn of 60, with the same lower limit as in the choice work.
    EXPECT_GT(turn.At(start + 30), 72.0f) << "the same eased turn";
    // The whole turn and at least 55 of the 60 frames after it, so 115 in all. The five frames of
    // slack allow for a start that is noticed late.
    EXPECT_GE(turn.answered - start, 60 + 55) << "the turn and the second after it come before the answer";
    EXPECT_FLOAT_EQ(work.m_borderSpriteRenderer->color().a, 0.0f);
}

// The writing work's reveal: both halves hop as the canvas takes the kanji and again after the turn,
// with the right sound once the turn is over.
TEST(KanjiReverse2, BothHalvesHopTwiceAndTheTurnEndsWithTheRightSound) {
    Written written(Pattern("木", ""));
    ASSERT_TRUE(written.finished);
    written.PlayIn();
    KanjiReverse2Controller& work = *written.work;
    const auto strokes = DrawCharacterWorks::StrokesOnSheet(written.board.task, "木");
    ASSERT_FALSE(strokes.empty());
    WorkPlayerSupport::DrawStrokes(written.board.engine, strokes);
    // Made once the strokes are drawn, so that drawing them is not part of what is counted.
    TestSupport::SoundLog sounds;
    TestSupport::HopCount left(work.m_leftSpriteRenderer.Get());
    TestSupport::HopCount right(work.m_rightSpriteRenderer.Get());
    Platform::UITestInput::Tap(work.m_drawCharacterComponent->GetNode()->Find("Root/CompleteButton"));
    const glm::quat start = work.m_leftSpriteRenderer->GetNode()->LocalRotation();
    // Stays at -1 until the turn is seen, then keeps the number of right sounds up to that frame.
    int correctAtTurn = -1;
    for (int f = 0; f < 1200 && written.board.host->answers.empty(); ++f) {
        written.board.engine.Step();
        left.Sample();
        right.Sample();
        // A dot below 0.9999 means a turn of more than about 1.6 degrees: acos(0.9999) is about
        // 0.81 degrees, doubled. The first condition makes sure the count is taken once only.
        if (correctAtTurn < 0 && std::abs(glm::dot(start, work.m_leftSpriteRenderer->GetNode()->LocalRotation())) < 0.9999f)
            correctAtTurn = sounds.Count(AudioSeam::SeType::CORRECT);
    }
    EXPECT_EQ(written.board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(left.hops, 2);
    EXPECT_EQ(right.hops, 2);
    // Asks for exactly one more right sound than at the start of the turn, so sounds made before
    // it do not matter.
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::CORRECT), correctAtTurn + 1) << "the reveal's own right sound after the turn";
}

// The question is asked last: once both halves show the picture and the kanji buttons stand, or, in the
// writing work, once the canvas holds the answer's patterns.
TEST(KanjiReverse, TheTitleIsSetOnlyOnceThePictureAndTheWayToAnswerStand) {
    // Both rows name the same two tables, so one map serves both works.
    const std::map<std::string, std::string> tables{{"Master/reverse_fixture", R"([{"a": 1, "b": [1]}])"},
                                                    {"Master/reverse_fixture_pattern", Pattern("木", R"("本", "林")")}};
    // Takes either controller: they are different types that have these two members in common.
    const auto pictures = [](auto& w) { return w.m_leftSpriteRenderer->sprite() && w.m_rightSpriteRenderer->sprite(); };
    const KanjiRowFixtureTest::TitleWatch choice = KanjiRowFixtureTest::WatchTitle<KanjiReverse1Controller>(
        {"moji_kanji_own_b.json"}, kRows, tables,
        [&](KanjiReverse1Controller& w) { return pictures(w) && !w.Buttons().empty() && w.Buttons().size() == w.Offered().size(); });
    // One title and no more: with none, there would be no moment at which to check what stood.
    EXPECT_EQ(choice.titles, 1);
    EXPECT_TRUE(choice.stoodAtEach) << "choice work: both halves and the kanji buttons";
    EXPECT_EQ(choice.text, "t");
    const KanjiRowFixtureTest::TitleWatch writing = KanjiRowFixtureTest::WatchTitle<KanjiReverse2Controller>(
        {"moji_kanji_own_b.json"}, kWriteRows, tables,
        [&](KanjiReverse2Controller& w) { return pictures(w) && w.m_drawCharacterComponent->PatternCount() > 0; });
    // The canvas must already hold patterns at that moment, as the buttons must stand in the
    // choice work.
    EXPECT_EQ(writing.titles, 1);
    EXPECT_TRUE(writing.stoodAtEach) << "writing work: both halves and the canvas";
    EXPECT_EQ(writing.text, "t");
}

// The texts are written out in full because the two titles are easily mixed up: they differ only
// in どの and どんな, and each has its own voice file.
TEST(KanjiReverse, EachMirrorWorkHasItsTitleAndVoice) {
    TestSupport::ExpectRowTitles({
        {"kanji_reverse_1_1", "みずいろの  ばしょに  <style=em>かがみ</style>を  おくと\nどの  <style=em>かんじ</style>に  なるかな？", {"work_header_2/379_work_header_2.ogg"}},
        {"kanji_reverse_2_1", "みずいろの  ばしょに  <style=em>かがみ</style>を  おくと\nどんな  <style=em>かんじ</style>に  なるかな？", {"work_header_2/380_work_header_2.ogg"}},
    });
}

}  // namespace
}  // namespace MyProject
