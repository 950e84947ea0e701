// The recogniser: one judgement against the asked character's competitors, and its accuracy on the
// generated set (right writings, wrong orders, strokes drawn backwards, mirror images) through the
// command's core.
#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <benchmark/benchmark.h>
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Base/Scripts/MyProject.MojiDevTool/Tool/RecognizeCommand.h"

namespace {

using namespace MyProject;
using namespace MyProject::MojiDevTool;

// The set is read on the first call and kept for the rest of the process, so later calls cost no
// file access.
const RecognizeCommand::PatternSet& Set() {
    static const RecognizeCommand::PatternSet set = RecognizeCommand::PatternSet::Read(MYPROJECT_RESOURCES_DIR);
    return set;
}

// Lines stay in file order, which the accuracy run needs to pair answers with inputs. A file that
// can't be opened gives an empty list, not an error.
const std::vector<std::string>& JitteredLines() {
    static const std::vector<std::string> lines = [] {
        std::ifstream in(MYPROJECT_JITTERED_SET);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }();
    return lines;
}

// The jittered right writings of one character as drawings.
std::vector<std::vector<StrokePoint>> RightWritings(const std::string& character) {
    std::vector<std::vector<StrokePoint>> out;
    for (const std::string& line : JitteredLines()) {
        // Being const, the object gains no key from operator[], so each line must already hold
        // "char" and "expect", and the chosen ones "strokes".
        const nlohmann::json json = nlohmann::json::parse(line);
        if (json["char"] != character || json["expect"] != "SUCCESS") continue;
        std::vector<StrokePoint>& drawing = out.emplace_back();
        // Frames run on across strokes: strokes of 3 and 2 points get frames 0, 1, 2 and then 3,
        // 4.
        int32_t frame = 0;
        for (size_t s = 0; s < json["strokes"].size(); ++s)
            for (const auto& p : json["strokes"][s]) drawing.emplace_back(static_cast<int32_t>(s), frame++, CGPoint(p[0].get<double>(), p[1].get<double>()));
    }
    return out;
}

// 0: あ among the 46 plain hiragana; 1: 木 among the kanji of the table; 2: 7 among the digits.
void BM_RecognizeOneCharacter(benchmark::State& state) {
    const char* characters[] = {"あ", "木", "7"};
    const std::string character = characters[state.range(0)];
    // Candidates and drawings are prepared before the loop, so the time covers the judgement
    // alone.
    const auto candidates = Set().Candidates(RecognizeCommand::Competitors(character, Set()));
    const auto drawings = RightWritings(character);
    // This also keeps the modulo in the loop from dividing by zero.
    if (drawings.empty()) {
        state.SkipWithError("no jittered writings: build the target handwriting_jittered_set");
        return;
    }
    // Cycles through the drawings, so the time averages over different writings: with 3 of them
    // the order is 0, 1, 2, 0.
    size_t next = 0;
    for (auto _ : state) {
        auto result = HandwritingRecognition::HandwritingRecognitionMatching::Play(character, drawings[next++ % drawings.size()], candidates);
        benchmark::DoNotOptimize(result);
    }
    state.counters["candidates"] = static_cast<double>(candidates.size());
    state.SetLabel(character);
}
BENCHMARK(BM_RecognizeOneCharacter)->DenseRange(0, 2)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// Shares in per cent of each kind of writing given its meant verdict (right writings: SUCCESS), the
// small kana counted apart as well, and the right writings given ERROR_ORDER (a count; none is the aim).
void BM_AccuracyOnJitteredSet(benchmark::State& state) {
    const std::set<std::string> small = {"ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ゕ", "ゖ",
                                         "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ"};
    std::stringstream in;
    for (const std::string& line : JitteredLines()) in << line << '\n';
    struct Share {
        int hit = 0;
        int all = 0;
        // An empty group gives 0 instead of dividing by zero; 45 hits of 50 give 90.
        double Percent() const { return all ? 100.0 * hit / all : 0.0; }
    };
    std::map<std::string, Share> shares;
    int rightAsOrder = 0;
    for (auto _ : state) {
        std::stringstream out;
        // A stream that has failed at its end ignores seekg, so the flags are cleared before
        // rewinding.
        in.clear();
        in.seekg(0);
        const size_t errors = RecognizeCommand::Run(in, out, Set());
        if (errors) state.SkipWithError("the jittered set has bad lines");
        std::string answer;
        for (const std::string& line : JitteredLines()) {
            // Answers are matched by position: the command must write one line for each input
            // line, in the same order.
            std::getline(out, answer);
            const nlohmann::json input = nlohmann::json::parse(line);
            const nlohmann::json output = nlohmann::json::parse(answer);
            const std::string expect = input["expect"];
            // A line not meant as SUCCESS is grouped by its "kind", or by its expected verdict
            // when it has none.
            const std::string kind = expect == "SUCCESS" ? "right" : input.value("kind", expect);
            const bool hit = output["verdict"] == expect;
            if (expect == "SUCCESS" && output["verdict"] == "ERROR_ORDER") ++rightAsOrder;
            // A right ゃ counts in both "right" and "right_small", a right あ in "right" only.
            for (const std::string& group : {kind, kind + "_small"}) {
                if (group.ends_with("_small") && !small.count(input["char"].get<std::string>())) continue;
                shares[group].all += 1;
                shares[group].hit += hit ? 1 : 0;
            }
        }
    }
    for (const auto& [group, share] : shares) state.counters[group] = share.Percent();
    state.counters["right_as_order"] = rightAsOrder;
    state.counters["lines"] = static_cast<double>(JitteredLines().size());
}
// One iteration keeps right_as_order a count over the set once; further iterations would add to
// it, while the percentages divide by their own totals.
BENCHMARK(BM_AccuracyOnJitteredSet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
