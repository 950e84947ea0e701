/*
 * Answers handwriting drawings given as JSON lines with one JSON verdict each. A pattern set is
 * read once from the resource files and then only read from. For each line the drawing is checked
 * and flattened into points, the characters it could be confused with are chosen, and their
 * patterns go to the matching along with the drawing. A line that breaks a rule raises a BadLine,
 * which becomes an error answer, so the lines after it are still handled.
 */
#include "Base/Scripts/MyProject.MojiDevTool/Tool/RecognizeCommand.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>

#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/Gzip.h"

namespace MyProject::MojiDevTool::RecognizeCommand {

namespace {

namespace fs = std::filesystem;
using DrawNumber::WorkHandwritingRecognitionPatternData;
using HandwritingRecognition::HandwritingRecognitionMatching;

const char* kTableName = "work_handwriting_recognition_pattern";

// Binary mode keeps the bytes as they are on every platform.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Platform::InvalidOperationException("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Tests for a single byte, so a full-width digit, which takes several bytes in UTF-8, does not
// count as a digit here.
bool IsDigit(const std::string& character) { return character.size() == 1 && character[0] >= '0' && character[0] <= '9'; }

bool IsKana(const std::string& character) { return KatakanaUtils::IsHiraganaOrKatakana(character); }

// Thrown for a line that is not a drawing; the message goes to the error line.
struct BadLine {
    std::string message;
};

// Checks the whole writing's size before building anything, then flattens the strokes into one
// list of points, each tagged with its stroke index. The indexes in the messages count from 0.
std::vector<StrokePoint> ReadStrokes(const nlohmann::json& strokes) {
    if (!strokes.is_array() || strokes.empty()) throw BadLine{"\"strokes\" must be a non-empty array of strokes"};
    // The matching grows with the square of the points: a writing beyond these is refused, so every
    // line is answered at once.
    if (strokes.size() > RecognizeCommand::kMaxStrokes)
        throw BadLine{"a writing has at most " + std::to_string(RecognizeCommand::kMaxStrokes) + " strokes, this one " + std::to_string(strokes.size())};
    // A stroke that is not an array counts as 0 points here and is refused by the loop below,
    // which can name its index. Exactly kMaxPoints points still pass.
    size_t total = 0;
    for (const nlohmann::json& stroke : strokes) total += stroke.is_array() ? stroke.size() : 0;
    if (total > RecognizeCommand::kMaxPoints)
        throw BadLine{"a writing has at most " + std::to_string(RecognizeCommand::kMaxPoints) + " points, this one " + std::to_string(total)};
    std::vector<StrokePoint> drawing;
    // Runs on across strokes instead of restarting: strokes of 3 and 2 points get frames 0 to 2
    // and 3 to 4.
    int32_t frame = 0;
    for (size_t s = 0; s < strokes.size(); ++s) {
        const nlohmann::json& stroke = strokes[s];
        if (!stroke.is_array() || stroke.empty()) throw BadLine{"stroke " + std::to_string(s) + " must be a non-empty array of points"};
        for (size_t k = 0; k < stroke.size(); ++k) {
            const nlohmann::json& p = stroke[k];
            const std::string where = "stroke " + std::to_string(s) + " point " + std::to_string(k);
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) throw BadLine{where + " must be [x, y]"};
            const double x = p[0].get<double>();
            const double y = p[1].get<double>();
            // The negated test also refuses NaN.
            // The canvas keeps strokes half a box beyond its paint area.
            if (!(x >= -0.5 && x <= 1.5 && y >= -0.5 && y <= 1.5)) throw BadLine{where + " lies outside -0.5..1.5"};
            drawing.emplace_back(static_cast<int32_t>(s), frame++, CGPoint(x, y));
        }
    }
    return drawing;
}

}  // namespace

// Each table row names its own gzip-compressed feature file. One file that fails to read ends the
// whole call, so a set is never returned half filled.
PatternSet PatternSet::Read(const fs::path& resources) {
    const fs::path table = resources / "Master" / (std::string(kTableName) + ".json");
    const fs::path folder = resources / "Bundles" / "handwriting_recognition" / "TextAsset" / "handwriting_recognition";
    PatternSet set;
    for (const WorkHandwritingRecognitionPatternMaster& row : WorkHandwritingRecognitionPatternMaster::ParseTable(ReadText(table), kTableName)) {
        const fs::path file = folder / (row.JsonFileName() + ".json");
        set.patterns.emplace_back(row, JsonFeaturePoints::FromJson(Platform::Gzip::DecompressFileText(file.string()), file.string()));
    }
    return set;
}

bool PatternSet::Has(const std::string& character) const {
    return std::any_of(patterns.begin(), patterns.end(), [&](const auto& p) { return p.Master().Character() == character; });
}

// Takes the list by value because it sorts it and drops repeats; without that, a character named
// twice would contribute its rows twice. For {"2", "1", "2"} the result is the rows of "1", then
// those of "2". A character without patterns adds nothing.
std::vector<WorkHandwritingRecognitionPatternData> PatternSet::Candidates(std::vector<std::string> characters) const {
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    std::vector<WorkHandwritingRecognitionPatternData> out;
    for (const std::string& c : characters)
        for (const auto& p : patterns)
            if (p.Master().Character() == c) out.push_back(p);
    return out;
}

// The asked character goes in first and add skips what is already there, so the lists below may
// contain it again: "7" gives 7, 0, 1 to 6, 8, 9.
std::vector<std::string> Competitors(const std::string& character, const PatternSet& set) {
    std::vector<std::string> out{character};
    auto add = [&](const std::string& other) {
        if (std::find(out.begin(), out.end(), other) == out.end()) out.push_back(other);
    };
    // The order of the tests matters: the last branch takes whatever is neither digit nor kana as
    // kanji, and it applies the same two tests to the patterns.
    if (IsDigit(character)) {
        for (char d = '0'; d <= '9'; ++d) add(std::string(1, d));
    } else if (IsKana(character)) {
        const bool katakana = KatakanaUtils::IsKatakana(character);
        for (const std::string& kana : katakana ? KatakanaUtils::Katakanas() : HiraganaUtils::Hiraganas()) add(kana);
        // A kana with a small form meets it, so that one written small and low is taken for it.
        if (const std::string* twin = HandwritingRecognitionMatching::TwinOf(character, set.patterns)) add(*twin);
        // A voiced kana also meets the others, so that ぶ written for ぷ is not taken for it.
        if (DakutenHandakutenUtils::IsDakutenOrHandakuten(character))
            for (const std::string& voiced : DakutenHandakutenUtils::Get(katakana))
                if (set.Has(voiced)) add(voiced);
    } else {
        // A character can have several pattern rows, for right and wrong writings; the set reduces
        // them to one entry each and gives a fixed order.
        std::set<std::string> kanji;
        for (const auto& p : set.patterns)
            if (!IsDigit(p.Master().Character()) && !IsKana(p.Master().Character())) kanji.insert(p.Master().Character());
        for (const std::string& other : kanji) add(other);
    }
    return out;
}

namespace {

nlohmann::ordered_json Recognize(const std::string& line, size_t lineNumber, const PatternSet& set) {
    // Ordered: a reader sees the line, then the asked character, then the verdict.
    nlohmann::ordered_json out{{"line", lineNumber}};
    try {
        // With exceptions turned off, a parse failure comes back as a discarded value, which is
        // turned into a BadLine like the other faults.
        const nlohmann::json input = nlohmann::json::parse(line, nullptr, false);
        if (input.is_discarded()) throw BadLine{"not JSON"};
        if (!input.is_object()) throw BadLine{"not a JSON object"};
        // contains has to come first: operator[] on a const JSON object requires the key to exist.
        if (!input.contains("char") || !input["char"].is_string()) throw BadLine{"\"char\" must be a text"};
        if (!input.contains("strokes")) throw BadLine{"\"strokes\" is missing"};
        const std::string character = input["char"].get<std::string>();
        if (!set.Has(character)) throw BadLine{"no reference patterns for \"" + character + "\""};
        const std::vector<StrokePoint> drawing = ReadStrokes(input["strokes"]);

        const std::vector<WorkHandwritingRecognitionPatternData> candidates = set.Candidates(Competitors(character, set));
        // Filled in by Play; the verdict and the score are taken from here, the best character
        // from the return value.
        HandwritingRecognitionMatching::ResultData listing;
        const auto result = HandwritingRecognitionMatching::Play(character, drawing, candidates, listing);
        out["char"] = character;
        out["verdict"] = listing.m_result;
        // Null when the matching names no character, so the key is present in every verdict.
        out["best"] = result.Character() ? nlohmann::ordered_json(*result.Character()) : nlohmann::ordered_json();
        // JSON has no infinity or NaN, so a score that is not finite is written as null.
        out["score"] = std::isfinite(listing.m_minScore) ? nlohmann::ordered_json(listing.m_minScore) : nlohmann::ordered_json();
    } catch (const BadLine& bad) {
        out["error"] = "line " + std::to_string(lineNumber) + ": " + bad.message;
    }
    return out;
}

}  // namespace

std::string RecognizeLine(const std::string& line, size_t lineNumber, const PatternSet& set) { return Recognize(line, lineNumber, set).dump(); }

size_t Run(std::istream& in, std::ostream& out, const PatternSet& set) {
    size_t errors = 0;
    std::string line;
    for (size_t number = 1; std::getline(in, line); ++number) {
        // The '\r' makes an empty line with Windows line endings count as blank too.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const nlohmann::ordered_json answer = Recognize(line, number, set);
        if (answer.contains("error")) ++errors;
        // Flushed per line, so a program that waits for each answer before sending the next
        // drawing is not left hanging.
        out << answer.dump() << '\n' << std::flush;
    }
    return errors;
}

}  // namespace MyProject::MojiDevTool::RecognizeCommand
