// How the card and handwriting works lay the sentence out: the icon rows and grid with their blank,
// the sentence with its circle, and the title's two choices with their voices.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Cards/ParticleCardSentence.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Handwriting/ParticleHandwriting.h"

namespace MyProject {
namespace {

using Characters = std::vector<std::string>;

// The upper row is the first text cut into characters with the particle added at its end, and the
// lower row is the second text. The hidden index is therefore the number of characters in the
// first text: こうえ has three, so で sits at 3. With an empty first text the particle stands alone at
// 0.
TEST(ParticleSentenceLayout, TheTwoRowsEndTheUpperRowWithTheBlankParticle) {
    struct Case { const char* text1; const char* particle; const char* text2; Characters upper; Characters lower; int hideIndex; };
    for (const Case& c : {Case{"ねこ", "が", "ねる", {"ね", "こ", "が"}, {"ね", "る"}, 2},
                          Case{"こうえ", "で", "あそぶ", {"こ", "う", "え", "で"}, {"あ", "そ", "ぶ"}, 3},
                          Case{"", "を", "よむ", {"を"}, {"よ", "む"}, 0}}) {
        SCOPED_TRACE(c.text1);
        const ParticleCardSentence::TwoRows rows = ParticleCardSentence::SplitTwoRows(c.text1, c.particle, c.text2);
        EXPECT_EQ(rows.upper, c.upper);
        EXPECT_EQ(rows.lower, c.lower);
        EXPECT_EQ(rows.hideIndex, c.hideIndex);
        EXPECT_EQ(rows.upper[static_cast<size_t>(rows.hideIndex)], c.particle);
    }
}

// A line break is not an icon of its own; the number of characters before it becomes the column
// count, so おとうと gives 4 and いもうとは gives 5. Without a break the count is kNoBreakColumns. A space
// icon follows the particle, and a space inside the second text stays as an icon too.
TEST(ParticleSentenceLayout, TheGridBreaksWhereTheSentenceBreaksAndTheParticleIsOneIconHoweverLong) {
    struct Case { const char* text1; const char* particle; const char* text2; int particleIndex; Characters characters; int columns; };
    for (const Case& c : {Case{"いぬ", "が", "ほえる", 2, {"い", "ぬ", "が", " ", "ほ", "え", "る"}, ParticleCardSentence::kNoBreakColumns},
                          Case{"おとうと\nこうえん", "へ", "いく", 8,
                               {"お", "と", "う", "と", "こ", "う", "え", "ん", "へ", " ", "い", "く"}, 4},
                          Case{"いもうとは\nえほん", "が", "すき", 8, {"い", "も", "う", "と", "は", "え", "ほ", "ん", "が", " ", "す", "き"}, 5},
                          Case{"えき", "まで", "あるく", 2, {"え", "き", "まで", " ", "あ", "る", "く"}, ParticleCardSentence::kNoBreakColumns},
                          Case{"ぼくは\nいえ", "から", "みずが でる", 5,
                               {"ぼ", "く", "は", "い", "え", "から", " ", "み", "ず", "が", " ", "で", "る"}, 3}}) {
        SCOPED_TRACE(c.text1);
        const ParticleCardSentence::Grid grid = ParticleCardSentence::SplitGrid(c.text1, c.particle, c.text2, c.particleIndex);
        EXPECT_EQ(grid.characters, c.characters);
        EXPECT_EQ(grid.columnCount, c.columns);
        // The index passed in comes back unchanged and does not count the line break: ぼくは and いえ
        // fill 0 to 4, so から is at 5 as a single icon.
        EXPECT_EQ(grid.hideIndex, c.particleIndex);
        EXPECT_EQ(grid.characters[static_cast<size_t>(grid.hideIndex)], c.particle);
    }
}

TEST(ParticleSentenceLayout, TheCircleTakesThePlaceOfTheHiddenCharacterOnly) {
    const std::string circle = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○");
    struct Case { const char* sentence; int hideIndex; std::string blanked; };
    // Here the index counts characters with the line break included, unlike the grid's: in
    // ぼくは\nほんを the break is 3, so を is 6. An index outside the sentence, such as 7 in a sentence
    // of six characters or -1, leaves it as it was.
    for (const Case& c : {Case{"ねこが\nねる", 2, "ねこ" + circle + "\nねる"},
                          Case{"えきまで あるく", 3, "えきま" + circle + " あるく"},
                          Case{"ぼくは\nほんを よむ", 6, "ぼくは\nほん" + circle + " よむ"},
                          Case{"ねこが\nねる", 7, "ねこが\nねる"}, Case{"ねこが\nねる", -1, "ねこが\nねる"}}) {
        SCOPED_TRACE(c.hideIndex);
        EXPECT_EQ(ParticleHandwriting::BlankAt(c.sentence, c.hideIndex), c.blanked);
    }
}

TEST(ParticleSentenceLayout, TheTitleShowsAndReadsTheChoicesInTheirShownOrderBetweenItsOwnVoices) {
    for (const char* work : {"particle_5_1", "particle_15_1"}) {
        const TestSupport::ShippedWorkRow row(work);
        const std::vector<std::string>& own = row.Row().Title().voices;
        // The first and last voices of the row's title are kept and the two between them give way
        // to the voices of the choices, so the checks below need exactly four.
        ASSERT_EQ(own.size(), 4u) << work;
        // Both orders are tried, so a title that showed or read the choices in a fixed order would
        // fail one of them.
        for (const Characters& choices : {Characters{"が", "を"}, Characters{"を", "が"}}) {
            SCOPED_TRACE(work + choices[0]);
            const WorkTitle shown = row.Title(ParticleHandwriting::TitleValues(choices));
            EXPECT_NE(shown.text.find("「" + choices[0] + "」「" + choices[1] + "」"), std::string::npos) << shown.text;
            EXPECT_EQ(shown.voices, (std::vector<std::string>{own.front(), *VoiceUtils::GetVoiceFileName(choices[0]),
                                                              *VoiceUtils::GetVoiceFileName(choices[1]), own.back()}));
        }
    }
}

}  // namespace
}  // namespace MyProject
