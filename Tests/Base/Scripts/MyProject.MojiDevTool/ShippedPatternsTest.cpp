// The shipped reference patterns against the stroke data they were made from, and the recogniser's
// verdicts on drawings made from those strokes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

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
            // Every stroke drawn from its end; and, with two strokes or more, the whole order reversed.
            std::vector<StrokePoint> backwards = data.ToDrawing();
            for (size_t begin = 0; begin < backwards.size();) {
                size_t end = begin;
                while (end < backwards.size() && backwards[end].touchIndex == backwards[begin].touchIndex) ++end;
                std::reverse(backwards.begin() + static_cast<std::ptrdiff_t>(begin), backwards.begin() + static_cast<std::ptrdiff_t>(end));
                begin = end;
            }
            EXPECT_EQ(HandwritingRecognitionMatching::Play(character, Jittered(backwards, 0.01, 7), candidates).ResultType(), R::ERROR_ORDER)
                << character << " backwards";
            if (data.strokes.size() >= 2) {
                EXPECT_EQ(HandwritingRecognitionMatching::Play(character, Jittered(HandwritingPatternMaker::ReversedOrder(data), 0.01, 7), candidates).ResultType(),
                          R::ERROR_ORDER)
                    << character;
            }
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

// A writing as a child draws it: strokes through the given corners, each corner to corner in even steps.
struct Writing {
    std::vector<StrokePoint> points;
    Writing& Stroke(std::initializer_list<CGPoint> corners) {
        const int32_t stroke = points.empty() ? 0 : points.back().touchIndex + 1;
        for (auto a = corners.begin(), b = a + 1; b != corners.end(); ++a, ++b)
            for (int k = a == corners.begin() ? 0 : 1; k <= 10; ++k)
                points.emplace_back(stroke, static_cast<int32_t>(points.size()), *a + (*b - *a) * (k / 10.0));
        return *this;
    }
    // An oval, anticlockwise from the right.
    Writing& Loop(CGPoint centre, double rx, double ry) {
        const int32_t stroke = points.empty() ? 0 : points.back().touchIndex + 1;
        for (int k = 0; k <= 40; ++k) {
            const double a = 2 * M_PI * k / 40;
            points.emplace_back(stroke, static_cast<int32_t>(points.size()), CGPoint(centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)));
        }
        return *this;
    }
    Writing Mirrored() const {
        Writing m = *this;
        for (StrokePoint& p : m.points) p.point.x = 1.0 - p.point.x;
        return m;
    }
};

// The forms children are taught pass, however the strokes were made; their mirror images do not. The
// candidates are those the works pass: the digit and every other digit.
TEST(ShippedHandwritingPatterns, TheTaughtFormsPassAndTheirMirrorsDoNot) {
    const Shipped& shipped = Shipped::Get();
    const Writing four = Writing().Stroke({{0.55, 0.9}, {0.2, 0.35}, {0.8, 0.35}}).Stroke({{0.62, 0.6}, {0.62, 0.1}});
    const Writing closedFour = Writing().Stroke({{0.6, 0.9}, {0.2, 0.35}, {0.8, 0.35}}).Stroke({{0.6, 0.9}, {0.6, 0.1}});
    const Writing hookedSeven = Writing().Stroke({{0.22, 0.88}, {0.22, 0.7}}).Stroke({{0.22, 0.88}, {0.75, 0.88}, {0.45, 0.1}});
    const Writing seven = Writing().Stroke({{0.22, 0.88}, {0.75, 0.88}, {0.45, 0.1}});
    const Writing nine = Writing().Loop({0.5, 0.68}, 0.2, 0.18).Stroke({{0.7, 0.68}, {0.7, 0.1}});
    const Writing curvedNine = Writing().Loop({0.5, 0.68}, 0.2, 0.18).Stroke({{0.7, 0.68}, {0.68, 0.3}, {0.55, 0.12}, {0.38, 0.14}});
    auto drawnFrom = [&](const char* character) { return Writing{shipped.Strokes(character).ToDrawing()}; };
    struct Case {
        const char* name;
        const char* asked;
        Writing writing;
        R verdict;
    };
    const Case cases[] = {
        {"1 straight", "1", Writing().Stroke({{0.5, 0.9}, {0.5, 0.1}}), R::SUCCESS},
        {"1 straight, left of the box", "1", Writing().Stroke({{0.3, 0.9}, {0.3, 0.1}}), R::SUCCESS},
        {"1 straight, right of the box", "1", Writing().Stroke({{0.7, 0.9}, {0.7, 0.1}}), R::SUCCESS},
        {"1 leaning left", "1", Writing().Stroke({{0.58, 0.9}, {0.42, 0.1}}), R::SUCCESS},
        {"1 leaning right", "1", Writing().Stroke({{0.42, 0.9}, {0.58, 0.1}}), R::SUCCESS},
        {"1 with its flag", "1", Writing().Stroke({{0.35, 0.72}, {0.55, 0.9}, {0.55, 0.1}}), R::SUCCESS},
        {"4 open", "4", four, R::SUCCESS},
        {"4 closed", "4", closedFour, R::SUCCESS},
        {"7 with its hook", "7", hookedSeven, R::SUCCESS},
        {"7 without its hook", "7", seven, R::SUCCESS},
        {"9 straight", "9", nine, R::SUCCESS},
        {"9 curved", "9", curvedNine, R::SUCCESS},
        {"1 with its flag mirrored", "1", Writing().Stroke({{0.65, 0.72}, {0.45, 0.9}, {0.45, 0.1}}), R::ERROR_MIRROR},
        {"4 open mirrored", "4", four.Mirrored(), R::ERROR_MIRROR},
        {"4 closed mirrored", "4", closedFour.Mirrored(), R::ERROR_MIRROR},
        {"7 with its hook mirrored", "7", hookedSeven.Mirrored(), R::ERROR_MIRROR},
        {"7 without its hook mirrored", "7", seven.Mirrored(), R::ERROR_MIRROR},
        {"9 straight mirrored", "9", nine.Mirrored(), R::ERROR_MIRROR},
        {"9 curved mirrored", "9", curvedNine.Mirrored(), R::ERROR_MIRROR},
        {"さ mirrored", "さ", drawnFrom("さ").Mirrored(), R::ERROR_MIRROR},
        {"あ mirrored", "あ", drawnFrom("あ").Mirrored(), R::ERROR_MIRROR},
    };
    for (const Case& c : cases) {
        const auto candidates = shipped.Candidates(RecognizeCommand::Competitors(c.asked, shipped.set));
        const auto result = HandwritingRecognitionMatching::Play(c.asked, c.writing.points, candidates);
        EXPECT_STREQ(HandwritingRecognitionMatching::ResultName(result.ResultType()), HandwritingRecognitionMatching::ResultName(c.verdict)) << c.name;
        EXPECT_EQ(result.Character(), std::optional<std::string>(c.asked)) << c.name;
    }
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

namespace {

// The fixed sample of generated writings (scripts/handwriting-patterns/convert-strokes.py --jittered,
// one of each kind for 32 characters, its own seed): each kind given its verdict as often as the
// recogniser must manage on the whole set, and no right writing ever taken for a wrong order.
TEST(ShippedHandwritingPatterns, TheGeneratedSampleGetsItsVerdicts) {
    std::ifstream in(RepoDir() / "Tests" / "Fixtures" / "Handwriting" / "writings.jsonl");
    std::stringstream lines, answers;
    lines << in.rdbuf();
    ASSERT_EQ(RecognizeCommand::Run(lines, answers, Shipped::Get().set), 0u);
    const std::map<std::string, double> least = {{"clean", 99}, {"jittered", 99}, {"order", 90}, {"backwards", 90}, {"mirrored", 97}};
    std::map<std::string, std::pair<int, int>> shares;
    lines.clear();
    lines.seekg(0);
    std::string line, answer;
    while (std::getline(lines, line) && std::getline(answers, answer)) {
        const nlohmann::json writing = nlohmann::json::parse(line), verdict = nlohmann::json::parse(answer);
        auto& [hit, all] = shares[writing["kind"]];
        ++all;
        hit += verdict["verdict"] == writing["expect"] ? 1 : 0;
        if (writing["expect"] == "SUCCESS") {
            EXPECT_NE(verdict["verdict"], "ERROR_ORDER") << line.substr(0, 60);
        }
    }
    ASSERT_EQ(shares.size(), least.size());
    for (const auto& [kind, share] : shares) {
        EXPECT_GE(share.second, 20) << kind;
        EXPECT_GE(100.0 * share.first / share.second, least.at(kind)) << kind << ": " << share.first << " of " << share.second;
    }
}

// The candidates are matched from the lowest bound up, and the search stops early; the verdict must be
// the one matching every candidate gives (the listing matches them all).
TEST(ShippedHandwritingPatterns, TheEarlyStopGivesTheVerdictOfMatchingEveryCandidate) {
    std::ifstream in(RepoDir() / "Tests" / "Fixtures" / "Handwriting" / "writings.jsonl");
    std::string line;
    int compared = 0;
    while (std::getline(in, line)) {
        const nlohmann::json writing = nlohmann::json::parse(line);
        const std::string character = writing["char"];
        std::vector<StrokePoint> drawing;
        int32_t frame = 0;
        for (size_t s = 0; s < writing["strokes"].size(); ++s)
            for (const auto& p : writing["strokes"][s]) drawing.emplace_back(static_cast<int32_t>(s), frame++, CGPoint(p[0].get<double>(), p[1].get<double>()));
        const auto candidates = Shipped::Get().Candidates(RecognizeCommand::Competitors(character, Shipped::Get().set));
        HandwritingRecognitionMatching::ResultData listing;
        const auto all = HandwritingRecognitionMatching::Play(character, drawing, candidates, listing);
        const auto early = HandwritingRecognitionMatching::Play(character, drawing, candidates);
        EXPECT_EQ(early.ResultType(), all.ResultType()) << line.substr(0, 60);
        EXPECT_EQ(early.Character(), all.Character()) << line.substr(0, 60);
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

// The cut-out shape of a writing, scaled about a point of its box.
std::vector<StrokePoint> Scaled(std::vector<StrokePoint> drawing, double scale, CGPoint about) {
    for (StrokePoint& p : drawing) p.point = CGPoint(about.x + (p.point.x - about.x) * scale, about.y + (p.point.y - about.y) * scale);
    return drawing;
}

// A small kana and its full-size twin are one shape: the size and height in the box decide, and only
// between the two of them.
TEST(ShippedHandwritingPatterns, ASmallKanaIsToldFromItsTwinBySizeAndPlace) {
    const Shipped& shipped = Shipped::Get();
    struct Case {
        const char* asked;
        const char* twin;
        const char* drawn;  // whose strokes, as they are or grown or shrunk
        double scale;
        CGPoint about;
        R verdict;
        const char* named;
    };
    const Case cases[] = {
        {"ゃ", "や", "ゃ", 1.0, {0.5, 0.5}, R::SUCCESS, "ゃ"},
        {"ゃ", "や", "や", 1.0, {0.5, 0.5}, R::ERROR_MATCHING, "や"},
        {"や", "ゃ", "ゃ", 1.0, {0.5, 0.5}, R::ERROR_MATCHING, "ゃ"},
        {"ゃ", "や", "ゃ", 1.3, {0.5, 0.25}, R::ERROR_MATCHING, "や"},  // written large and high: the full-size one
        {"ッ", "ツ", "ツ", 0.75, {0.5, 0.15}, R::SUCCESS, "ッ"},         // the full-size shape written small and low
        {"ョ", "ヨ", "ョ", 1.0, {0.5, 0.5}, R::SUCCESS, "ョ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asked) + " drawn as " + c.drawn);
        const auto candidates = shipped.Candidates({c.asked, c.twin});
        const auto result = HandwritingRecognitionMatching::Play(c.asked, Scaled(shipped.Strokes(c.drawn).ToDrawing(), c.scale, c.about), candidates);
        EXPECT_EQ(result.ResultType(), c.verdict);
        EXPECT_EQ(result.Character(), std::optional<std::string>(c.named));
    }
    // Any other character does not care where in the box it was written.
    const auto candidates = shipped.Candidates({"あ", "お"});
    EXPECT_EQ(HandwritingRecognitionMatching::Play("あ", Scaled(shipped.Strokes("あ").ToDrawing(), 0.5, {0.1, 0.1}), candidates).ResultType(), R::SUCCESS);
}

TEST(ShippedHandwritingPatterns, TheMakerWritesTheWrongOrdersChildrenWrite) {
    const Shipped& shipped = Shipped::Get();
    auto names = [&](const char* character) {
        std::vector<std::string> out;
        for (const auto& p : HandwritingPatternMaker::MakePatterns(shipped.Strokes(character))) out.push_back(p.jsonFileName.substr(6));
        return out;
    };
    auto has = [](const std::vector<std::string>& list, const std::string& name) { return std::find(list.begin(), list.end(), name) != list.end(); };
    const auto sa = names("さ");
    EXPECT_EQ(sa.front(), "success");
    EXPECT_TRUE(has(sa, "error_order_swap1")) << "the cross of さ's two bars swapped";
    EXPECT_TRUE(has(sa, "error_order_backwards"));
    EXPECT_TRUE(has(sa, "error_mirror"));
    EXPECT_TRUE(has(sa, "error_order_close")) << "the last stroke drawn before the one it follows";
    // Where a wrong order is too near the right writing to be stored (口 closed before its right
    // side is done), the drawing's own order finds it.
    ReferenceStrokeData early = shipped.Strokes("口");
    std::swap(early.strokes[1], early.strokes[2]);
    EXPECT_FALSE(has(names("口"), "error_order_close"));
    EXPECT_EQ(HandwritingRecognitionMatching::Play("口", early.ToDrawing(), shipped.Candidates({"口"})).ResultType(), R::ERROR_ORDER);
    EXPECT_TRUE(has(names("し"), "error_order_backwards")) << "one stroke drawn from its end";
    for (const char* symmetric : {"三", "ハ", "0", "木"}) EXPECT_FALSE(has(names(symmetric), "error_mirror")) << symmetric << ": its mirror is a wrong order";
    // The 1 is taught without its flag too: a second right writing, the stroke from its top. No other
    // stroke of the data starts with a flag (the 7's bar turns into its stroke less sharply).
    EXPECT_TRUE(has(names("1"), "success_noflag"));
    for (const auto& [character, data] : shipped.strokes) {
        const auto made = HandwritingPatternMaker::MakePatterns(data);
        EXPECT_EQ(std::any_of(made.begin(), made.end(), [](const auto& p) { return p.jsonFileName.ends_with("_noflag"); }), character == "1") << character;
    }
    // The box the writing sat in is kept for the small kana check.
    const auto made = HandwritingPatternMaker::MakePatterns(shipped.Strokes("ゃ"));
    ASSERT_TRUE(made.front().featurePoints.box);
    const auto& box = *made.front().featurePoints.box;
    EXPECT_LT(box[3] - box[1], 0.62) << "a small kana is written small";
}

}  // namespace

namespace {

// Writings as children make them, judged against the competitors the works pass (RecognizeCommand).
HandwritingRecognition::HandwritingRecognitionResultData Judged(const std::string& asked, const std::vector<StrokePoint>& drawing) {
    const Shipped& shipped = Shipped::Get();
    return HandwritingRecognitionMatching::Play(asked, drawing, shipped.Candidates(RecognizeCommand::Competitors(asked, shipped.set)));
}

std::string Verdict(const HandwritingRecognition::HandwritingRecognitionResultData& result) {
    return std::string(HandwritingRecognitionMatching::ResultName(result.ResultType())) + " " + result.Character().value_or("(none)");
}

// One straight stroke from the top of the box to its bottom in `points` samples, its top `degrees`
// to the right of upright (to the left when negative).
std::vector<StrokePoint> StraightStroke(double degrees, int points) {
    const double lean = 0.4 * std::tan(degrees * M_PI / 180.0);
    std::vector<StrokePoint> drawing;
    for (int k = 0; k < points; ++k) {
        const double t = static_cast<double>(k) / (points - 1);
        drawing.emplace_back(0, k, CGPoint(0.5 + lean - 2 * lean * t, 0.9 - 0.8 * t));
    }
    return drawing;
}

// The writing slanted: its top `degrees` to the right, about the middle of the box.
std::vector<StrokePoint> Leaning(std::vector<StrokePoint> drawing, double degrees) {
    for (StrokePoint& p : drawing) p.point.x += (p.point.y - 0.5) * std::tan(degrees * M_PI / 180.0);
    return drawing;
}

TEST(ChildWrittenForms, AStraightStrokeLeaningUpTo20DegreesEitherWayIsA1HoweverFewItsPoints) {
    for (int degrees = -20; degrees <= 20; degrees += 5) {
        for (int points : {2, 3, 20}) {
            SCOPED_TRACE(std::to_string(degrees) + " degrees, " + std::to_string(points) + " points");
            const std::vector<StrokePoint> one = StraightStroke(degrees, points);
            EXPECT_EQ(Verdict(Judged("1", one)), "SUCCESS 1");
            // However it leans, it stays a 1 beside the digits it could be taken for.
            for (const char* other : {"4", "7"}) EXPECT_EQ(Verdict(Judged(other, one)), "ERROR_MATCHING 1") << "asked " << other;
        }
    }
}

// Every form of a digit children are taught, upright and leaning a little either way: its own digit,
// and never the digit a lean could make of it.
TEST(ChildWrittenForms, TheTaughtDigitFormsLeaningEitherWayStayTheirDigits) {
    auto stroke = [](std::initializer_list<CGPoint> corners) { return Writing().Stroke(corners); };
    const Writing flaggedOne = stroke({{0.35, 0.72}, {0.55, 0.9}, {0.55, 0.1}});
    const Writing openFour = stroke({{0.55, 0.9}, {0.2, 0.35}, {0.8, 0.35}}).Stroke({{0.62, 0.6}, {0.62, 0.1}});
    const Writing closedFour = stroke({{0.6, 0.9}, {0.2, 0.35}, {0.8, 0.35}}).Stroke({{0.6, 0.9}, {0.6, 0.1}});
    const Writing barredSeven = stroke({{0.22, 0.88}, {0.22, 0.7}}).Stroke({{0.22, 0.88}, {0.75, 0.88}, {0.45, 0.1}});
    const Writing seven = stroke({{0.22, 0.88}, {0.75, 0.88}, {0.45, 0.1}});
    const Writing straightNine = Writing().Loop({0.5, 0.68}, 0.2, 0.18).Stroke({{0.7, 0.68}, {0.7, 0.1}});
    const Writing curvedNine = Writing().Loop({0.5, 0.68}, 0.2, 0.18).Stroke({{0.7, 0.68}, {0.68, 0.3}, {0.55, 0.12}, {0.38, 0.14}});
    struct Case {
        const char* name;
        const char* digit;
        const Writing& writing;
        const char* rival;  // the digit a lean could turn it into
    };
    const Case cases[] = {
        {"1 with its flag", "1", flaggedOne, "7"}, {"4 open", "4", openFour, "9"},         {"4 closed", "4", closedFour, "9"},
        {"7 with its bar", "7", barredSeven, "1"}, {"7 without its bar", "7", seven, "1"}, {"9 with a straight tail", "9", straightNine, "4"},
        {"9 with a curved tail", "9", curvedNine, "4"},
    };
    for (const Case& c : cases) {
        for (double degrees : {-10.0, 0.0, 10.0}) {
            SCOPED_TRACE(std::string(c.name) + " leaning " + std::to_string(static_cast<int>(degrees)));
            const std::vector<StrokePoint> drawing = Leaning(c.writing.points, degrees);
            EXPECT_EQ(Verdict(Judged(c.digit, drawing)), std::string("SUCCESS ") + c.digit);
            EXPECT_EQ(Verdict(Judged(c.rival, drawing)), std::string("ERROR_MATCHING ") + c.digit);
        }
    }
}

// Each kana with a small form, written from its full-size strokes: at half size in the lower half of
// the box it is the small kana, at 70 % of the size in the middle of the box still the full-size one.
TEST(ChildWrittenForms, AKanaWrittenHalfSizeLowIsItsSmallFormAndSeventyPercentCentredIsItself) {
    const Shipped& shipped = Shipped::Get();
    const char* const pairs[][2] = {{"あ", "ぁ"}, {"い", "ぃ"}, {"う", "ぅ"}, {"え", "ぇ"}, {"お", "ぉ"}, {"つ", "っ"}, {"や", "ゃ"}, {"ゆ", "ゅ"},
                                    {"よ", "ょ"}, {"わ", "ゎ"}, {"か", "ゕ"}, {"け", "ゖ"}, {"ア", "ァ"}, {"イ", "ィ"}, {"ウ", "ゥ"}, {"エ", "ェ"},
                                    {"オ", "ォ"}, {"ツ", "ッ"}, {"ヤ", "ャ"}, {"ユ", "ュ"}, {"ヨ", "ョ"}, {"ワ", "ヮ"}, {"カ", "ヵ"}, {"ケ", "ヶ"}};
    for (const auto& [full, small] : pairs) {
        SCOPED_TRACE(std::string(full) + " / " + small);
        const std::vector<StrokePoint> written = shipped.Strokes(full).ToDrawing();
        const auto box = HandwritingRecognitionMatching::BoxOf(written);
        const std::vector<StrokePoint> halfLow = Scaled(written, 0.5, {(box[0] + box[2]) / 2, 0.0});
        const std::vector<StrokePoint> seventyCentred = Scaled(written, 0.7, {0.5, 0.5});
        EXPECT_LT(HandwritingRecognitionMatching::BoxOf(halfLow)[3], 0.5) << "the half-size writing lies in the lower half";
        EXPECT_EQ(Verdict(Judged(full, halfLow)), std::string("ERROR_MATCHING ") + small);
        EXPECT_EQ(Verdict(Judged(small, halfLow)), std::string("SUCCESS ") + small);
        EXPECT_EQ(Verdict(Judged(full, seventyCentred)), std::string("SUCCESS ") + full);
        // Full size is refused for the small one, and each is the other's twin.
        EXPECT_EQ(Verdict(Judged(small, written)), std::string("ERROR_MATCHING ") + full);
        const std::string* twin = HandwritingRecognitionMatching::TwinOf(full, shipped.patterns);
        const std::string* back = HandwritingRecognitionMatching::TwinOf(small, shipped.patterns);
        ASSERT_TRUE(twin && back);
        EXPECT_EQ(*twin, small);
        EXPECT_EQ(*back, full);
    }
    // One shape at one size and height is no small form: a katakana and a kanji written alike, and
    // the kana of the other script.
    for (const char* alone : {"ロ", "口", "ニ", "二", "へ", "ヘ", "力", "一", "ー", "ん", "1", "0"})
        EXPECT_EQ(HandwritingRecognitionMatching::TwinOf(alone, shipped.patterns), nullptr) << alone;
}

// Look-alikes that differ in a stroke or in size, each drawn for the other, tidy and with a child's
// wobble: never accepted for each other, while each is its own; and no mirror image is accepted.
TEST(ChildWrittenForms, LookAlikesAreNeverTakenForEachOtherAndMirrorsNeverAccepted) {
    const Shipped& shipped = Shipped::Get();
    const char* const pairs[][2] = {{"ぬ", "め"}, {"わ", "ね"}, {"わ", "れ"}, {"ね", "れ"}, {"シ", "ツ"}, {"ソ", "ン"},
                                    {"は", "ほ"}, {"る", "ろ"}, {"つ", "っ"}, {"や", "ゃ"}, {"ヨ", "ョ"}, {"ツ", "ッ"}};
    for (const auto& pair : pairs) {
        for (int way = 0; way < 2; ++way) {
            const std::string asked = pair[way], drawn = pair[1 - way];
            SCOPED_TRACE(drawn + " written for " + asked);
            const std::vector<StrokePoint> exact = shipped.Strokes(drawn).ToDrawing();
            for (unsigned seed = 0; seed <= 3; ++seed) {
                const std::vector<StrokePoint> drawing = seed == 0 ? exact : Jittered(exact, 0.01, seed);
                EXPECT_EQ(Verdict(Judged(asked, drawing)), "ERROR_MATCHING " + drawn) << "seed " << seed;
                EXPECT_EQ(Verdict(Judged(drawn, drawing)), "SUCCESS " + drawn) << "seed " << seed;
            }
            EXPECT_NE(Judged(drawn, HandwritingPatternMaker::Mirrored(shipped.Strokes(drawn))).ResultType(), R::SUCCESS) << "mirrored";
        }
    }
    // ロ and 口 are one shape, each judged among its own script as it always was.
    EXPECT_EQ(Verdict(Judged("ロ", shipped.Strokes("口").ToDrawing())), "SUCCESS ロ");
    EXPECT_EQ(Verdict(Judged("口", shipped.Strokes("ロ").ToDrawing())), "SUCCESS 口");
}

}  // namespace
