// The choose-the-word screen on its shipped template: a particle sentence played from the first tap to
// the answer on the frame clock, the sentence each source shows, and the rows the screen refuses at load.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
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
constexpr const char* kTemplate = "Work/SentenceLevel5/SentenceChooseWord";

using Fixture = SentenceRowFixture;

struct Board : SentenceRowBoard<SentenceChooseWordCore> {
    explicit Board(const Fixture& f) : SentenceRowBoard(f, kTemplate) {}
    ClickableCharacterText* Button(SentenceChooseWordCore* work, bool right) {
        for (size_t i = 0; i < work->Choices().size(); ++i)
            if ((work->Choices()[i] == work->Correct()) == right) return work->TextButtons()[i];
        ADD_FAILURE() << "no such button";
        return nullptr;
    }
};

bool Hops(Platform::TextMesh* text) {
    for (int c = 0; c < static_cast<int>(text->text().size()); ++c)
        if (text->GetCharacterTransform(c).offset.y > 1e-4f) return true;
    return false;
}

int Length16(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? ((c >= 0xF0) ? 2 : 1) : 0;
    return n;
}

TEST(ChooseWordCore, AParticleSentenceMissesOnceThenFillsInRedReadsInProportionAndAnswersAfterTheReading) {
    const nlohmann::json pattern = ShippedPatterns("work_sentence_particle_1_pattern")[0];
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
    std::sort(choices.begin(), choices.end());
    std::vector<std::string> words{pattern["e"].get<std::string>(), pattern["g"].get<std::string>()};
    std::sort(words.begin(), words.end());
    EXPECT_EQ(choices, words);
    EXPECT_EQ(board.host->title.text, fixture.Row().Title().text);

    // One miss: the task stays open with its question mark and both buttons.
    board.TapNode(board.Button(work, false)->GetNode());
    ASSERT_TRUE(board.UntilFree(60));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
    EXPECT_NE(work->Blank()->text().find("？"), std::string::npos);
    for (ClickableCharacterText* button : work->TextButtons()) EXPECT_TRUE(button->GetNode()->ActiveInHierarchy());

    ClickableCharacterText* right = board.Button(work, true);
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
    for (int frame = 0; frame < 60 * 20 && answered < 0; ++frame) {
        board.engine.Step();
        for (size_t i = 0; i < pieces.size(); ++i)
            if (starts[i] < 0 && Hops(pieces[i])) starts[i] = Platform::Time::time();
        if (board.host->answers.size() > 1) answered = Platform::Time::time();
    }
    ASSERT_GT(answered, 0.0) << "the task was answered";
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    for (double start : starts) ASSERT_GT(start, 0.0);
    const double frame = 2.5 / 60.0;
    EXPECT_NEAR(starts[0] - tapped, 1.0, frame) << "the pause before the reading";
    const int n0 = Length16(pieces[0]->text()), n1 = Length16(pieces[1]->text()), n2 = Length16(pieces[2]->text());
    const double share = kClip / (n0 + n1 + n2);
    EXPECT_NEAR(starts[1] - starts[0], share * n0, frame) << "each piece hops for its share of the characters";
    EXPECT_NEAR(starts[2] - starts[0], share * (n0 + n1), frame);
    EXPECT_GE(answered - tapped, 1.0 + kClip + 1.0 - 1e-6) << "pause, reading, pause, then the answer";
    EXPECT_GE(answered - tapped, 4.0 - 1e-6);
}

// The sentence each source shows: which piece is the blank and the word that fills it.
TEST(ChooseWordCore, EachSourceShowsItsSentenceWithTheBlankWhereItsWordStands) {
    struct Case {
        const char* row;
        const char* table;
        size_t pieces;
        size_t blank;
        const char* correct;  // the field of the pattern row that fills the blank
    };
    const Case cases[] = {
        {"sentence_adjective_3_1", "work_sentence_adjective_1_pattern", 2, 1, "f"},
        {"sentence_particle_1_1", "work_sentence_particle_1_pattern", 3, 1, "e"},
        {"sentence_subject_1_1", "work_sentence_subject_1_pattern", 3, 0, "d"},
        {"sentence_verb_1_1", "work_sentence_verb_1_pattern", 2, 1, "h"},
        {"sentence_adjective_7_1", "work_sentence_adjective_3_pattern", 3, 0, "a4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const nlohmann::json pattern = ShippedPatterns(c.table)[0];
        Fixture fixture(kRowsFile, c.row, {pattern["a"].get<int>()});
        Board board(fixture);
        auto* work = board.Open();
        ASSERT_EQ(work->Pieces().size(), c.pieces);
        EXPECT_EQ(work->Blank(), work->Pieces()[c.blank]);
        EXPECT_EQ(work->Correct(), pattern[c.correct].get<std::string>());
        EXPECT_NE(work->Choices()[0], work->Choices()[1]);
        board.TapNode(board.Button(work, true)->GetNode());
        EXPECT_EQ(work->Blank()->text(), work->Correct());
    }
}

TEST(ChooseWordCore, TheLastKanaWorkCutsTheAdjectiveBeforeItsLastKana) {
    for (const nlohmann::json& pattern : ShippedPatterns("work_sentence_adjective_3_pattern")) {
        const int number = pattern["g"].get<int>();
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
        EXPECT_EQ(pieces[cut]->text() + work->Correct(), adjective);
        EXPECT_EQ(work->Correct().size(), adjective.size() - pieces[cut]->text().size());
        if (cut == 1) {
            EXPECT_EQ(pieces[0]->text(), pattern["d"].get<std::string>());
        }
    }
}

TEST(ChooseWordCore, TheVerbWorkNeverOffersTheRightVerbTwiceWhenTheRowListsItAmongItsWrongOnes) {
    const nlohmann::json rows = ShippedPatterns("work_sentence_verb_1_pattern");
    nlohmann::json row = rows[0];
    const std::string other = row["a4"][0].get<std::string>();
    row["i"] = {row["h"], other};
    row["a4"] = {row["h"], other};
    Fixture fixture(kRowsFile, "sentence_verb_1_1", {row["a"].get<int>()}, nlohmann::json::array({row}));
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

// A row that would show a button without a word, or two right buttons, is refused when the work
// loads, naming the work row and the pattern row; the good row beside it alone is taken.
TEST(ChooseWordCore, ARowThatCannotMakeATaskIsRefusedAtLoadNamingIt) {
    struct Case {
        const char* name;
        const char* row;
        const char* table;
        std::function<void(nlohmann::json&)> spoil;  // empty: the row is taken
        const char* fault;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json rows = ShippedPatterns(c.table);
        nlohmann::json good = rows[0], bad = rows[1];
        if (c.spoil) c.spoil(bad);
        Fixture fixture(kRowsFile, c.row, {good["a"].get<int>(), bad["a"].get<int>()}, nlohmann::json::array({good, bad}));
        Board board(fixture);
        Platform::Task<> setup = board.Setup();
        if (!c.spoil) {
            EXPECT_NO_THROW(setup.GetResult());
            continue;
        }
        ExpectRefused(setup, fixture, bad["a"].get<int>(), c.fault);
    }
}

}  // namespace
}  // namespace MyProject
