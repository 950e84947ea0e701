// The find-the-part rows: what Import derives, that the shipped tables hold what their rows compute, and
// that every shipped part lies inside its picture apart from every other part of that picture, so a tap
// on it is never a tap on another.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>
#include "Base/Master/WisdomSelectMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectPart1PatternMaster.h"
#include "Base/Scripts/Master/ContentBuild/MasterContentBuild.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Resources/FileBytes.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentencePart/Master/Generated/Scripts/Runtime/WorkSentencePart1PatternMaster.h"

using namespace MyProject;

namespace {

// The bytes become text unchanged. The braces pick the string's iterator-range constructor, since
// iterators cannot be read as a list of characters.
std::string ShippedText(const std::string& name) {
    const std::vector<uint8_t> bytes = Platform::ReadFileBytes((MasterTest::RepoDir() / "Resources" / "Master" / (name + ".json")).string());
    return {bytes.begin(), bytes.end()};
}

// The pictures are 1024 by 640 pixels at 100 a unit, centred on 0.
constexpr float kHalfWidth = 5.12f, kHalfHeight = 3.2f;

// The offset is the centre of the part and the size its full width and height, in the same units
// as the half extents above.
struct Part {
    int id;
    glm::vec2 offset, size;
};

// Doubling the centre distance and comparing it with the sum of the full sizes saves halving both.
// Two parts of width 1 with centres 0.9 apart give 1.8 < 2 and overlap on that axis; at 1.0 apart,
// 2 < 2 is false, so touching edges count as apart. Both axes must overlap.
bool Overlap(const Part& a, const Part& b) {
    return std::abs(a.offset.x - b.offset.x) * 2 < a.size.x + b.size.x && std::abs(a.offset.y - b.offset.y) * 2 < a.size.y + b.size.y;
}

// Inside the picture, and apart from every part of the same picture told of in another place.
void ExpectApart(const std::map<std::string, std::vector<Part>>& byPicture) {
    for (const auto& [picture, parts] : byPicture) {
        SCOPED_TRACE(picture);
        for (size_t i = 0; i < parts.size(); ++i) {
            const Part& a = parts[i];
            // The outer edge is the centre's distance from the middle plus half the size: a part
            // at 1.5 with width 2 reaches 2.5, well within 5.12.
            EXPECT_LE(std::abs(a.offset.x) + a.size.x / 2, kHalfWidth) << "part " << a.id;
            EXPECT_LE(std::abs(a.offset.y) + a.size.y / 2, kHalfHeight) << "part " << a.id;
            // Starting at i + 1 visits each pair once. Rows with exactly the same offset are taken
            // to tell of one part and may overlap; a tiny difference in either coordinate makes
            // them two parts that must stand apart.
            for (size_t j = i + 1; j < parts.size(); ++j)
                if (parts[j].offset != a.offset) { EXPECT_FALSE(Overlap(a, parts[j])) << "parts " << a.id << " and " << parts[j].id; }
        }
    }
}

}  // namespace

TEST(PartRows, ImportJoinsThePicturePathAndBreaksTheSentenceAtEachDoubleSpace) {
    // Neither the path nor the broken sentence is passed in, so both have to be computed from the
    // other columns.
    const WorkSentencePart1PatternMaster row{3, "sentence_part", "park", "そらを  とぶ  ひこうき", 1.5f, -0.5f, 2.0f, 1.0f, "v.ogg", 1, 9.0f, -0.7f};
    EXPECT_EQ(row.SpritePath(), "Sprites/sentence_part/park.png");
    EXPECT_EQ(row.SentenceWithNewLine(), "そらを\nとぶ\nひこうき");
    EXPECT_EQ(row.Offset(), glm::vec2(1.5f, -0.5f));
    EXPECT_EQ(row.Size(), glm::vec2(2.0f, 1.0f));
    // The other table's row type joins its path on its own, so it is checked separately.
    const WorkWisdomSelectPart1PatternMaster word{4, "あかい  ふうせん", "sentence_part", "park", 0.0f, 0.0f, 1.0f, 1.0f, "w.ogg", false};
    EXPECT_EQ(word.SpritePath(), "Sprites/sentence_part/park.png");
}

TEST(PartRows, ShippedTablesHoldWhatTheirRowsComputeAndTheirPartsStandApart) {
    {
        using Row = WorkSentencePart1PatternMaster;
        const std::string name = "work_sentence_part_1_pattern", text = ShippedText(name);
        // The left side computes the table anew from its rows, the right side writes out the
        // values as stored. Comparing with the rewritten table instead of the raw text keeps the
        // file's spacing out of the result.
        EXPECT_EQ(MasterContentBuild::Rebuild<Row>(text, name), MasterJson::ToTableText(Row::ParseTable(text, name), MasterContentBuild::SourceOf(text)));
        // Parts are grouped by picture path because only parts of the same picture can compete for
        // a tap.
        std::map<std::string, std::vector<Part>> byPicture;
        std::map<int, int> categories;
        for (const Row& row : Row::ParseTable(text, name)) {
            byPicture[row.SpritePath()].push_back({row.PatternId(), row.Offset(), row.Size()});
            ++categories[row.Category()];
            EXPECT_FALSE(row.VoiceFileName().empty()) << row.PatternId();
        }
        ExpectApart(byPicture);
        EXPECT_GE(categories[1], 10) << "sentences";
        EXPECT_GE(categories[2], 5) << "words";
        // Reading categories 1 and 2 above inserts them if they are absent, so the size is at
        // least 2 here; a row of category 3 would make it 3 and fail.
        EXPECT_EQ(categories.size(), 2u) << "only sentences and words";
    }
    {
        using Row = WorkWisdomSelectPart1PatternMaster;
        const std::string name = "work_wisdom_select_part_1_pattern", text = ShippedText(name);
        EXPECT_EQ(MasterContentBuild::Rebuild<Row>(text, name), MasterJson::ToTableText(Row::ParseTable(text, name), MasterContentBuild::SourceOf(text)));
        std::map<std::string, std::vector<Part>> byPicture;
        std::map<std::string, std::vector<std::string>> names;
        for (const Row& row : Row::ParseTable(text, name)) {
            byPicture[row.SpritePath()].push_back({row.PatternId(), row.Offset(), row.Size()});
            // Names are collected per picture, so the same name may appear again in another
            // picture.
            names[row.SpritePath()].push_back(row.Name());
        }
        ExpectApart(byPicture);
        for (const auto& [picture, list] : names) {
            // The map's list is const, so a copy is sorted. Sorting puts equal names side by side,
            // which adjacent_find relies on.
            std::vector<std::string> sorted = list;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << picture << ": two things of one name";
        }
    }
}
