// The recognise command's core over the shipped patterns: one verdict line per drawing line, and an
// error line naming each bad line without stopping the rest.
#include "Base/Scripts/MyProject.MojiDevTool/Tool/RecognizeCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Base/Scripts/MyProject.MojiDevTool/Tool/HandwritingPatternMaker.h"

namespace {

using namespace MyProject;
using namespace MyProject::MojiDevTool;
namespace fs = std::filesystem;

// Five parents lead from this source file to the root: MyProject.MojiDevTool, Scripts, Base,
// Tests, then the directory that holds Tests and Resources. Moving the file to another depth
// changes how many are needed. The path comes from __FILE__, so the tests need the source tree
// where it was compiled.
fs::path RepoDir() { return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path(); }

// The pattern set is read on the first call and then shared by the tests that use it. It is const
// and lives until the program ends, so the reference stays valid and no test can change what
// another one sees.
const RecognizeCommand::PatternSet& Set() {
    static const RecognizeCommand::PatternSet set = RecognizeCommand::PatternSet::Read(RepoDir() / "Resources");
    return set;
}

// Reads the stroke file once, on the first call, and hands out references into that static list.
// The search result is dereferenced directly, so the character asked for must be in the stroke
// data.
const ReferenceStrokeData& Strokes(const std::string& character) {
    static const std::vector<ReferenceStrokeData> all = [] {
        const fs::path path = RepoDir() / "Resources" / "StrokeData" / "strokes.json";
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return ReferenceStrokeData::ReadAll(text.str(), path.string());
    }();
    return *std::find_if(all.begin(), all.end(), [&](const auto& d) { return d.character == character; });
}

// A drawing as a command input line: one array of [x, y] per stroke.
std::string Line(const std::string& character, const std::vector<StrokePoint>& drawing) {
    // Points are grouped by touchIndex, which must start at 0, rise by one per stroke and keep a
    // stroke's points together. With indices 0, 0, 1 the first point opens stroke 0, the second
    // joins it, and the third finds 1 >= 1 and opens stroke 1. An index that jumped from 0 to 2
    // would open a new array for each of its first two points.
    nlohmann::json strokes = nlohmann::json::array();
    for (const StrokePoint& p : drawing) {
        if (static_cast<size_t>(p.touchIndex) >= strokes.size()) strokes.push_back(nlohmann::json::array());
        strokes.back().push_back({p.point.x, p.point.y});
    }
    // dump() without an indent puts no line break in the text, which the command needs because it
    // takes one writing per line.
    return nlohmann::json{{"char", character}, {"strokes", strokes}}.dump();
}

TEST(RecognizeCommand, EachLineGetsTheRecognisersVerdictAndABadLineDoesNotStopTheRest) {
    const ReferenceStrokeData& a = Strokes("あ");
    std::stringstream in;
    in << Line("あ", a.ToDrawing()) << '\n'
       << Line("あ", HandwritingPatternMaker::Mirrored(a)) << '\n'
       << "{\"char\": \"あ\", \"strokes\": [[[0.1, 0.2]\n"  // cut off
       << '\n'                                             // blank: no answer, but still counted
       << Line("あ", HandwritingPatternMaker::ReversedOrder(a)) << '\n'
       // か written where あ was asked: the other kana of the script are candidates, so it is named.
       << Line("あ", Strokes("か").ToDrawing()) << '\n'
       << Line("7", Strokes("1").ToDrawing()) << '\n';
    std::stringstream out;
    // Only the cut-off line counts towards the result. The four lines judged with an ERROR verdict
    // were still answered properly, and the blank one is not counted as bad.
    EXPECT_EQ(RecognizeCommand::Run(in, out, Set()), 1u);

    struct Expected {
        // Counted from 1 over the input lines, not over the answers: the blank fourth line takes a
        // number but gets no row, so 3 is followed by 5.
        size_t line;
        // nullptr marks the line that must be answered with an error instead of a verdict.
        const char* verdict;
        const char* best;
    };
    const Expected expected[] = {{1, "SUCCESS", "あ"}, {2, "ERROR_MIRROR", "あ"}, {3, nullptr, nullptr},
                                 {5, "ERROR_ORDER", "あ"}, {6, "ERROR_MATCHING", "か"}, {7, "ERROR_MATCHING", "1"}};
    std::string text;
    // Declared outside the loop because it is needed afterwards: the check inside stops a surplus
    // answer from indexing past the table, and the one after the loop catches answers that are
    // missing.
    size_t k = 0;
    for (; std::getline(out, text); ++k) {
        ASSERT_LT(k, std::size(expected)) << text;
        const Expected& e = expected[k];
        const nlohmann::json answer = nlohmann::json::parse(text);
        EXPECT_EQ(answer["line"], e.line) << text;
        if (!e.verdict) {
            // rfind with position 0 can match only at the start of the text, so this tests for a
            // prefix.
            EXPECT_EQ(answer["error"].get<std::string>().rfind("line 3: ", 0), 0u) << text;
            continue;
        }
        EXPECT_EQ(answer["verdict"], e.verdict) << text;
        EXPECT_EQ(answer["best"], e.best) << text;
        EXPECT_TRUE(answer["score"].is_number()) << text;
    }
    EXPECT_EQ(k, std::size(expected));
    // The reference strokes themselves are what the right pattern was made from.
    EXPECT_LT(nlohmann::json::parse(RecognizeCommand::RecognizeLine(Line("あ", a.ToDrawing()), 1, Set()))["score"].get<double>(), 1e-9);
}

// Calls RecognizeLine directly, without a stream, so the 12 in each message can only come from the
// line number passed in.
TEST(RecognizeCommand, BadLinesNameTheirLineAndWhatIsWrong) {
    struct Case {
        const char* line;
        const char* says;
    };
    // Strokes and points are numbered from 0 in the messages, so "stroke 1" is the second, empty
    // one. The values 1.51 and -0.501 lie just beyond either end of the accepted range.
    const Case cases[] = {
        {"not json", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"strokes": [[[0.1, 0.1]]]})", "\"char\""},
        {R"({"char": 7, "strokes": [[[0.1, 0.1]]]})", "\"char\""},
        {R"({"char": "あ"})", "\"strokes\" is missing"},
        {R"({"char": "あ", "strokes": []})", "non-empty array of strokes"},
        {R"({"char": "あ", "strokes": [[[0.1, 0.1]], []]})", "stroke 1 must be"},
        {R"({"char": "あ", "strokes": [[[0.1, 0.1, 0.1]]]})", "stroke 0 point 0 must be [x, y]"},
        {R"({"char": "あ", "strokes": [[["0.1", 0.1]]]})", "must be [x, y]"},
        {R"({"char": "あ", "strokes": [[[0.1, 0.1], [1.51, 0.5]]]})", "stroke 0 point 1 lies outside -0.5..1.5"},
        {R"({"char": "あ", "strokes": [[[0.1, -0.501]]]})", "outside -0.5..1.5"},
        {R"({"char": "Q", "strokes": [[[0.1, 0.1]]]})", "no reference patterns for \"Q\""},
    };
    for (const Case& c : cases) {
        const nlohmann::json answer = nlohmann::json::parse(RecognizeCommand::RecognizeLine(c.line, 12, Set()));
        ASSERT_TRUE(answer.contains("error")) << c.line;
        // An answer holds either an error or a verdict, so a reader can tell them apart by the key
        // alone.
        EXPECT_FALSE(answer.contains("verdict")) << c.line;
        const std::string error = answer["error"];
        EXPECT_EQ(error.rfind("line 12: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// A dot once crashed the command and left every later line unanswered; a writing too large to judge at
// once is refused with its size, and the lines after it are still answered.
TEST(RecognizeCommand, DotsGetAVerdictAndOversizedWritingsAreRefused) {
    // Builds a grid whose coordinates start at 0.1 and stay below 0.9, for instance x = 0.1 and
    // 0.5 with two points. They are all within the accepted range, so only the size can get the
    // writing refused.
    const auto strokes = [](size_t count, size_t points) {
        nlohmann::json all = nlohmann::json::array();
        for (size_t s = 0; s < count; ++s) {
            nlohmann::json stroke = nlohmann::json::array();
            for (size_t k = 0; k < points; ++k) stroke.push_back({0.1 + 0.8 * static_cast<double>(k) / static_cast<double>(points), 0.1 + 0.8 * static_cast<double>(s) / static_cast<double>(count)});
            all.push_back(stroke);
        }
        return all;
    };
    struct Case {
        const char* name;
        nlohmann::json strokes;
        const char* error;  // nullptr: a verdict
    };
    // Each oversized case breaks one limit only: 65 strokes of 2 points are just 130 points, and
    // the 4001 points are a single stroke. The case at exactly kMaxStrokes shows that the limit
    // itself is still allowed.
    const Case cases[] = {
        {"one point", nlohmann::json::parse("[[[0.5, 0.5]]]"), nullptr},
        {"two identical points", nlohmann::json::parse("[[[0.2, 0.3], [0.2, 0.3]]]"), nullptr},
        {"a hundred identical points", nlohmann::json::array({nlohmann::json(std::vector<std::vector<double>>(100, {0.6, 0.6}))}), nullptr},
        {"a stroke and a dot", nlohmann::json::parse("[[[0.2, 0.1], [0.2, 0.9]], [[0.7, 0.5]]]"), nullptr},
        {"as many strokes as allowed", strokes(RecognizeCommand::kMaxStrokes, 2), nullptr},
        {"one stroke too many", strokes(RecognizeCommand::kMaxStrokes + 1, 2), "at most 64 strokes, this one 65"},
        {"one point too many", strokes(1, RecognizeCommand::kMaxPoints + 1), "at most 4000 points, this one 4001"},
    };
    // All the cases go through one run, so a case that ended the command early would show as
    // missing answers for those after it. No line is blank, so answers and cases pair up one to
    // one in order.
    std::string input;
    for (const Case& c : cases) input += nlohmann::json{{"char", "あ"}, {"strokes", c.strokes}}.dump() + "\n";
    std::istringstream in(input);
    std::ostringstream out;
    RecognizeCommand::Run(in, out, Set());
    std::istringstream lines(out.str());
    std::string line;
    for (const Case& c : cases) {
        ASSERT_TRUE(std::getline(lines, line)) << c.name << ": no answer";
        const nlohmann::json answer = nlohmann::json::parse(line);
        if (!c.error) {
            EXPECT_TRUE(answer.contains("verdict")) << c.name << ": " << line;
            continue;
        }
        ASSERT_TRUE(answer.contains("error")) << c.name << ": " << line;
        EXPECT_NE(answer["error"].get<std::string>().find(c.error), std::string::npos) << c.name << ": " << line;
    }
}

TEST(RecognizeCommand, CompetitorsAreTheAskedCharacterAndTheRestOfItsSet) {
    auto competitors = [](const std::string& c) { return RecognizeCommand::Competitors(c, Set()); };
    const auto hiragana = competitors("あ");
    EXPECT_EQ(hiragana.size(), 47u) << "the 46 plain hiragana and the small あ";
    // The asked character comes first, ahead of its rivals.
    EXPECT_EQ(hiragana.front(), "あ");
    EXPECT_NE(std::find(hiragana.begin(), hiragana.end(), "ぁ"), hiragana.end());
    EXPECT_EQ(competitors("ん").size(), 46u) << "no small form";
    const auto small = competitors("ッ");
    EXPECT_EQ(small.size(), 47u) << "the small ツ and the 46 plain katakana";
    // ツ is both the full-size twin of the asked ッ and one of the 46 plain katakana, so it could
    // easily be listed twice.
    EXPECT_EQ(std::count(small.begin(), small.end(), "ツ"), 1);
    EXPECT_NE(std::find(hiragana.begin(), hiragana.end(), "ん"), hiragana.end());
    EXPECT_EQ(std::find(hiragana.begin(), hiragana.end(), "ア"), hiragana.end());
    // A voiced kana competes with the plain kana of its script and with the other voiced ones.
    const auto voiced = competitors("ガ");
    EXPECT_NE(std::find(voiced.begin(), voiced.end(), "カ"), voiced.end());
    EXPECT_NE(std::find(voiced.begin(), voiced.end(), "ザ"), voiced.end());
    EXPECT_EQ(std::count(voiced.begin(), voiced.end(), "ガ"), 1) << "the asked one once";
    // The ぷ row competes with the voiced ぶ of the same base kana as well.
    const auto pu = competitors("ぷ");
    EXPECT_NE(std::find(pu.begin(), pu.end(), "ぶ"), pu.end());
    // The whole list is compared, so the order counts too: the asked digit, then the others
    // ascending without it.
    EXPECT_EQ(competitors("7"), (std::vector<std::string>{"7", "0", "1", "2", "3", "4", "5", "6", "8", "9"}));
    const auto kanji = competitors("木");
    EXPECT_EQ(kanji.size(), 81u) << "the 80 kanji of the table and the iteration mark";
    for (const std::string& other : kanji) EXPECT_FALSE(other == "あ" || other == "ア" || other == "1") << other;
}

TEST(RecognizeCommand, TheListingHasAScorePerCandidateAndTheBestIsItsLeast) {
    // A character can have several patterns, such as right, wrong-order and mirrored ones, so the
    // sizes below are compared with the candidates and not with the number of characters.
    const auto candidates = Set().Candidates(RecognizeCommand::Competitors("あ", Set()));
    HandwritingRecognition::HandwritingRecognitionMatching::ResultData listing;
    const auto result = HandwritingRecognition::HandwritingRecognitionMatching::Play("あ", Strokes("お").ToDrawing(), candidates, listing);
    // One score per candidate, then the asked character's right writing in the order お's strokes were drawn.
    ASSERT_EQ(listing.m_datas.size(), candidates.size() + 1);
    EXPECT_EQ(listing.m_datas.back().m_name, "あ");
    // The search covers the extra last entry too, so that entry must not score below the reported
    // minimum either.
    const auto least = std::min_element(listing.m_datas.begin(), listing.m_datas.end(), [](const auto& x, const auto& y) { return x.m_score < y.m_score; });
    EXPECT_EQ(listing.m_minScore, least->m_score);
    EXPECT_EQ(result.Character(), least->m_name);
    // お was drawn where あ was asked, so the nearest candidate belongs to another character: it is
    // named, and the verdict is a mismatch.
    EXPECT_EQ(result.Character(), std::optional<std::string>("お"));
    EXPECT_EQ(listing.m_result, "ERROR_MATCHING");
    EXPECT_EQ(listing.m_threshold, 0.1);
}

}  // namespace
