// The connect-the-words screen on its shipped template: the two sentences and words each source shows,
// a wrong line, the first right line that frees the screen and the second that answers, and the row
// without a partner that is refused at load.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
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

struct Board : SentenceRowBoard<SentenceConnectWordsCore> {
    explicit Board(const Fixture& f) : SentenceRowBoard(f, kTemplate) {}
    static Platform::Node* Dot(Particle3::EmptyPanel* panel) { return panel->GetNode()->Find("Dot"); }
    // A line from one dot onto the other, lifted there.
    void Line(Platform::Node* from, Platform::Node* to) {
        std::vector<glm::vec2> path;
        for (int k = 1; k <= 8; ++k) path.push_back(At(from) + (At(to) - At(from)) * (static_cast<float>(k) / 8.0f));
        Stroke(At(from), path);
    }
    // The word index that is (or is not) the word of sentence i.
    static int WordFor(SentenceConnectWordsCore* work, int i, bool right) {
        for (int j = 0; j < 2; ++j)
            if ((work->Words()[static_cast<size_t>(j)] == work->Sentences()[static_cast<size_t>(i)].word) == right) return j;
        ADD_FAILURE() << "no such word for sentence " << i;
        return 0;
    }
};

bool IsRed(Platform::TextMesh* text) { return text->GetColor() == CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED); }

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
            const size_t k = sentence.spritePath == adjective["a1"][0] ? 0 : 1;
            EXPECT_EQ(sentence.spritePath, adjective["a1"][k].get<std::string>());
            EXPECT_EQ(sentence.word, adjective["a4"][k].get<std::string>()) << "a sentence keeps its own picture and word";
            EXPECT_EQ(sentence.voiceFileName, adjective["a6"][k].get<std::string>());
            ASSERT_EQ(work->SentenceTexts(i).size(), 1u);
            EXPECT_EQ(work->SentenceTexts(i)[0]->text(), adjective["a2"][k].get<std::string>() + adjective["a3"][k].get<std::string>());
            EXPECT_NE(work->Picture(i)->sprite(), nullptr);
            shown.push_back(work->WordText(i)->text());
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
        const size_t drawn = sentences[0].word == first["h"] ? 0 : 1;
        const auto& partner = sentences[1 - drawn];
        EXPECT_EQ(sentences[drawn].word, first["h"].get<std::string>());
        EXPECT_NE(partner.word, sentences[drawn].word);
        const auto wrong = first["a4"].get<std::vector<std::string>>();
        EXPECT_NE(std::find(wrong.begin(), wrong.end(), partner.word), wrong.end()) << "the partner's verb is a wrong verb of the drawn row";
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(work->SentenceTexts(i).size(), 2u);
            EXPECT_EQ(work->SentenceTexts(i)[0]->text(), sentences[static_cast<size_t>(i)].texts[0]);
            EXPECT_EQ(work->SentenceTexts(i)[1]->text(), sentences[static_cast<size_t>(i)].texts[1]);
        }
        EXPECT_EQ(work->SentenceTexts(static_cast<int>(drawn))[0]->text(), first["a2"].get<std::string>());
    }
}

TEST(ConnectWordsCore, AWrongLineIsOneMissTheFirstRightLineFreesTheScreenAndTheSecondAnswersAfterItsReading) {
    for (const char* row : {"sentence_adjective_5_1", "sentence_verb_6_1"}) {
        SCOPED_TRACE(row);
        const std::string table = std::string(row) == "sentence_verb_6_1" ? "work_sentence_verb_1_pattern" : "work_sentence_adjective_2_pattern";
        const nlohmann::json patterns = ShippedPatterns(table);
        Fixture fixture(kRowsFile, row, {patterns[0]["a"].get<int>()});
        // Every sentence voice as a recording of a known length, read on the frame clock.
        constexpr float kClip = 1.5f;
        const bool verbs = table == "work_sentence_verb_1_pattern";
        for (const nlohmann::json& r : patterns)
            for (const nlohmann::json& name : verbs ? nlohmann::json::array({r["j"]}) : r["a6"]) {
                fixture.Record(name.get<std::string>(), kClip);
            }
        Board board(fixture);
        AudioTest::InstallVoicePlayer(2);
        auto* work = board.Open();

        board.Line(Board::Dot(work->LeftPanel(0)), Board::Dot(work->RightPanel(Board::WordFor(work, 0, false))));
        ASSERT_TRUE(board.UntilFree(60));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
        for (Platform::TextMesh* text : work->SentenceTexts(0)) EXPECT_FALSE(IsRed(text));

        // From the word to the sentence: judged as the other way round.
        const int first = Board::WordFor(work, 0, true);
        board.Line(Board::Dot(work->RightPanel(first)), Board::Dot(work->LeftPanel(0)));
        ASSERT_TRUE(board.UntilFree(5)) << "the first right line frees the screen while its sentence is read";
        for (Platform::TextMesh* text : work->SentenceTexts(0)) EXPECT_TRUE(IsRed(text));
        EXPECT_TRUE(IsRed(work->WordText(first)));
        EXPECT_FALSE(IsRed(work->WordText(1 - first)));
        board.engine.Step(30);
        EXPECT_EQ(board.host->answers.size(), 1u);

        board.Line(Board::Dot(work->LeftPanel(1)), Board::Dot(work->RightPanel(Board::WordFor(work, 1, true))));
        const double drawn = Platform::Time::time();
        EXPECT_TRUE(TapBlocker::IsBlock()) << "the second right line holds the screen until the answer";
        ASSERT_TRUE(board.UntilAnswers(2, 60 * 15));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
        EXPECT_GE(Platform::Time::time() - drawn, kClip + 1.0 - 5.0 / 60)
            << "the reading and a pause come before the answer (the line was judged a few frames before the lift)";
    }
}

TEST(ConnectWordsCore, AVerbRowWithoutAPartnerIsRefusedAtLoadNamingIt) {
    nlohmann::json rows = ShippedPatterns("work_sentence_verb_1_pattern");
    // Two rows whose verbs are none of the other's wrong verbs, beside a good pair.
    nlohmann::json good1 = rows[0], good2, lonely = rows[1];
    for (const nlohmann::json& r : rows) {
        const auto wrong = good1["a4"].get<std::vector<std::string>>();
        if (r["h"] != good1["h"] && std::find(wrong.begin(), wrong.end(), r["h"].get<std::string>()) != wrong.end()) good2 = r;
    }
    ASSERT_FALSE(good2.is_null());
    lonely["a"] = 99;
    lonely["a4"] = {"ない"};
    lonely["i"] = {"ない"};
    {
        Fixture fixture(kRowsFile, "sentence_verb_6_1", {good1["a"].get<int>()}, nlohmann::json::array({good1, good2, lonely}));
        Board board(fixture);
        Platform::Task<> setup = board.Setup();
        EXPECT_NO_THROW(setup.GetResult()) << "a row off the missions is not the work's concern";
    }
    Fixture fixture(kRowsFile, "sentence_verb_6_1", {good1["a"].get<int>(), 99}, nlohmann::json::array({good1, good2, lonely}));
    Board board(fixture);
    Platform::Task<> setup = board.Setup();
    ExpectRefused(setup, fixture, 99, "no partner");
}

}  // namespace
}  // namespace MyProject
