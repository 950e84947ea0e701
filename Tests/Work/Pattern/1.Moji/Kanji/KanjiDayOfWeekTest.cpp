// The weekday kanji works: the calendar columns and the blinking frame, the task rows' checks, the
// day and the word drawn together, and each choice work's right and wrong answers on its template.
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/Trace/SplineGroupTemplateUtils.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/SoundLog.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore7/KanjiCore7Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/CalendarCursor.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekUtils.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/KanjiDayOfWeek1/KanjiDayOfWeek1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/KanjiDayOfWeek2/KanjiDayOfWeek2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/KanjiDayOfWeek4/KanjiDayOfWeek4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/KanjiDayOfWeek5/KanjiDayOfWeek5Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTraceSample/KanjiTraceSampleController.h"
#include "Work/Scripts/Common/Core/TraceCharacterSampleCore/TraceCharacterSampleCoreController.h"

namespace MyProject {
namespace {

using namespace Kanji::KanjiDayOfWeek;
using KanjiRowFixtureTest::KanjiRowFixture;
using KanjiRowFixtureTest::RowBoard;

// The position in the list is the expected column, from 日 at 0 to 土 at 6. The match has to be
// exact: the lookalike 目, an empty string, a whole word, a doubled kanji and a reading must all
// throw rather than land on some column.
TEST(KanjiDayOfWeekUtils, TheSevenWeekdayKanjiAreTheColumnsSundayFirstAndNothingElseIs) {
    const std::vector<std::string> days{"日", "月", "火", "水", "木", "金", "土"};
    for (size_t i = 0; i < days.size(); ++i) EXPECT_EQ(KanjiDayOfWeekUtils::KanjiToDayOfWeek(days[i]), static_cast<int>(i)) << days[i];
    for (const char* other : {"目", "", "月よう日", "日日", "にち"})
        EXPECT_THROW(KanjiDayOfWeekUtils::KanjiToDayOfWeek(other), Platform::ArgumentOutOfRangeException) << other;
}

// Columns lie 0.9375 apart around column 3, which is at x = 0: column 0 gives (0 - 3) * 0.9375 =
// -2.8125 and column 6 gives +2.8125. Setup may move x alone, so y and z start at unusual values
// that must survive.
TEST(CalendarCursor, ItStandsOverItsColumnAndBlinksUpAndDownWhileTheTemplateLives) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Cursor");
    node->SetLocalPosition({5, 1.5f, 0.25f});
    auto* renderer = node->AddComponent<Platform::SpriteRenderer>();
    auto* cursor = node->AddComponent<CalendarCursor>();
    cursor->m_spriteRenderer = renderer;
    struct Case {
        int column;
        float x;
    };
    for (const Case& c : {Case{0, -2.8125f}, Case{3, 0.0f}, Case{6, 2.8125f}}) {
        cursor->Setup(c.column);
        EXPECT_FLOAT_EQ(node->LocalPosition().x, c.x) << c.column;
        EXPECT_FLOAT_EQ(node->LocalPosition().y, 1.5f);
        EXPECT_FLOAT_EQ(node->LocalPosition().z, 0.25f);
        // The same node is set up again for the next column instead of being destroyed, so the
        // teardown is called by hand between the setups.
        cursor->OnDestroy();
    }
    cursor->Setup(2);
    EXPECT_FLOAT_EQ(renderer->color().a, 0.0f) << "from the start alpha at once";
    // The engine runs 60 steps a second, so 48 steps are 0.8 s, half of a full blink. Three such
    // spans check the peak, the return to zero and the start of a second blink.
    engine.Step(48);
    EXPECT_NEAR(renderer->color().a, 1.0f, 0.02f) << "the peak after 0.8 s";
    engine.Step(48);
    EXPECT_NEAR(renderer->color().a, 0.0f, 0.02f) << "back down after 1.6 s";
    engine.Step(48);
    EXPECT_NEAR(renderer->color().a, 1.0f, 0.02f) << "and again";
    // The node goes while its blink is still running. The steps after it make sure that nothing
    // left behind in the engine still reaches for the destroyed renderer.
    Platform::DestroyImmediate(node);
    engine.Step(2);
}

// Each row is given to the real template of its kind, so the check under test is the one that runs
// in the work's own setup.
TEST(KanjiDayOfWeekRows, ATaskRowThatAWeekdayWorkCannotPlayFailsNamingTableTaskAndFault) {
    struct Case {
        const char* kind;
        const char* row;
        const char* fault;  // empty: the row holds up
    };
    // In these rows "a" is the task id, "b" the weekday kanji, "c" the words, "d" the wrong
    // candidates and "e" the indexes that may be hidden. A candidate equal to the right answer
    // does not count as wrong: for 月 with "d" 月 and 水 just one wrong kanji is left where two are
    // needed, and げつ as the sole candidate for 月よう日 leaves none.
    const std::vector<Case> cases{
        {"KanjiDayOfWeek1", R"({"a": 1, "b": ["月", "火"], "c": ["月よう日", "火よう日"], "d": [], "e": [0]})", ""},
        {"KanjiDayOfWeek1", R"({"a": 1, "b": ["月", "火"], "c": ["月よう日"], "d": [], "e": [0]})", "2 days but 1 words"},
        {"KanjiDayOfWeek1", R"({"a": 1, "b": ["月"], "c": ["月よう日"], "d": [], "e": []})", "no piece to hide"},
        {"KanjiDayOfWeek1", R"({"a": 1, "b": ["右"], "c": ["右手"], "d": [], "e": [0]})", "右 is no weekday kanji"},
        {"KanjiDayOfWeek2", R"({"a": 1, "b": ["月"], "c": [], "d": ["火", "水"], "e": []})", ""},
        {"KanjiDayOfWeek2", R"({"a": 1, "b": ["月"], "c": [], "d": ["月", "水"], "e": []})", "fewer than two wrong kanji beside 月"},
        {"KanjiDayOfWeek4", R"({"a": 1, "b": ["月"], "c": ["月よう日"], "d": ["火よう日"], "e": [0]})", ""},
        {"KanjiDayOfWeek4", R"({"a": 1, "b": ["月"], "c": ["月よう日"], "d": ["月よう日"], "e": [0]})", "no wrong word beside 月よう日"},
        {"KanjiDayOfWeek4", R"({"a": 1, "b": ["月"], "c": ["月よう日"], "d": ["かようび"], "e": [0]})",
         "wrong word かようび has no kanji_word row"},
        {"KanjiDayOfWeek5", R"({"a": 1, "b": ["月"], "c": ["月よう日"], "d": ["つき"], "e": [0]})", ""},
        {"KanjiDayOfWeek5", R"({"a": 1, "b": ["月"], "c": ["月よう日"], "d": ["げつ"], "e": [0]})", "no wrong reading beside 月よう日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.row);
        const std::string rows = std::string(R"({"rows": [{"id": "t", "name": "T", "kind": ")") + c.kind +
                                 R"(", "tables": {"tasks": "Master/week_fixture"}, "title": {"text": "t", "voices": []}}]})";
        // The row under test becomes a table of one entry, stored under the same path that the
        // work row names as its tasks.
        KanjiRowFixture fixture({"kinds.json", "moji_kanji_day_of_week.json"}, rows, {{"Master/week_fixture", std::string("[") + c.row + "]"}});
        RowBoard board(fixture, "t");
        auto* task = board.Place<Platform::Component>(fixture.Row("t").Kind().templatePath);
        ASSERT_NE(task, nullptr);
        IWorkMixPatternBase* work = task->GetNode()->GetComponent<IWorkMixPatternBase>();
        auto setup = work->SetupAsync(board.Data(1));
        // The setup is run to its end but not awaited for a result, because a refused row is an
        // expected outcome; the next line judges both outcomes, with an empty fault meaning that
        // the row must be taken.
        ASSERT_TRUE(board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/week_fixture", c.fault);
    }
}

// Rows of three days each, so a day and a word drawn apart would often disagree.
constexpr const char* kThreeDays = R"([{"a": 1, "b": ["月", "火", "水"], "c": ["月よう日", "火よう日", "水よう日"],
                                        "d": ["木よう日", "金よう日"], "e": [0]}])";

// Makes a work list with the single row "t" of the given kind. Its tasks always point at
// "Master/week_fixture", so the caller has to supply a table under that path, and its title text
// is "t".
std::string RowsOf(const char* kind) {
    return std::string(R"({"rows": [{"id": "t", "name": "T", "kind": ")") + kind +
           R"(", "tables": {"tasks": "Master/week_fixture"}, "title": {"text": "t", "voices": []}}]})";
}

// If day and word were drawn separately from three days, they would agree about one time in three,
// so 24 agreeing draws in a row could hardly come about by luck. A fresh board per draw makes the
// work draw anew.
TEST(KanjiDayOfWeek, TheFramedDayIsAlwaysTheDayOfTheWordToTraceOrToPick) {
    for (const char* kind : {"KanjiDayOfWeek1", "KanjiDayOfWeek4"}) {
        SCOPED_TRACE(kind);
        KanjiRowFixture fixture({"kinds.json", "moji_kanji_day_of_week.json"}, RowsOf(kind), {{"Master/week_fixture", kThreeDays}});
        std::set<int> columns;
        for (int draw = 0; draw < 24; ++draw) {
            RowBoard board(fixture, "t");
            auto* task = board.Place<Platform::Component>(fixture.Row("t").Kind().templatePath);
            board.Await(task->GetNode()->GetComponent<IWorkMixPatternBase>()->SetupAsync(board.Data(1)));
            const auto* cursor = task->GetNode()->GetComponentInChildren<CalendarCursor>();
            // Turns the cursor's position back into a column, the reverse of its setup. With a
            // spacing of 0.9375, x = -1.875 gives -2 + 3 = 1, Monday. Rounding absorbs small float
            // errors that a plain cast would cut down to the column before.
            const int column = static_cast<int>(std::lround(cursor->GetNode()->LocalPosition().x / cursor->m_layoutSpacing + 3.0f));
            columns.insert(column);
            std::string word;
            // Both branches end with the first text of the word, where the weekday kanji stands:
            // work 4 takes it from the right button, work 1 from the word to trace. Work 1 hides
            // that piece here, but a hidden text still holds its characters.
            if (auto* work4 = task->GetNode()->GetComponent<KanjiDayOfWeek4::KanjiDayOfWeek4Controller>())
                word = work4->Buttons()[static_cast<size_t>(work4->CorrectIndex())]->Texts().front()->text();
            else
                word = task->GetNode()->GetComponent<KanjiDayOfWeek1::KanjiDayOfWeek1Controller>()->m_kanjiRubyWordText->Texts().front()->text();
            // Searches for the kanji instead of comparing whole texts, as the text may hold more
            // than the kanji itself.
            EXPECT_NE(word.find(std::vector<std::string>{"日", "月", "火", "水", "木", "金", "土"}.at(static_cast<size_t>(column))),
                      std::string::npos)
                << "framed column " << column << ", word starts " << word;
        }
        // Without this the loop would also pass for a work that stuck to a single day.
        EXPECT_GT(columns.size(), 1u) << "the rows' days are all drawn";
    }
}

// The tracing work: the piece at the drawn hidden index is the one behind the circle, the circle keeps
// its reading, and the traced kanji is that piece; once traced it shows in red and the calendar hops
// twice, before the word is read and after, before the answer.
TEST(KanjiDayOfWeek1, TheHiddenPieceIsTracedThenShowsInRedAndTheCalendarHopsTwice) {
    // The task allows two hidden pieces, indexes 0 and 3, which are the two kanji of 月よう日, so the
    // test can tell a drawn index from a fixed one.
    KanjiRowFixture fixture({"kinds.json", "moji_kanji_day_of_week.json"}, RowsOf("KanjiDayOfWeek1"),
                            {{"Master/week_fixture", R"([{"a": 1, "b": ["月"], "c": ["月よう日"], "d": [], "e": [0, 3]}])"}});
    const std::vector<KanjiRubyData>& pieces = KanjiWordMasterTable::FindByKanjiWord("月よう日")->KanjiRubyDatas();
    std::set<size_t> hidden;
    for (int draw = 0; draw < 12; ++draw) {
        SCOPED_TRACE(draw);
        RowBoard board(fixture, "t");
        auto* work = board.Place<KanjiDayOfWeek1::KanjiDayOfWeek1Controller>(fixture.Row("t").Kind().templatePath);
        board.Await(work->SetupAsync(board.Data(1)));
        KanjiRubyWordText& word = *work->m_kanjiRubyWordText.Get();
        const auto& texts = word.Texts();
        // The index is found by looking up the hidden text among the word's texts. If it were not
        // among them the result would be texts.size(), which the assertion below does not accept
        // as a drawn index.
        const size_t h = static_cast<size_t>(std::find(texts.begin(), texts.end(), word.HideText()) - texts.begin());
        ASSERT_TRUE(h == 0 || h == 3) << "a drawn index of the row";
        hidden.insert(h);
        EXPECT_FALSE(word.HideText()->Enabled());
        EXPECT_NE(word.CircleText()->text().find("○"), std::string::npos);
        EXPECT_NE(word.CircleText()->text().find(pieces[h].Ruby().value_or("?")), std::string::npos) << "the circle keeps the reading";
        SplineGroup::SplineGroupRenderer& renderer = *work->m_traceComponent->m_splineGroupRenderer.Get();
        // Loads the template of the expected kanji separately and compares names, since two
        // instances of one template are different nodes. The copy is destroyed at once so that it
        // does not stay in the scene beside the real strokes.
        auto load = SplineGroupTemplateUtils::LoadHiraganaOrKatakanaTemplateAsync(work, pieces[h].Kanji().value_or(""));
        ASSERT_TRUE(board.engine.RunUntil([&] { return load.IsCompleted(); }, 600));
        const std::shared_ptr<Platform::TemplateAsset> expected = load.GetResult();
        ASSERT_TRUE(expected);
        Platform::Node* copy = Platform::Instantiate(*expected);
        EXPECT_EQ(renderer.GetSplineGroup()->GetNode()->Name(), copy->Name()) << "the traced kanji is the hidden one";
        Platform::DestroyImmediate(copy);
        // The first two draws are played through to the answer; the other ten stop here and serve
        // to check what is hidden and which kanji is traced.
        if (draw > 1) continue;

        Platform::Node* calendar = work->m_calendar.Get();
        const float rest = calendar->LocalPosition().y;
        // The times the calendar rises from its rest, frame by frame while done() is false.
        auto rises = [&](const std::function<bool()>& done) {
            int count = 0;
            bool up = false;  // a hop under way when counting starts counts too
            // The cap of 3000 frames ends the count if the awaited state never comes, so that the
            // test fails on its expectations instead of hanging.
            for (int frame = 0; frame < 3000 && !done(); ++frame) {
                const bool isUp = calendar->LocalPosition().y > rest + 1e-3f;
                // Adds one on the frame where the calendar goes from resting to raised. Heights of
                // rest, up, up, rest, up count as 2, however long each rise lasts.
                count += isUp && !up;
                up = isUp;
                board.engine.Step();
            }
            return count;
        };
        // One hop of the calendar on its own, for how often a hop rises.
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(work->m_calendar->GetComponent<TweenSpriteCorrect>());
        // The counter lets 180 frames pass, three seconds, for the single hop to play out.
        // Measuring it first matters because one hop may rise more than once, so the comparison
        // below uses rises per hop and not a fixed number. It also has to settle before tracing
        // starts, or its rises would be added to the work's own.
        int settled = 0;
        const int perHop = rises([&] { return ++settled > 180; });
        ASSERT_GT(perHop, 0);
        SplineFigureTest::TraceEveryStroke(board.engine, renderer);
        // Counting starts right after the last stroke, so it takes in the hop at the tracing as
        // well as the one after the reading, and it stops at the answer.
        const int hops = rises([&] { return !board.host->answers.empty(); });
        EXPECT_EQ(board.host->answers, std::vector<bool>{true});
        EXPECT_EQ(hops, 2 * perHop) << "a hop at the tracing and one after the word is read";
        // The answer undoes the hiding: the text that was disabled is shown again, and the circle
        // that stood in its place is gone.
        EXPECT_TRUE(word.HideText()->Enabled());
        EXPECT_FALSE(word.CircleText()->GetNode()->ActiveSelf());
        EXPECT_EQ(word.HideText()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    }
    // If both indexes are equally likely, twelve draws all give the same one in about 1 of 2048
    // runs, so a failure here points at the draw and not at chance.
    EXPECT_EQ(hidden.size(), 2u) << "either hidden index is drawn";
}

// What the end of each frame shows of a right answer's run.
struct AnswerFrame {
    int corrects = 0;
    int voiceStops = 0;  // every stop of the task's voice player, and every play, stops the host's voice
    bool blocked = false;
    bool calendarUp = false;
    // One entry per text of the word, in the order of the word's texts, each telling whether that
    // text is above its own resting height.
    std::vector<bool> textsUp;
    size_t answers = 0;
};

// Calls the hook at the end of each frame, so a sample shows the state the frame finished with and
// not one halfway through its updates. With no hook set it does nothing.
struct FrameProbe final : Platform::EngineSystem {
    void OnPhase(Platform::FramePhase phase) override {
        if (phase == Platform::FramePhase::EndOfFrame && onFrame) onFrame();
    }
    std::function<void()> onFrame;
};

// The right answer's order and waits: at the tracing the right sound and the calendar's hop under a
// tap block; 1 s on, the word's voice and its characters' jumps, every character one; the calendar's
// second hop once the last has started; 1 s on, the answer. Taps stay blocked throughout.
TEST(KanjiDayOfWeek1, ATracedKanjiIsAnsweredSoundAndHopThenASecondThenTheWordReadThenHopAndASecond) {
    // With a single day, word and hidden index there is nothing left to chance, so frame counts
    // can be compared with fixed limits.
    KanjiRowFixture fixture({"kinds.json", "moji_kanji_day_of_week.json"}, RowsOf("KanjiDayOfWeek1"),
                            {{"Master/week_fixture", R"([{"a": 1, "b": ["水"], "c": ["水よう日"], "d": [], "e": [0]}])"}});
    TestSupport::SoundLog sounds;
    RowBoard board(fixture, "t");
    auto* work = board.Place<KanjiDayOfWeek1::KanjiDayOfWeek1Controller>(fixture.Row("t").Kind().templatePath);
    board.Await(work->SetupAsync(board.Data(1)));
    const auto& texts = work->m_kanjiRubyWordText->Texts();
    ASSERT_GT(texts.size(), 1u);
    Platform::Node* calendar = work->m_calendar.Get();
    const float calendarRest = calendar->LocalPosition().y;
    std::vector<float> textRest;
    // Resting heights are kept per text, since the pieces of a word need not all stand at the same
    // height.
    for (const Platform::TextMesh* text : texts) textRest.push_back(text->GetNode()->LocalPosition().y);

    std::vector<AnswerFrame> frames;
    FrameProbe& probe = board.engine.GetSystem<FrameProbe>();
    probe.onFrame = [&] {
        AnswerFrame f;
        f.corrects = sounds.Count(SeType::CORRECT);
        f.voiceStops = board.host->stops;
        f.blocked = TapBlocker::IsBlock();
        f.calendarUp = calendar->LocalPosition().y > calendarRest + 1e-3f;
        for (size_t i = 0; i < texts.size(); ++i) f.textsUp.push_back(texts[i]->GetNode()->LocalPosition().y > textRest[i] + 1e-3f);
        f.answers = board.host->answers.size();
        frames.push_back(std::move(f));
    };
    SplineFigureTest::TraceEveryStroke(board.engine, *work->m_traceComponent->m_splineGroupRenderer.Get());
    ASSERT_TRUE(board.UntilAnswers(1, 1200));
    // Two more frames make sure that the frame showing the answer is in the record before sampling
    // stops.
    board.engine.Step(2);
    // The hook refers to local variables that are destroyed before the board is. Clearing it also
    // keeps the frames stepped by UntilFree at the end out of the record.
    probe.onFrame = nullptr;
    EXPECT_EQ(board.host->answers, std::vector<bool>{true}) << "no miss, one answer";

    // Gives the index of the first frame from a starting point that meets the condition, or
    // frames.size() if there is none. That is why results are checked to lie below answered,
    // itself checked against frames.size(), before distances are taken from them.
    const auto first = [&](size_t from, const std::function<bool(const AnswerFrame&)>& holds) {
        for (size_t i = from; i < frames.size(); ++i)
            if (holds(frames[i])) return i;
        return frames.size();
    };
    const size_t traced = first(0, [](const AnswerFrame& f) { return f.corrects > 0; });
    const size_t answered = first(0, [](const AnswerFrame& f) { return f.answers > 0; });
    ASSERT_LT(answered, frames.size());
    ASSERT_LT(traced, answered);
    EXPECT_EQ(frames.back().corrects, 1) << "one right sound";
    // The block goes with the routine, in the frame of the answer.
    for (size_t i = traced; i < answered; ++i) EXPECT_TRUE(frames[i].blocked) << "taps free at frame " << i - traced;

    const size_t hop1 = first(traced, [](const AnswerFrame& f) { return f.calendarUp; });
    // One frame of slack, as the calendar may not be seen above its rest until the frame after the
    // hop begins.
    EXPECT_LE(hop1 - traced, 1u) << "the calendar hops with the right sound";
    const int stopsAtTracing = frames[traced].voiceStops;
    // Playing the task's voice stops the host's voice, so the first rise of this counter after the
    // tracing marks the moment the word begins to be read.
    const size_t read = first(traced, [&](const AnswerFrame& f) { return f.voiceStops > stopsAtTracing; });
    ASSERT_LT(read, answered) << "the word's voice plays";
    // At 60 frames a second the wait is 60 frames, and up to two more are allowed for the steps
    // between the routine's parts.
    EXPECT_GE(read - traced, 60u) << "a second before the word is read";
    EXPECT_LE(read - traced, 62u);

    std::vector<size_t> jumps;
    for (size_t t = 0; t < texts.size(); ++t) {
        // Searched from the tracing and not from the reading, so that a character jumping too
        // early is caught by the next check instead of being passed over.
        jumps.push_back(first(traced, [t](const AnswerFrame& f) { return f.textsUp[t]; }));
        EXPECT_GE(jumps.back(), read) << "character " << t << " jumps with the voice";
        EXPECT_LT(jumps.back(), answered) << "character " << t << " jumps";
        if (t > 0) {
            EXPECT_GT(jumps[t], jumps[t - 1]) << "one after another";
        }
    }
    const size_t fallen = first(hop1, [](const AnswerFrame& f) { return !f.calendarUp; });
    // The search starts where the calendar has come down and the reading has begun. Starting at
    // the later of the two keeps the first hop, with any further rises before the reading, from
    // being taken for the second.
    const size_t hop2 = first(std::max(fallen, read), [](const AnswerFrame& f) { return f.calendarUp; });
    ASSERT_LT(hop2, answered) << "a second hop";
    EXPECT_GE(hop2, jumps.back()) << "after the characters' jumps";
    // A hop shows from the frame after it starts.
    EXPECT_GE(answered - hop2, 59u) << "a second between the second hop and the answer";
    // The upper limit matches the one before the reading. The lower one is a frame shorter,
    // because the hop is noticed a frame late.
    EXPECT_LE(answered - hop2, 62u);
    EXPECT_TRUE(board.UntilFree());
}

// The tracing work asks once its tracing area stands; the trace-with-sample work asks before its core
// builds the screen.
TEST(KanjiDayOfWeek, TheTracingWorkTitlesItsTaskAfterTheTracingAreaAndTheSampleWorkBefore) {
    struct Case {
        const char* kind;
        bool areaFirst;
    };
    // Both kinds use the same tasks, so the order of title and tracing area is what the two cases
    // compare.
    for (const Case& c : {Case{"KanjiDayOfWeek1", true}, Case{"KanjiTraceSample", false}}) {
        SCOPED_TRACE(c.kind);
        KanjiRowFixture fixture({"kinds.json", "moji_kanji_day_of_week.json"}, RowsOf(c.kind), {{"Master/week_fixture", kThreeDays}});
        RowBoard board(fixture, "t");
        const std::string& templatePath = fixture.Row("t").Kind().templatePath;
        IWorkMixPatternBase* work = nullptr;
        TraceComponent* trace = nullptr;
        // The tracing work holds its TraceComponent directly, while the sample work keeps it one
        // level down, in its core controller. Either way the component exists before setup; it is
        // its spline group that appears during setup.
        if (c.areaFirst) {
            auto* tracing = board.Place<KanjiDayOfWeek1::KanjiDayOfWeek1Controller>(templatePath);
            work = tracing;
            trace = tracing->m_traceComponent.Get();
        } else {
            auto* sample = board.Place<Kanji::KanjiTraceSample::KanjiTraceSampleController>(templatePath);
            work = sample;
            trace = sample->m_coreController->m_traceComponent.Get();
        }
        ASSERT_NE(trace, nullptr);
        std::vector<bool> areaAtTitle;
        // Records at each setting of the title whether the strokes already stand. Comparing the
        // whole list with a single value checks the order and also that the title is set just
        // once.
        board.host->title.onSet = [&] { areaAtTitle.push_back(trace->m_splineGroupRenderer->GetSplineGroup() != nullptr); };
        const WorkMixPatternSetupData data = board.Data(1);
        Platform::Task<> setup = work->SetupAsync(data);
        ASSERT_TRUE(board.Finish(setup));
        setup.GetResult();
        ASSERT_NE(trace->m_splineGroupRenderer->GetSplineGroup(), nullptr) << "the tracing area stands";
        EXPECT_EQ(areaAtTitle, std::vector<bool>{c.areaFirst}) << "one title, set " << (c.areaFirst ? "after" : "before") << " the tracing area";
        EXPECT_EQ(board.host->title.text, "t");
    }
}

// The two tracing works carry their own titles and voices.
TEST(KanjiDayOfWeek, TheTracingWorksTitlesAndVoices) {
    TestSupport::ExpectRowTitles({
        {"kanji_day_of_week_1_1", "<style=em>ようび</style>を  あらわす  <style=em>かんじ</style>を  なぞってみよう", {"work_header_2/339_work_header_2.ogg"}},
        {"kanji_day_of_week_3_1", "みほんを  みながら\n<style=em>ようび</style>を  あらわす  <style=em>かんじ</style>を  なぞってみよう",
         {"work_header_2/341_work_header_2.ogg"}},
    });
}

// Ties the circle to the answer by going from the right button's kanji to its calendar column,
// then follows that one text through a wrong and a right tap.
TEST(KanjiDayOfWeek2, TheCircleSitsInTheRightKanjisColumnAndARightTapWritesItInAfterAWrongOne) {
    // The row is shared by both tasks, while the board is new for each, so answers of the first
    // task are not counted in the second.
    TestSupport::ShippedWorkRow row("kanji_day_of_week_2_1");
    for (int taskId : {1, 7}) {
        SCOPED_TRACE(taskId);
        KanaCoreTest::KanaCoreBoard board;
        auto* work = board.Place<KanjiDayOfWeek2::KanjiDayOfWeek2Controller>(row.Row().Kind().templatePath);
        board.Await(work->SetupAsync(row.Attach(board.SetupData(taskId))));
        const auto& buttons = work->Buttons();
        ASSERT_EQ(buttons.size(), 3u);
        const std::string correct = buttons[static_cast<size_t>(work->CorrectIndex())]->Text()->text();
        Platform::TextMesh* blank = work->m_dayOfWeekTexts.at(static_cast<size_t>(KanjiDayOfWeekUtils::KanjiToDayOfWeek(correct))).Get();
        EXPECT_NE(blank->text().find("○"), std::string::npos);

        // The next button round is always a wrong one when there are three: a right index of 2
        // gives (2 + 1) % 3 = 0.
        board.TapNode(buttons[static_cast<size_t>((work->CorrectIndex() + 1) % 3)]->GetNode());
        // Waits until the board is free again after the wrong answer; a second tap made too soon
        // could be lost to the tap block.
        ASSERT_TRUE(board.UntilFree());
        EXPECT_EQ(board.host->answers, std::vector<bool>{false});
        EXPECT_NE(blank->text().find("○"), std::string::npos) << "a wrong tap leaves the circle";
        board.TapNode(buttons[static_cast<size_t>(work->CorrectIndex())]->GetNode());
        ASSERT_TRUE(board.UntilAnswers(2));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
        // Compared for equality, unlike the circle checks, so no trace of the circle may remain
        // beside the kanji.
        EXPECT_EQ(blank->text(), correct);
    }
}

TEST(KanjiDayOfWeek5, TheQuestionIsTheWordsFirstKanjiAndTheRightAnswerShowsOnlyItsReading) {
    TestSupport::ShippedWorkRow row("kanji_day_of_week_5_1");
    KanaCoreTest::KanaCoreBoard board;
    auto* work = board.Place<KanjiDayOfWeek5::KanjiDayOfWeek5Controller>(row.Row().Kind().templatePath);
    board.Await(work->SetupAsync(row.Attach(board.SetupData(2))));
    const auto& texts = work->m_kanjiRubyWordText->Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts.front()->text().find("月"), std::string::npos) << "task 2 is Monday";
    // The reading is what the buttons ask for, so showing げつ anywhere in the word would give the
    // answer away.
    for (const auto* text : texts) EXPECT_EQ(text->text().find("げつ"), std::string::npos) << "no reading before the answer";

    // Swaps 0 and 1, which gives the wrong button because this work offers two.
    board.TapNode(work->m_rubyButtons[static_cast<size_t>(1 - work->CorrectIndex())]->GetNode());
    ASSERT_TRUE(board.UntilFree());
    board.TapNode(work->m_rubyButtons[static_cast<size_t>(work->CorrectIndex())]->GetNode());
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    // The texts are fetched again after the answer, so the checks look at the word as it now
    // stands.
    const auto& shown = work->m_kanjiRubyWordText->Texts();
    EXPECT_NE(shown.front()->text().find("げつ"), std::string::npos) << "the red kanji's reading shows";
    // The other kanji of 月よう日 reads び, so finding that in a later piece would mean that the whole
    // word had been given its readings.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i]->text().find("び"), std::string::npos) << "only the red kanji's";
}

// Counts the gaps that are active on screen and not the length of the list, which can also hold
// gaps that this task does not use. Tasks 1 and 10 stand for different entries of the table.
TEST(KanjiDayOfWeek14, ItAlwaysAsksKanjiCore7ForTwoWords) {
    TestSupport::ShippedWorkRow row("kanji_day_of_week_14_1");
    for (int taskId : {1, 10}) {
        KanaCoreTest::KanaCoreBoard board;
        auto* core = board.Place<Kanji::KanjiCore::KanjiCore7::KanjiCore7Controller>(row.Row().Kind().templatePath);
        board.Await(static_cast<IWorkMixPatternBase*>(core)->SetupAsync(row.Attach(board.SetupData(taskId))));
        int shown = 0;
        for (const auto& drop : core->m_dropComponents) shown += drop->GetNode()->ActiveInHierarchy();
        EXPECT_EQ(shown, 2) << taskId;
    }
}

}  // namespace
}  // namespace MyProject
