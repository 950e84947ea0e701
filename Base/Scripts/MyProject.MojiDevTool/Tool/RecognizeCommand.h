#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"

namespace MyProject::MojiDevTool {

// The core of myproject-recognize: JSON lines of drawings in, one verdict line out per line.
namespace RecognizeCommand {

// The largest writing a line may hold; a larger one is an error line.
inline constexpr size_t kMaxStrokes = 64;
inline constexpr size_t kMaxPoints = 4000;

// Every reference pattern of the table with its feature points, read straight from the files (no
// engine, no asset bundles), in table order.
struct PatternSet {
    std::vector<DrawNumber::WorkHandwritingRecognitionPatternData> patterns;

    // resources: the folder holding Master/ and Bundles/ (the project's Resources). Throws on a
    // missing or malformed file.
    static PatternSet Read(const std::filesystem::path& resources);

    bool Has(const std::string& character) const;
    // The candidates of these characters as the canvas loads them: characters in ascending order,
    // each one's rows in table order.
    std::vector<DrawNumber::WorkHandwritingRecognitionPatternData> Candidates(std::vector<std::string> characters) const;
};

// The characters a drawing of `character` competes with, itself first: every other plain kana of its
// script for a kana (and its small or full-size form), the other digits for a digit, every other kanji
// of the pattern table otherwise.
std::vector<std::string> Competitors(const std::string& character, const PatternSet& set);

// One input line (1-based number) to one output line, without the line break: the verdict, or an
// error naming the line.
std::string RecognizeLine(const std::string& line, size_t lineNumber, const PatternSet& set);

// Every line of `in` to `out`; the number of lines that were errors.
size_t Run(std::istream& in, std::ostream& out, const PatternSet& set);

}  // namespace RecognizeCommand

}  // namespace MyProject::MojiDevTool
