// The choose-the-word screen on its shipped template: a particle sentence played from the first tap to
// the answer on the frame clock, the sentence each source shows, the wrong words the counter sources
// draw, the counter verb asked without a reading, and the rows the screen refuses at load.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/TimeType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ChooseWord/SentenceChooseWordCore.h"

namespace MyProject {
namespace {

using SentenceLevel5::SentenceChooseWordCore;
using namespace SentenceRowFixtureTest;

constexpr const char* kRowsFile = "moji_sentence_choose.json";
// Each work row in these tests is played on this one template; the row given to the fixture
// decides which sentence is shown and where its wrong word comes from.
constexpr const char* kTemplate = "Work/SentenceLevel5/SentenceChooseWord";

using Fixture = SentenceRowFixture;

struct Board : SentenceRowBoard<SentenceChooseWordCore> {
    explicit Board(const Fixture& f) : SentenceRowBoard(f, kTemplate) {}
    // Finds a button through its word, since the right word may stand at either place. It relies
    // on the choices and the buttons sharing one order, and on the two words being different.
    ClickableCharacterText* Button(SentenceChooseWordCore* work, bool right) {
        for (size_t i = 0; i < work->Choices().size(); ++i)
            if ((work->Choices()[i] == work->Correct()) == right) return work->TextButtons()[i];
        ADD_FAILURE() << "no such button";
        return nullptr;
    }
};

// The number read with its counter, as the shipped counter table reads it.
std::string Reading(int type, int number) {
    // In the counter table a is the counter, b the number and c the reading of the two together. A
    // missing pair is recorded as a failure and gives an empty word, so the test runs on.
    for (const nlohmann::json& r : ShippedPatterns("how_to_count_type_number"))
        if (r["a"] == type && r["b"] == number) return r["c"].get<std::string>();
    ADD_FAILURE() << "no reading of " << number << " with counter " << type;
    return {};
}

// In a counter row g is the row's own counter and f the number of things, so this is the word that
// the sentence needs.
std::string CounterWord(const nlohmann::json& row) { return Reading(row["g"].get<int>(), row["f"].get<int>()); }
std::string TimeWord(const nlohmann::json& row) {
    // The row stores the name of a time type, not the shown word, so the name is parsed first and
    // its text looked up after.
    return SentenceTime::TimeTypeExtensionMethods::GetText(SentenceTime::TimeTypeExtensionMethods::Parse(row["d"].get<std::string>()));
}

// The two choices, in order.
std::vector<std::string> Sorted(std::vector<std::string> words) {
    // The list is taken by value, so sorting leaves the caller's own list in its order.
    std::sort(words.begin(), words.end());
    return words;
}

// Counts UTF-16 units in UTF-8 text. Continuation bytes add nothing, a lead byte adds 1, and a
// lead byte from 0xF0 up adds 2 for a surrogate pair. The nine bytes of います give 3. The hopping
// times below are worked out from this count.
int Length16(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? ((c >= 0xF0) ? 2 : 1) : 0;
    return n;
}

TEST(ChooseWordCore, AParticleSentenceMissesOnceThenFillsInRedReadsInProportionAndAnswersAfterTheReading) {
    const nlohmann::json pattern = ShippedPatterns("work_sentence_particle_1_pattern")[0];
    // The mission holds this single pattern row, so the sentence that comes up is known and can be
    // compared field by field.
    Fixture fixture(kRowsFile, "sentence_particle_1_1", {pattern["a"].get<int>()});
    // The sentence's voice as a recording of 2.0 s, so the reading takes a known time on the frame clock.
    constexpr float kClip = 2.0f;
    fixture.Record(pattern["i"].get<std::string>(), kClip);
    Board board(fixture);
    AudioTest::InstallVoicePlayer(2);
    auto* work = board.Open();

    const std::vector<Platform::TextMesh*> pieces = work->Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0]->text(), pattern["d"].get<std::string>());
    EXPECT_EQ(work->Blank(), pieces[1]);
    EXPECT_NE(pieces[1]->text().find("？"), std::string::npos) << "the blank shows the aqua question mark";
    EXPECT_EQ(pieces[2]->text(), pattern["f"].get<std::string>());
    std::vector<std::string> choices = work->Choices();
    // Both lists are sorted because the test does not fix which button carries the right word.
    std::sort(choices.begin(), choices.end());
    std::vector<std::string> words{pattern["e"].get<std::string>(), pattern["g"].get<std::string>()};
    std::sort(words.begin(), words.end());
    EXPECT_EQ(choices, words);
    EXPECT_EQ(board.host->title.text, fixture.Row().Title().text);

    // One miss: the task stays open with its question mark and both buttons.
    board.TapNode(board.Button(work, false)->GetNode());
    // The miss must free taps within 60 frames, or the right tap that follows could be swallowed.
    ASSERT_TRUE(board.UntilFree(60));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
    EXPECT_NE(work->Blank()->text().find("？"), std::string::npos);
    for (ClickableCharacterText* button : work->TextButtons()) EXPECT_TRUE(button->GetNode()->ActiveInHierarchy());

    ClickableCharacterText* right = board.Button(work, true);
    // The tap is fed by position and the frames are stepped by hand, so that the clock can be read
    // right after the first frame that follows the tap. The later times are measured from that
    // moment.
    Platform::UITestInput::TapAt(Board::Screen(Board::At(right->GetNode())));
    board.engine.Step();
    const double tapped = Platform::Time::time();
    board.engine.Step();
    EXPECT_EQ(work->Blank()->text(), pattern["e"].get<std::string>());
    EXPECT_EQ(work->Blank()->GetColor(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    EXPECT_TRUE(right->Checkmark()->GetNode()->ActiveInHierarchy());
    EXPECT_TRUE(TapBlocker::IsBlock()) << "no tap counts until the host has the answer";

    // Each piece starts hopping after the shares of the pieces before it; the answer comes last.
    std::vector<double> starts(pieces.size(), -1.0);
    double answered = -1.0;
    // A start of -1 means that the piece has not hopped yet. The loop ends with the answer, or
    // after 1200 frames so that a task that never answers fails at the check below instead of
    // hanging.
    for (int frame = 0; frame < 60 * 20 && answered < 0; ++frame) {
        board.engine.Step();
        for (size_t i = 0; i < pieces.size(); ++i)
            if (starts[i] < 0 && Hops(pieces[i])) starts[i] = Platform::Time::time();
        // The miss is already in the list, so the right answer is the second entry.
        if (board.host->answers.size() > 1) answered = Platform::Time::time();
    }
    ASSERT_GT(answered, 0.0) << "the task was answered";
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    for (double start : starts) ASSERT_GT(start, 0.0);
    // Starts and answers are seen only at whole frames, so each measured time may be off by a
    // little; two and a half frames are about 0.042 s.
    const double frame = 2.5 / 60.0;
    EXPECT_NEAR(starts[0] - tapped, 1.0, frame) << "the pause before the reading";
    // Measured after the right tap, when the blank holds its word, so the middle count is that of
    // the word and not of the question mark.
    const int n0 = Length16(pieces[0]->text()), n1 = Length16(pieces[1]->text()), n2 = Length16(pieces[2]->text());
    // The clip is spread evenly over the characters. With pieces of 4, 1 and 5 characters a share
    // is 2.0 / 10 = 0.2 s, so the second piece starts 0.8 s after the first and the third 1.0 s
    // after it.
    const double share = kClip / (n0 + n1 + n2);
    EXPECT_NEAR(starts[1] - starts[0], share * n0, frame) << "each piece hops for its share of the characters";
    EXPECT_NEAR(starts[2] - starts[0], share * (n0 + n1), frame);
    // One second of pause, two of reading and one more of pause make 4 s; the small allowance is
    // for rounding in the clock.
    EXPECT_GE(answered - tapped, 1.0 + kClip + 1.0 - 1e-6) << "pause, reading, pause, then the answer";
    EXPECT_GE(answered - tapped, 4.0 - 1e-6);
}

// The sentence each source shows: which piece is the blank and the word that fills it.
TEST(ChooseWordCore, EachSourceShowsItsSentenceWithTheBlankWhereItsWordStands) {
    using Word = std::function<std::string(const nlohmann::json&)>;
    // Builds a Word that reads one text field of the row. The lambda keeps only the pointer to the
    // name, which is enough because the names are string literals.
    auto field = [](const char* name) { return Word([name](const nlohmann::json& row) { return row[name].get<std::string>(); }); };
    struct Case {
        const char* row;
        const char* table;
        size_t pieces;
        size_t blank;
        Word correct;  // the word of the pattern row that fills the blank
        Word first;    // what the first piece shows
    };
    // Two works may share a table and blank different words of it. On the time table,
    // sentence_time_1_1 shows the time word first and blanks the verb in piece 3, while
    // sentence_time_4_1 blanks the time word itself in piece 0. A nullptr leaves that check out;
    // the verb of sentence_how_to_count_3_1 has a test of its own further down.
    const Case cases[] = {
        {"sentence_adjective_3_1", "work_sentence_adjective_1_pattern", 2, 1, field("f"), nullptr},
        {"sentence_particle_1_1", "work_sentence_particle_1_pattern", 3, 1, field("e"), field("d")},
        {"sentence_subject_1_1", "work_sentence_subject_1_pattern", 3, 0, field("d"), nullptr},
        {"sentence_verb_1_1", "work_sentence_verb_1_pattern", 2, 1, field("h"), nullptr},
        {"sentence_adjective_7_1", "work_sentence_adjective_3_pattern", 3, 0, field("a4"), nullptr},
        {"sentence_how_to_count_1_1", "work_sentence_how_to_count_1_pattern", 3, 1, &CounterWord,
         [](const nlohmann::json& r) { return r["e"].get<std::string>() + "が"; }},
        {"sentence_how_to_count_7_1", "work_sentence_how_to_count_1_pattern", 3, 1, &CounterWord, nullptr},
        {"sentence_how_to_count_3_1", "work_sentence_how_to_count_1_pattern", 2, 1, nullptr,
         [](const nlohmann::json& r) { return r["e"].get<std::string>() + "が  " + CounterWord(r); }},
        {"sentence_onomatopoeia_1_1", "work_sentence_onomatopoeia_1_pattern", 3, 1, field("f"),
         [](const nlohmann::json& r) { return r["d"].get<std::string>() + r["e"].get<std::string>(); }},
        {"sentence_time_1_1", "work_sentence_time_1_pattern", 4, 3, field("g"), &TimeWord},
        {"sentence_time_4_1", "work_sentence_time_1_pattern", 4, 0, &TimeWord, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const nlohmann::json pattern = ShippedPatterns(c.table)[0];
        Fixture fixture(kRowsFile, c.row, {pattern["a"].get<int>()});
        Board board(fixture);
        auto* work = board.Open();
        ASSERT_EQ(work->Pieces().size(), c.pieces);
        // Compared by address: the blank has to be one of the sentence's own pieces, not a
        // separate text laid over it.
        EXPECT_EQ(work->Blank(), work->Pieces()[c.blank]);
        // An empty std::function tests as false, and calling it would throw, so both optional
        // words are asked for first.
        if (c.correct) {
            EXPECT_EQ(work->Correct(), c.correct(pattern));
        }
        if (c.first) {
            EXPECT_EQ(work->Pieces()[0]->text(), c.first(pattern));
        }
        // Two equal words would be two right buttons, and Button could no longer find the wrong
        // one.
        EXPECT_NE(work->Choices()[0], work->Choices()[1]);
        board.TapNode(board.Button(work, true)->GetNode());
        EXPECT_EQ(work->Blank()->text(), work->Correct());
    }
}

// The cut turns a sentence of three words into four pieces. With the adjective as second word, cut
// is 1: piece 0 is the first word, piece 1 the adjective without its last kana, and piece 2 the
// blank. An adjective おおきい would leave おおき in piece 1 and い as the right word.
TEST(ChooseWordCore, TheLastKanaWorkCutsTheAdjectiveBeforeItsLastKana) {
    for (const nlohmann::json& pattern : ShippedPatterns("work_sentence_adjective_3_pattern")) {
        const int number = pattern["g"].get<int>();
        // Rows with the adjective as third word are left out, because this work refuses them at
        // load, as the last test shows.
        if (number > 2) continue;
        SCOPED_TRACE(pattern["a"].get<int>());
        Fixture fixture(kRowsFile, "sentence_adjective_13_1", {pattern["a"].get<int>()});
        Board board(fixture);
        auto* work = board.Open();
        const std::string adjective = pattern["a4"].get<std::string>();
        const std::vector<Platform::TextMesh*> pieces = work->Pieces();
        ASSERT_EQ(pieces.size(), 4u);
        const size_t cut = static_cast<size_t>(number - 1);
        EXPECT_EQ(work->Blank(), pieces[cut + 1]);
        // The stem and the right word joined must give back the adjective, so no kana is lost or
        // doubled at the cut.
        EXPECT_EQ(pieces[cut]->text() + work->Correct(), adjective);
        EXPECT_EQ(work->Correct().size(), adjective.size() - pieces[cut]->text().size());
        // Only with the adjective in second place is piece 0 a whole word; otherwise it is the
        // adjective's stem.
        if (cut == 1) {
            EXPECT_EQ(pieces[0]->text(), pattern["d"].get<std::string>());
        }
    }
}

TEST(ChooseWordCore, TheVerbWorkNeverOffersTheRightVerbTwiceWhenTheRowListsItAmongItsWrongOnes) {
    const nlohmann::json rows = ShippedPatterns("work_sentence_verb_1_pattern");
    nlohmann::json row = rows[0];
    const std::string other = row["a4"][0].get<std::string>();
    // The wrong verbs stand in two lists, i and a4, and both are changed together so that their
    // entries keep matching.
    row["i"] = {row["h"], other};
    row["a4"] = {row["h"], other};
    Fixture fixture(kRowsFile, "sentence_verb_1_1", {row["a"].get<int>()}, nlohmann::json::array({row}));
    // The wrong verb is drawn, so one task proves little. If the row's own verb were drawn half
    // the time, all eight tasks would miss it only once in 256 runs.
    for (int task = 0; task < 8; ++task) {
        Board board(fixture);
        auto* work = board.Open();
        std::vector<std::string> choices = work->Choices();
        std::sort(choices.begin(), choices.end());
        std::vector<std::string> expected{row["h"].get<std::string>(), other};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(choices, expected);
    }
}

// The wrong counter word of a row that lists its own counter among the wrong ones is always the
// other counter's, and the wrong number is a neighbour from 1 to 9 drawn for each task.
TEST(ChooseWordCore, TheCounterWorksDrawTheirWrongWordAmongTheRowsOtherCountersOrNeighbouringNumbers) {
    const nlohmann::json shipped = ShippedPatterns("work_sentence_how_to_count_1_pattern")[0];
    const int type = shipped["g"].get<int>();
    // Gives a counter that is never the row's own: 2 for a row with counter 1, otherwise 1.
    const int other = type == 1 ? 2 : 1;
    struct Case {
        const char* row;
        int count;
        // Fills the row's list of wrong counters. In the first case it holds the row's own counter
        // too, which must never be drawn.
        std::vector<int> wrongTypes;
        std::vector<std::string> wrongs;  // every wrong word the tasks show, each at least once
        int tasks;
    };
    // Two neighbours both come up in 24 tasks but once in 2^23.
    const Case cases[] = {
        {"sentence_how_to_count_1_1", 3, {type, other}, {Reading(other, 3)}, 8},
        {"sentence_how_to_count_7_1", 1, {other}, {Reading(type, 2)}, 8},
        {"sentence_how_to_count_7_1", 9, {other}, {Reading(type, 8)}, 8},
        {"sentence_how_to_count_7_1", 5, {other}, {Reading(type, 4), Reading(type, 6)}, 24},
    };
    // The number cases cover both ends of the range: 1 has only 2 beside it and 9 only 8, while 5
    // may give 4 or 6 and so needs more tasks to show both.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " count " + std::to_string(c.count));
        // Each case starts from a fresh copy of the shipped row, so the changes of one case do not
        // reach the next.
        nlohmann::json row = shipped;
        row["f"] = c.count;
        row["h"] = c.wrongTypes;
        Fixture fixture(kRowsFile, c.row, {row["a"].get<int>()}, nlohmann::json::array({row}));
        std::vector<std::string> seen;
        Board board(fixture);
        for (int task = 0; task < c.tasks; ++task) {
            auto* work = board.Open();
            EXPECT_EQ(work->Correct(), Reading(type, c.count));
            for (const std::string& choice : work->Choices())
                if (choice != work->Correct()) seen.push_back(choice);
            // Each task must add exactly one word. Two right choices would add none and two wrong
            // ones would add two, and either would put the count off.
            ASSERT_EQ(seen.size(), static_cast<size_t>(task + 1)) << "two different words";
        }
        std::vector<std::string> distinct = Sorted(seen);
        // unique removes only equal neighbours, so the words have to be sorted first. The
        // comparison then fails for a word that should not come up as well as for one that never
        // did.
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        EXPECT_EQ(distinct, Sorted(c.wrongs));
    }
}

// Living things take います and objects あります; the other verb is the wrong one. The blank is sized by
// the longer verb whichever is right, and the right tap is answered after the pause alone: no voice
// player stops the host, nothing is read, only the title stops speaking.
TEST(ChooseWordCore, TheCounterVerbWorkAsksTheVerbOfTheCounterAndAnswersAfterThePauseWithoutAReading) {
    const nlohmann::json shipped = ShippedPatterns("work_sentence_how_to_count_1_pattern")[0];
    const std::string living = "います", things = "あります";
    // Each counter from 1 to 10 comes once. The first case is a living one, so the square measured
    // for います becomes the size that the あります cases are compared with.
    const std::pair<int, std::string> cases[] = {{1, living}, {6, living}, {7, living}, {8, living}, {2, things},
                                                 {3, things}, {4, things}, {5, things}, {9, things}, {10, things}};
    std::vector<glm::vec2> squares;
    for (const auto& [type, verb] : cases) {
        SCOPED_TRACE(type);
        nlohmann::json row = shipped;
        row["g"] = type;
        // Keeps the wrong counter different from the row's own, as g runs through the cases: 2 for
        // counter 1, otherwise 1.
        row["h"] = {type == 1 ? 2 : 1};
        Fixture fixture(kRowsFile, "sentence_how_to_count_3_1", {row["a"].get<int>()}, nlohmann::json::array({row}));
        Board board(fixture);
        auto* work = board.Open();
        EXPECT_EQ(work->Correct(), verb);
        EXPECT_EQ(Sorted(work->Choices()), Sorted({living, things}));
        // Measures the plate drawn behind the blank and not the text, because the text is still
        // the question mark and would say nothing about the verb's width.
        squares.push_back(work->GetNode()->Find("Sentence/Square/Plate")->GetComponent<Platform::SpriteRenderer>()->size());
        EXPECT_EQ(squares.back(), squares.front()) << "the square has the width of あります";
    }

    Fixture fixture(kRowsFile, "sentence_how_to_count_3_1", {shipped["a"].get<int>()});
    // Were the sentence read, its voice of 2.0 s would come before the answer.
    fixture.Record(shipped["i"].get<std::string>(), 2.0f);
    Board board(fixture);
    AudioTest::InstallVoicePlayer(2);
    auto* work = board.Open();
    // Read before the tap, so that stops made while the work was loading do not count.
    const int speechStops = board.host->title.speechStops;
    ClickableCharacterText* right = board.Button(work, true);
    Platform::UITestInput::TapAt(Board::Screen(Board::At(right->GetNode())));
    board.engine.Step();
    const double tapped = Platform::Time::time();
    board.engine.Step();
    EXPECT_EQ(work->Blank()->text(), work->Correct());
    EXPECT_EQ(board.host->title.speechStops, speechStops + 1);
    bool hopped = false;
    double answered = -1.0;
    // Five seconds are enough to see a late answer too: pause, a reading of 2.0 s and pause would
    // take 4 s, so a sentence read by mistake fails on its time instead of running out of frames.
    for (int frame = 0; frame < 60 * 5 && answered < 0; ++frame) {
        board.engine.Step();
        // Once true it stays true, so a hop of any piece in any frame before the answer is
        // remembered.
        for (Platform::TextMesh* piece : work->Pieces()) hopped = hopped || Hops(piece);
        if (!board.host->answers.empty()) answered = Platform::Time::time();
    }
    ASSERT_GT(answered, 0.0);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
    EXPECT_NEAR(answered - tapped, 1.0, 2.5 / 60.0) << "the pause alone";
    EXPECT_FALSE(hopped) << "nothing is read";
    EXPECT_EQ(board.host->stops, 0) << "no voice player stops the host's voice";
}

// The time row takes the first row as its wrong row, and the first row's word (verb "g" or time word
// "d") as its own.
void LendFirstTimeRowsWord(nlohmann::json& row, const std::string& field) {
    const nlohmann::json first = ShippedPatterns("work_sentence_time_1_pattern")[0];
    // The field h holds the id of the row that lends the wrong words. With the same word copied
    // into this row, right and wrong become equal although the two rows are different.
    row["h"] = first["a"];
    row[field] = first[field];
    // The time word is described by d and a2 together, so both are copied; the case without a time
    // word clears both as well.
    if (field == "d") row["a2"] = first["a2"];
}

// A row that would show a button without a word, or two right buttons, is refused when the work
// loads, naming the work row and the pattern row; the good row beside it alone is taken.
TEST(ChooseWordCore, ARowThatCannotMakeATaskIsRefusedAtLoadNamingIt) {
    // Each case names the work row, the pattern table, the change that spoils the row and a part
    // of the expected message. Cases without a change are controls, showing that the rows are
    // accepted as shipped. For the last-kana work the wrong word is the right adjective with お in
    // front: the words differ, but both end in the same kana, and that is all the buttons would
    // show.
    const SpoiltRow cases[] = {
        {"a good verb row", "sentence_verb_1_1", "work_sentence_verb_1_pattern", nullptr, ""},
        {"an empty wrong verb", "sentence_verb_1_1", "work_sentence_verb_1_pattern",
         [](nlohmann::json& r) { r["a4"].push_back(""); r["i"].push_back(""); }, "an empty wrong verb"},
        {"only the verb itself as wrong verb", "sentence_verb_1_1", "work_sentence_verb_1_pattern",
         [](nlohmann::json& r) { r["a4"] = {r["h"]}; r["i"] = {r["h"]}; }, "no wrong word"},
        {"the wrong particle is the right one", "sentence_particle_1_1", "work_sentence_particle_1_pattern",
         [](nlohmann::json& r) { r["g"] = r["e"]; }, "is the right one"},
        {"the wrong subject is the right one", "sentence_subject_1_1", "work_sentence_subject_1_pattern",
         [](nlohmann::json& r) { r["g"] = r["d"]; }, "is the right one"},
        {"the wrong adjective is the right one", "sentence_adjective_3_1", "work_sentence_adjective_1_pattern",
         [](nlohmann::json& r) { r["g"] = r["f"]; }, "is the right one"},
        {"no wrong adjective", "sentence_adjective_7_1", "work_sentence_adjective_3_pattern",
         [](nlohmann::json& r) { r["h"] = ""; }, "no wrong word"},
        {"a wrong word ending in the right kana", "sentence_adjective_13_1", "work_sentence_adjective_3_pattern",
         [](nlohmann::json& r) { r["h"] = "お" + r["a4"].get<std::string>(); }, "is the right one"},
        {"the adjective as third word", "sentence_adjective_13_1", "work_sentence_adjective_3_pattern",
         [](nlohmann::json& r) { r["g"] = 3; r["a3"] = 2; r["a4"] = r["f"]; }, "first or second word"},
        {"a good counter row", "sentence_how_to_count_1_1", "work_sentence_how_to_count_1_pattern", nullptr, ""},
        {"the counter 回", "sentence_how_to_count_3_1", "work_sentence_how_to_count_1_pattern",
         [](nlohmann::json& r) { r["g"] = 11; }, "has no existence verb"},
        {"no counter", "sentence_how_to_count_7_1", "work_sentence_how_to_count_1_pattern",
         [](nlohmann::json& r) { r["g"] = 0; }, "has no existence verb"},
        {"only its own counter as wrong counter", "sentence_how_to_count_1_1", "work_sentence_how_to_count_1_pattern",
         [](nlohmann::json& r) { r["h"] = {r["g"]}; }, "no wrong counter other than its own"},
        {"回 among the wrong counters", "sentence_how_to_count_1_1", "work_sentence_how_to_count_1_pattern",
         [](nlohmann::json& r) { r["h"] = {r["h"][0], 11}; }, "none of these sentences' counters"},
        {"the wrong sound word is the right one", "sentence_onomatopoeia_1_1", "work_sentence_onomatopoeia_1_pattern",
         [](nlohmann::json& r) { r["i"] = r["f"]; }, "is the right one"},
        {"a good time row", "sentence_time_4_1", "work_sentence_time_1_pattern", nullptr, ""},
        {"no row for the wrong words", "sentence_time_1_1", "work_sentence_time_1_pattern",
         [](nlohmann::json& r) { r["h"] = 99; }, "no row 99"},
        {"its own row for the wrong words", "sentence_time_4_1", "work_sentence_time_1_pattern",
         [](nlohmann::json& r) { r["h"] = r["a"]; }, "its wrong row is itself"},
        {"no time word", "sentence_time_1_1", "work_sentence_time_1_pattern",
         [](nlohmann::json& r) { r["d"] = "NONE"; r["a2"] = 0; }, "has no time word"},
        {"the wrong verb is the right one", "sentence_time_1_1", "work_sentence_time_1_pattern",
         [](nlohmann::json& r) { LendFirstTimeRowsWord(r, "g"); }, "is the right one"},
        {"the wrong time word is the right one", "sentence_time_4_1", "work_sentence_time_1_pattern",
         [](nlohmann::json& r) { LendFirstTimeRowsWord(r, "d"); }, "is the right one"},
    };
    for (const SpoiltRow& c : cases) {
        SCOPED_TRACE(c.name);
        // The second row stays off the missions: it lends the first time row its wrong words.
        nlohmann::json rows = ShippedPatterns(c.table);
        // Both rows are copies, so spoiling one leaves the good row and the lending row as
        // shipped.
        nlohmann::json good = rows[0], bad = rows[2];
        if (c.spoil) c.spoil(bad);
        // The mission lists only the good and the bad row, while the table holds all three. The
        // good row comes first, so a check that stopped at the first pattern would let the bad one
        // through.
        Fixture fixture(kRowsFile, c.row, {good["a"].get<int>(), bad["a"].get<int>()}, nlohmann::json::array({good, rows[1], bad}));
        Board board(fixture);
        // The setup is kept as a task and not opened through Open, because a refusal is an
        // expected outcome here and has to be examined.
        Platform::Task<> setup = board.Setup();
        // None of the changes touches the field a, so the id read here is still the one that the
        // message must name.
        ExpectTakenOrRefused(setup, fixture, bad["a"].get<int>(), c);
    }
}

}  // namespace
}  // namespace MyProject
