// The connect-the-words screen on its shipped template: the two sentences and words each source shows
// (with their blanks), a wrong line, the first right line that frees the screen (filling its blank) and
// the second that answers, and the rows without a partner or with one word twice, refused at load.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/TimeType.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ConnectWords/ConnectWordsSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ConnectWords/SentenceConnectWordsCore.h"

namespace MyProject {
namespace {

using SentenceLevel5::SentenceConnectWordsCore;
using namespace SentenceRowFixtureTest;

constexpr const char* kRowsFile = "moji_sentence_choose.json";
constexpr const char* kTemplate = "Work/SentenceLevel5/SentenceConnectWords";

using Fixture = SentenceRowFixture;

// Adds to the shared row board what a play of this screen needs: a line drawn between two dots,
// and the index of a word that fits or does not fit a sentence.
struct Board : SentenceRowBoard<SentenceConnectWordsCore> {
    explicit Board(const Fixture& f) : SentenceRowBoard(f, kTemplate) {}
    static Platform::Node* Dot(Particle3::EmptyPanel* panel) { return panel->GetNode()->Find("Dot"); }
    // A line from one dot onto the other, lifted there.
    void Line(Platform::Node* from, Platform::Node* to) {
        std::vector<glm::vec2> path;
        // Eight evenly spaced points, the last one exactly on the target so that the lift happens
        // there. The start is left out because Stroke gets it separately: from x 0 to x 4 the path
        // runs 0.5, 1.0 and so on up to 4.0.
        for (int k = 1; k <= 8; ++k) path.push_back(At(from) + (At(to) - At(from)) * (static_cast<float>(k) / 8.0f));
        Stroke(At(from), path);
    }
    // The word index that is (or is not) the word of sentence i.
    static int WordFor(SentenceConnectWordsCore* work, int i, bool right) {
        // The words stand in their own order, so the index is searched for and not taken from i.
        // With words A, B and sentence i asking for B, right gives 1 and wrong gives 0.
        for (int j = 0; j < 2; ++j)
            if ((work->Words()[static_cast<size_t>(j)] == work->Sentences()[static_cast<size_t>(i)].word) == right) return j;
        // ADD_FAILURE marks the test as failed but does not leave it, so a valid index is still
        // returned for the caller to go on with.
        ADD_FAILURE() << "no such word for sentence " << i;
        return 0;
    }
};

// The colours must be exactly equal, so a text still fading towards red does not count as red.
bool IsRed(Platform::TextMesh* text) { return text->GetColor() == CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED); }

glm::vec2 SquareSize(SentenceConnectWordsCore* work, int i) {
    return work->Square(i)->GetNode()->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->size();
}

// Column d holds the name of a time type, not the text on the screen; it is parsed and turned into
// its text before it can be compared with a sentence's word.
std::string TimeWord(const nlohmann::json& row) {
    return SentenceTime::TimeTypeExtensionMethods::GetText(SentenceTime::TimeTypeExtensionMethods::Parse(row["d"].get<std::string>()));
}

// The texts a line of sentence i marks red: its blank, or all of it.
std::vector<Platform::TextMesh*> Marked(SentenceConnectWordsCore* work, int i) {
    // A null blank means the sentence is whole, and then all of its texts are expected to turn
    // red. With a blank, the fixed texts around it must keep their colour.
    if (Platform::TextMesh* blank = work->Blank(i)) return {blank};
    return work->SentenceTexts(i);
}

// The work rows of this kind on the counter, sound-word and time-word tables.
struct FamilyWork {
    const char* row;
    const char* table;
    const char* voice;  // the field of the pattern row that names its voice
};
// Two tests share this list: the pairing test runs it alone, and the line test appends it to the
// adjective and verb works.
const FamilyWork kFamilyWorks[] = {
    {"sentence_how_to_count_6_1", "work_sentence_how_to_count_1_pattern", "i"},
    {"sentence_onomatopoeia_6_1", "work_sentence_onomatopoeia_1_pattern", "l"},
    {"sentence_time_15_1", "work_sentence_time_1_pattern", "i"},
};

// The counter and sound-word sentences hold a blank for their word at the head of their second line,
// both as wide as the longer word; the time-word sentences are whole, their subject on the first line,
// and their words are time words.
TEST(ConnectWordsCore, TheCounterSoundAndTimeSourcesPairTheDrawnRowWithAPartnerOfItsWrongWord) {
    for (const FamilyWork& w : kFamilyWorks) {
        SCOPED_TRACE(w.row);
        const nlohmann::json rows = ShippedPatterns(w.table);
        const nlohmann::json& first = rows[0];
        // Only the first row's id is handed over, so the drawn row is known beforehand and its
        // partner is the work's own choice from the rest of the table.
        Fixture fixture(kRowsFile, w.row, {first["a"].get<int>()});
        Board board(fixture);
        auto* work = board.Open();
        ASSERT_EQ(work->Sentences().size(), 2u);
        const auto& sentences = work->Sentences();
        // The drawn row may be shown as either sentence, so it is recognised by its voice. When
        // neither matches, this falls to 1 and the assertion below stops the test before the
        // partner is read from the wrong side.
        const size_t drawn = sentences[0].voiceFileName == first[w.voice] ? 0 : 1;
        ASSERT_EQ(sentences[drawn].voiceFileName, first[w.voice].get<std::string>());
        const auto& partner = sentences[1 - drawn];
        EXPECT_NE(partner.voiceFileName, sentences[drawn].voiceFileName) << "never the drawn row twice";
        EXPECT_NE(partner.word, sentences[drawn].word);
        // Copies are sorted because the words may stand in another order than their sentences;
        // only the two sets have to agree, and the work's own lists stay untouched.
        std::vector<std::string> words = work->Words(), correct{sentences[0].word, sentences[1].word};
        std::sort(words.begin(), words.end());
        std::sort(correct.begin(), correct.end());
        EXPECT_EQ(words, correct);
        EXPECT_EQ(board.host->title.text, fixture.Row().Title().text);
        const std::string table = w.table;
        if (table == "work_sentence_time_1_pattern") {
            EXPECT_EQ(sentences[drawn].word, TimeWord(first));
            // Column h of a time row names its wrong row by id. The partner is then held to that
            // row's time word and not to its id, so another row with the same word passes too,
            // provided its picture differs from the drawn one.
            const nlohmann::json* wrong = nullptr;
            for (const nlohmann::json& r : rows)
                if (r["a"] == first["h"]) wrong = &r;
            ASSERT_NE(wrong, nullptr);
            EXPECT_EQ(partner.word, TimeWord(*wrong));
            EXPECT_NE(partner.spritePath, first["a1"].get<std::string>());
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(work->Blank(i), nullptr);
                EXPECT_FALSE(work->Square(i)->GetNode()->ActiveSelf());
                const auto& texts = work->SentenceTexts(i);
                // The subject stands alone on the first line and the other two texts share the
                // second, which the heights below check: the first is higher, the last two are
                // equal.
                ASSERT_EQ(texts.size(), 3u);
                EXPECT_GT(texts[0]->GetNode()->LocalPosition().y, texts[1]->GetNode()->LocalPosition().y);
                EXPECT_EQ(texts[1]->GetNode()->LocalPosition().y, texts[2]->GetNode()->LocalPosition().y);
            }
            // A time sentence has no blank, so the checks after this branch, which require one,
            // must not run for it.
            continue;
        }
        // A sound-word row names its wrong word directly in column i, so the partner's word is
        // known exactly; for a counter row only its being different is checked.
        if (table == "work_sentence_onomatopoeia_1_pattern") {
            EXPECT_EQ(partner.word, first["i"].get<std::string>());
        }
        for (int i = 0; i < 2; ++i) {
            // The subject on the first line, the blank starting the second.
            EXPECT_GT(work->SentenceTexts(i)[0]->GetNode()->LocalPosition().y, work->SentenceTexts(i)[1]->GetNode()->LocalPosition().y);
            // An assertion and not an expectation, because the next lines read the blank's text
            // and would dereference null.
            ASSERT_NE(work->Blank(i), nullptr);
            EXPECT_EQ(work->Blank(i), work->SentenceTexts(i)[1]);
            EXPECT_NE(work->Blank(i)->text().find("？"), std::string::npos) << "the blank shows the aqua question mark";
            EXPECT_TRUE(work->Square(i)->GetNode()->ActiveInHierarchy());
        }
        EXPECT_EQ(SquareSize(work, 0), SquareSize(work, 1)) << "both squares take the longer word's width";
        // The first line is built from other columns in each table: a counter row gives column e
        // followed by が, a sound-word row joins columns d and e.
        EXPECT_EQ(work->SentenceTexts(static_cast<int>(drawn))[0]->text(),
                  table == "work_sentence_how_to_count_1_pattern" ? first["e"].get<std::string>() + "が"
                                                                  : first["d"].get<std::string>() + first["e"].get<std::string>());
    }
}

// The two sources differ in where the pair comes from: one adjective row carries both sentences in
// two-element columns, while a verb row holds a single sentence and needs another row as its
// partner.
TEST(ConnectWordsCore, EachSourceShowsTwoSentencesWithTheirPicturesAndTheirTwoWordsOnTheOtherSide) {
    const nlohmann::json adjective = ShippedPatterns("work_sentence_adjective_2_pattern")[0];
    const nlohmann::json verbs = ShippedPatterns("work_sentence_verb_1_pattern");
    {
        SCOPED_TRACE("adjectives");
        Fixture fixture(kRowsFile, "sentence_adjective_5_1", {adjective["a"].get<int>()});
        Board board(fixture);
        auto* work = board.Open();
        ASSERT_EQ(work->Sentences().size(), 2u);
        std::vector<std::string> shown, words;
        for (int i = 0; i < 2; ++i) {
            const auto& sentence = work->Sentences()[static_cast<size_t>(i)];
            // The two halves of the row may be shown in either order, so the picture tells which
            // half this sentence is. Anything but the first picture counts as half 1, and the next
            // check fails if it is not that one either.
            const size_t k = sentence.spritePath == adjective["a1"][0] ? 0 : 1;
            EXPECT_EQ(sentence.spritePath, adjective["a1"][k].get<std::string>());
            EXPECT_EQ(sentence.word, adjective["a4"][k].get<std::string>()) << "a sentence keeps its own picture and word";
            EXPECT_EQ(sentence.voiceFileName, adjective["a6"][k].get<std::string>());
            ASSERT_EQ(work->SentenceTexts(i).size(), 1u);
            EXPECT_EQ(work->SentenceTexts(i)[0]->text(), adjective["a2"][k].get<std::string>() + adjective["a3"][k].get<std::string>());
            EXPECT_NE(work->Picture(i)->sprite(), nullptr);
            shown.push_back(work->WordText(i)->text());
            // Taken by i and not by k: both halves are collected over the loop anyway, and sorting
            // removes the order before the comparison.
            words.push_back(adjective["a4"][static_cast<size_t>(i)].get<std::string>());
        }
        std::sort(shown.begin(), shown.end());
        std::sort(words.begin(), words.end());
        EXPECT_EQ(shown, words);
        EXPECT_EQ(board.host->title.text, fixture.Row().Title().text);
    }
    {
        SCOPED_TRACE("verbs");
        const nlohmann::json& first = verbs[0];
        Fixture fixture(kRowsFile, "sentence_verb_6_1", {first["a"].get<int>()});
        Board board(fixture);
        auto* work = board.Open();
        ASSERT_EQ(work->Sentences().size(), 2u);
        const auto& sentences = work->Sentences();
        // Here the verb in column h identifies the drawn row; the partner can never be mistaken
        // for it, since its verb has to differ.
        const size_t drawn = sentences[0].word == first["h"] ? 0 : 1;
        const auto& partner = sentences[1 - drawn];
        EXPECT_EQ(sentences[drawn].word, first["h"].get<std::string>());
        EXPECT_NE(partner.word, sentences[drawn].word);
        // Column a4 lists the wrong verbs of the drawn row. The partner's verb has to come from
        // it, so that each word on the screen is a plausible wrong choice for the drawn sentence.
        const auto wrong = first["a4"].get<std::vector<std::string>>();
        EXPECT_NE(std::find(wrong.begin(), wrong.end(), partner.word), wrong.end()) << "the partner's verb is a wrong verb of the drawn row";
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(work->SentenceTexts(i).size(), 2u);
            EXPECT_EQ(work->SentenceTexts(i)[0]->text(), sentences[static_cast<size_t>(i)].pieces[0].text);
            EXPECT_EQ(work->SentenceTexts(i)[1]->text(), sentences[static_cast<size_t>(i)].pieces[1].text);
        }
        EXPECT_EQ(work->SentenceTexts(static_cast<int>(drawn))[0]->text(), first["a2"].get<std::string>());
    }
}

// Plays each of the five works through in a fixed order: a wrong line from sentence 0, its right
// line, then the right line of sentence 1. Each step relies on the state left by the one before,
// so the counts of answers grow from one to two.
TEST(ConnectWordsCore, AWrongLineIsOneMissTheFirstRightLineFreesTheScreenAndTheSecondAnswersAfterItsReading) {
    std::vector<FamilyWork> works{{"sentence_adjective_5_1", "work_sentence_adjective_2_pattern", "a6"},
                                  {"sentence_verb_6_1", "work_sentence_verb_1_pattern", "j"}};
    works.insert(works.end(), std::begin(kFamilyWorks), std::end(kFamilyWorks));
    for (const FamilyWork& w : works) {
        SCOPED_TRACE(w.row);
        const nlohmann::json patterns = ShippedPatterns(w.table);
        Fixture fixture(kRowsFile, w.row, {patterns[0]["a"].get<int>()});
        // Every sentence voice as a recording of a known length, read on the frame clock.
        constexpr float kClip = 1.5f;
        // A voice column holds either one name or, for the adjectives, a list of them; a single
        // name is wrapped into an array so that one loop serves both. Every row is recorded
        // because the partner is the work's choice and its voice is not known here.
        for (const nlohmann::json& r : patterns)
            for (const nlohmann::json& name : r[w.voice].is_array() ? r[w.voice] : nlohmann::json::array({r[w.voice]})) {
                fixture.Record(name.get<std::string>(), kClip);
            }
        Board board(fixture);
        AudioTest::InstallVoicePlayer(2);
        auto* work = board.Open();

        board.Line(Board::Dot(work->LeftPanel(0)), Board::Dot(work->RightPanel(Board::WordFor(work, 0, false))));
        // The miss reaches the host as an answer of false, and it must leave no red text behind
        // once the screen is free again.
        ASSERT_TRUE(board.UntilFree(60));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
        for (Platform::TextMesh* text : work->SentenceTexts(0)) EXPECT_FALSE(IsRed(text));
        if (work->Blank(0)) {
            EXPECT_NE(work->Blank(0)->text().find("？"), std::string::npos) << "a wrong line never fills the blank";
        }

        // From the word to the sentence: judged as the other way round.
        const int first = Board::WordFor(work, 0, true);
        board.Line(Board::Dot(work->RightPanel(first)), Board::Dot(work->LeftPanel(0)));
        // The limit is kept short against the clip of 1.5 seconds, so a screen that waited for the
        // end of the reading would fail here.
        ASSERT_TRUE(board.UntilFree(5)) << "the first right line frees the screen while its sentence is read";
        const std::vector<Platform::TextMesh*> marked = Marked(work, 0);
        // Checked in both directions: a marked text must be red and an unmarked one must not be,
        // which catches a sentence painted whole although only its blank should change.
        for (Platform::TextMesh* text : work->SentenceTexts(0))
            EXPECT_EQ(IsRed(text), std::find(marked.begin(), marked.end(), text) != marked.end());
        if (work->Blank(0)) {
            EXPECT_EQ(work->Blank(0)->text(), work->Sentences()[0].word);
        }
        EXPECT_TRUE(IsRed(work->WordText(first)));
        EXPECT_FALSE(IsRed(work->WordText(1 - first)));
        // The reading starts with the time word before its sentence, else with the sentence.
        Platform::TextMesh* firstHop = nullptr;
        // Watches up to 30 frames and stops at the first text that hops. The word is looked at
        // before the sentence, so it wins when both start in one frame; if nothing hops, the
        // pointer stays null and the comparison below fails.
        for (int frame = 0; frame < 30 && !firstHop; ++frame) {
            board.engine.Step();
            if (Hops(work->WordText(first))) firstHop = work->WordText(first);
            for (Platform::TextMesh* text : work->SentenceTexts(0))
                if (!firstHop && Hops(text)) firstHop = text;
        }
        EXPECT_EQ(firstHop, work->Sentences()[0].isWordReadFirst ? work->WordText(first) : work->SentenceTexts(0)[0]);
        // Half a second more at 60 frames a second, and still only the earlier miss is recorded:
        // one right line out of two is no answer.
        board.engine.Step(30);
        EXPECT_EQ(board.host->answers.size(), 1u);

        board.Line(Board::Dot(work->LeftPanel(1)), Board::Dot(work->RightPanel(Board::WordFor(work, 1, true))));
        // Taken once the stroke has ended, so the time measured below starts at the lift of the
        // second right line.
        const double drawn = Platform::Time::time();
        EXPECT_TRUE(TapBlocker::IsBlock()) << "the second right line holds the screen until the answer";
        ASSERT_TRUE(board.UntilAnswers(2, 60 * 15));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
        // With the 1.5 second clip and a pause of 1 second, the answer may come no earlier than
        // 1.5 + 1.0 - 5/60, about 2.42 seconds after the lift.
        EXPECT_GE(Platform::Time::time() - drawn, kClip + 1.0 - 5.0 / 60)
            << "the reading and a pause come before the answer (the line was judged a few frames before the lift)";
    }
}

TEST(ConnectWordsCore, AVerbRowWithoutAPartnerIsRefusedAtLoadNamingIt) {
    nlohmann::json rows = ShippedPatterns("work_sentence_verb_1_pattern");
    // Two rows whose verbs are none of the other's wrong verbs, beside a good pair.
    nlohmann::json good1 = rows[0], good2, lonely = rows[1];
    // Looks for a row whose verb is among the first row's wrong verbs, so that the two can pair.
    // The last match is kept; without one the value stays null and the assertion after the loop
    // stops the test.
    for (const nlohmann::json& r : rows) {
        const auto wrong = good1["a4"].get<std::vector<std::string>>();
        if (r["h"] != good1["h"] && std::find(wrong.begin(), wrong.end(), r["h"].get<std::string>()) != wrong.end()) good2 = r;
    }
    ASSERT_FALSE(good2.is_null());
    // An id of its own lets the refusal be traced to this row and not to the shipped row it was
    // copied from.
    lonely["a"] = 99;
    lonely["a4"] = {"ない"};
    lonely["i"] = {"ない"};
    {
        // The row without a partner is in the table but not among the ids given to the work, so
        // the load has to succeed.
        Fixture fixture(kRowsFile, "sentence_verb_6_1", {good1["a"].get<int>()}, nlohmann::json::array({good1, good2, lonely}));
        Board board(fixture);
        Platform::Task<> setup = board.Setup();
        EXPECT_NO_THROW(setup.GetResult()) << "a row off the missions is not the work's concern";
    }
    // The same table, now with 99 among the given ids: the load must be refused although the good
    // row beside it could make a pair.
    Fixture fixture(kRowsFile, "sentence_verb_6_1", {good1["a"].get<int>(), 99}, nlohmann::json::array({good1, good2, lonely}));
    Board board(fixture);
    Platform::Task<> setup = board.Setup();
    ExpectRefused(setup, fixture, 99, "no partner");
}

// A row whose partner cannot be found, whose counter cannot be shown, or whose two words would be one
// is refused at load, naming it; the shipped rows beside it are taken.
TEST(ConnectWordsCore, ACounterSoundOrTimeRowThatCannotMakeAPairIsRefusedAtLoadNamingIt) {
    // The cases without a spoil function are controls: the same copy under id 99 is taken as it
    // is, which shows that a refusal in the other cases comes from the spoiling and not from the
    // copying.
    const SpoiltRow cases[] = {
        {"a good counter row", "sentence_how_to_count_6_1", "work_sentence_how_to_count_1_pattern", nullptr, ""},
        {"alone in its category", "sentence_how_to_count_6_1", "work_sentence_how_to_count_1_pattern",
         [](nlohmann::json& r) { r["b"] = 99; }, "no other row of category 99"},
        {"the counter 回", "sentence_how_to_count_6_1", "work_sentence_how_to_count_1_pattern",
         [](nlohmann::json& r) { r["g"] = 11; }, "has no existence verb"},
        {"回 among the wrong counters", "sentence_how_to_count_6_1", "work_sentence_how_to_count_1_pattern",
         [](nlohmann::json& r) { r["h"] = {r["h"][0], 11}; }, "none of these sentences' counters"},
        {"a good sound row", "sentence_onomatopoeia_6_1", "work_sentence_onomatopoeia_1_pattern", nullptr, ""},
        {"no row with its wrong sound word", "sentence_onomatopoeia_6_1", "work_sentence_onomatopoeia_1_pattern",
         [](nlohmann::json& r) { r["i"] = "ぐるぐる"; }, "no row whose sound word is"},
        {"the wrong sound word is the right one", "sentence_onomatopoeia_6_1", "work_sentence_onomatopoeia_1_pattern",
         [](nlohmann::json& r) { r["i"] = r["f"]; }, "is the right one"},
        {"a good time row", "sentence_time_15_1", "work_sentence_time_1_pattern", nullptr, ""},
        {"no row for the wrong words", "sentence_time_15_1", "work_sentence_time_1_pattern",
         [](nlohmann::json& r) { r["h"] = 98; }, "no row 98"},
        {"a wrong row with its own time word", "sentence_time_15_1", "work_sentence_time_1_pattern",
         [](nlohmann::json& r) {
             // The copy already has id 99, so the shipped row it came from matches as well and
             // column h is sure to be set to a row with the same time word; the last match wins.
             for (const nlohmann::json& other : ShippedPatterns("work_sentence_time_1_pattern"))
                 if (other["d"] == r["d"] && other["a"] != r["a"]) r["h"] = other["a"];
         },
         "is the right one"},
    };
    for (const SpoiltRow& c : cases) {
        SCOPED_TRACE(c.name);
        // Read afresh for each case, so one spoilt row never reaches the next.
        nlohmann::json rows = ShippedPatterns(c.table);
        // A copy of the first row under a new id, spoilt.
        nlohmann::json bad = rows[0];
        // The id has to be set before the spoiling, because the last time case compares ids to
        // tell the copy from the shipped rows.
        bad["a"] = 99;
        if (c.spoil) c.spoil(bad);
        rows.push_back(bad);
        Fixture fixture(kRowsFile, c.row, {rows[0]["a"].get<int>(), 99}, rows);
        Board board(fixture);
        Platform::Task<> setup = board.Setup();
        ExpectTakenOrRefused(setup, fixture, 99, c);
    }
}

}  // namespace
}  // namespace MyProject
