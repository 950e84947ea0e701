// The shipped reference patterns against the stroke data they were made from, and the recogniser's
// verdicts on drawings made from those strokes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Base/Scripts/MyProject.MojiDevTool/Tool/HandwritingPatternMaker.h"
#include "Base/Scripts/MyProject.MojiDevTool/Tool/RecognizeCommand.h"

namespace {

using namespace MyProject;
using namespace MyProject::MojiDevTool;
using DrawNumber::WorkHandwritingRecognitionPatternData;
using HandwritingRecognition::HandwritingRecognitionMatching;
using R = HandwritingRecognitionResultType;
namespace fs = std::filesystem;

fs::path RepoDir() { return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path(); }

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Read once for the whole suite: the stroke data, the table rows and every pattern file they name.
struct Shipped {
    std::map<std::string, ReferenceStrokeData> strokes;
    RecognizeCommand::PatternSet set;
    std::vector<WorkHandwritingRecognitionPatternMaster> rows;
    const std::vector<WorkHandwritingRecognitionPatternData>& patterns;

    Shipped() : set(RecognizeCommand::PatternSet::Read(RepoDir() / "Resources")), patterns(set.patterns) {
        const fs::path strokesPath = RepoDir() / "Resources" / "StrokeData" / "strokes.json";
        for (ReferenceStrokeData& data : ReferenceStrokeData::ReadAll(ReadText(strokesPath), strokesPath.string()))
            strokes.emplace(data.character, std::move(data));
        for (const auto& pattern : patterns) rows.push_back(pattern.Master());
    }
    static const Shipped& Get() {
        static const Shipped shipped;
        return shipped;
    }
    // The candidates of these characters, in the order the loader builds them (sorted characters, table order).
    std::vector<WorkHandwritingRecognitionPatternData> Candidates(std::vector<std::string> characters) const { return set.Candidates(std::move(characters)); }
    const ReferenceStrokeData& Strokes(const std::string& character) const { return strokes.at(character); }
};

// The drawing moved by up to `amount` on each axis per sample, the same way on every run.
std::vector<StrokePoint> Jittered(std::vector<StrokePoint> drawing, double amount, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> offset(-amount, amount);
    for (StrokePoint& p : drawing) p.point = CGPoint(std::clamp(p.point.x + offset(random), 0.0, 1.0), std::clamp(p.point.y + offset(random), 0.0, 1.0));
    return drawing;
}

TEST(ShippedHandwritingPatterns, AreWhatTheStrokeDataMakesInTableOrder) {
    const Shipped& shipped = Shipped::Get();
    size_t next = 0;
    for (const auto& [character, data] : shipped.strokes) {
        (void)character;
        for (const HandwritingPatternMaker::Pattern& made : HandwritingPatternMaker::MakePatterns(data)) {
            const auto it = std::find_if(shipped.rows.begin(), shipped.rows.end(), [&](const auto& row) { return row.JsonFileName() == made.jsonFileName; });
            ASSERT_NE(it, shipped.rows.end()) << made.jsonFileName << " is not in the table: run handwriting_pattern_build";
            const size_t index = static_cast<size_t>(it - shipped.rows.begin());
            EXPECT_EQ(index, next) << made.jsonFileName;
            const auto& pattern = shipped.patterns[index];
            EXPECT_EQ(it->Character(), made.character);
            EXPECT_EQ(it->Result(), made.result);
            EXPECT_EQ(pattern.JsonFeaturePoints().ToJson(), made.featurePoints.ToJson()) << made.jsonFileName << " is stale: run handwriting_pattern_build";
            ++next;
        }
    }
    EXPECT_EQ(next, shipped.rows.size()) << "the table names patterns the stroke data no longer makes";
    // Every character's right writing comes first among its rows, so it wins a tie.
    std::map<std::string, std::string> firstResult;
    for (const auto& row : shipped.rows) firstResult.emplace(row.Character(), row.Result());
    for (const auto& [character, result] : firstResult) EXPECT_EQ(result, "SUCCESS") << character;
}

// Kana of both scripts, digits and kanji of several sizes.
const char* const kSample[] = {"あ", "か", "さ", "ぬ", "を", "ア", "キ", "ヲ", "1", "3", "7", "8", "木", "学", "右", "糸"};

TEST(ShippedHandwritingPatterns, AReferenceWritingWithJitterIsRight) {
    const Shipped& shipped = Shipped::Get();
    for (const char* character : kSample) {
        const auto candidates = shipped.Candidates({character});
        const std::vector<StrokePoint> exact = shipped.Strokes(character).ToDrawing();
        const auto result = HandwritingRecognitionMatching::Play(character, exact, candidates);
        EXPECT_EQ(result.ResultType(), R::SUCCESS) << character;
        EXPECT_EQ(result.Character(), std::optional<std::string>(character));
        for (unsigned seed = 1; seed <= 3; ++seed)
            EXPECT_EQ(HandwritingRecognitionMatching::Play(character, Jittered(exact, 0.01, seed), candidates).ResultType(), R::SUCCESS)
                << character << " seed " << seed;
    }
}

TEST(ShippedHandwritingPatterns, ReversedStrokeOrderAndMirrorImagesGetTheirVerdicts) {
    const Shipped& shipped = Shipped::Get();
    int orders = 0, mirrors = 0;
    for (const char* character : kSample) {
        const auto candidates = shipped.Candidates({character});
        auto has = [&](const char* result) {
            return std::any_of(candidates.begin(), candidates.end(), [&](const auto& c) { return c.Master().Result() == result; });
        };
        const ReferenceStrokeData& data = shipped.Strokes(character);
        if (has("ERROR_ORDER")) {
            ++orders;
            EXPECT_EQ(HandwritingRecognitionMatching::Play(character, Jittered(HandwritingPatternMaker::ReversedOrder(data), 0.01, 7), candidates).ResultType(),
                      R::ERROR_ORDER)
                << character;
        }
        if (has("ERROR_MIRROR")) {
            ++mirrors;
            EXPECT_EQ(HandwritingRecognitionMatching::Play(character, Jittered(HandwritingPatternMaker::Mirrored(data), 0.01, 7), candidates).ResultType(),
                      R::ERROR_MIRROR)
                << character;
        }
    }
    EXPECT_GE(orders, 10) << "most of the sample has more than one stroke";
    EXPECT_GE(mirrors, 12);
}

TEST(ShippedHandwritingPatterns, AnotherCharactersStrokesAreAMismatch) {
    const Shipped& shipped = Shipped::Get();
    struct Case {
        const char* asked;
        const char* drawn;
    };
    // Callers pass the rivals the asked character must be told apart from: the drawn one is the closest and is named.
    for (const Case& c : {Case{"あ", "お"}, Case{"7", "1"}, Case{"木", "本"}, Case{"ア", "マ"}, Case{"さ", "ち"}, Case{"ぬ", "め"}}) {
        const auto result = HandwritingRecognitionMatching::Play(c.asked, shipped.Strokes(c.drawn).ToDrawing(), shipped.Candidates({c.asked, c.drawn}));
        EXPECT_EQ(result.ResultType(), R::ERROR_MATCHING) << c.drawn << " for " << c.asked;
        EXPECT_EQ(result.Character(), std::optional<std::string>(c.drawn));
        // The rivals do not get in the way of the right writing.
        EXPECT_EQ(HandwritingRecognitionMatching::Play(c.asked, shipped.Strokes(c.asked).ToDrawing(), shipped.Candidates({c.asked, c.drawn})).ResultType(),
                  R::SUCCESS)
            << c.asked;
    }
    // Without rivals only the threshold rejects: a drawing far from every pattern of the asked character.
    for (const Case& c : {Case{"学", "一"}, Case{"一", "学"}}) {
        const auto result = HandwritingRecognitionMatching::Play(c.asked, shipped.Strokes(c.drawn).ToDrawing(), shipped.Candidates({c.asked}));
        EXPECT_EQ(result.ResultType(), R::ERROR_MATCHING) << c.drawn << " for " << c.asked;
        EXPECT_EQ(result.Character(), std::optional<std::string>(c.asked));
    }
}

}  // namespace
