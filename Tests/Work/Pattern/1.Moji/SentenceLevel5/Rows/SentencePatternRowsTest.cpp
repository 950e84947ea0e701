// The word-class sentence rows: what Import derives from the columns, the stored JSON shape, the
// first-match lookup over a table, and that the shipped tables are what their rows compute.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/ContentBuild/MasterContentBuild.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSubject/Master/Generated/Scripts/Runtime/WorkSentenceSubject2PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceWordCombine/Master/Generated/Scripts/Runtime/WorkSentenceWordCombine1PatternMaster.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/Rows/ShippedTableRebuild.h"

using namespace MyProject;

namespace {

using Strings = std::vector<std::string>;

// Builds rows by hand and checks what they derive, how they are written as JSON and read back, and
// how a table finds and orders them, then holds shipped tables against a rebuild. Adjective1 and
// Particle1 supply rows whose other columns are fixed, and Members reduces a row's JSON to its
// names so that their order can be compared. The tests share no state, so each can run alone.
WorkSentenceAdjective1PatternMaster Adjective1(const std::string& directory, const std::string& file) {
    return {1, directory, file, "ねこ", "は", "ちいさい", "ちいさく", "ちいさ", "な", "ねこ", 2, "さ", "v1.ogg", "v2.ogg", true};
}
// Id, picture and particle vary; the other columns are fixed, except the one set to id + 1, so row
// 5 carries 6 there.
WorkSentenceParticle1PatternMaster Particle1(int id, const std::string& directory, const std::string& file, const std::string& particle) {
    return {id, directory, file, "ねこ", particle, "ねる", "を", id + 1, "v.ogg", false};
}

// The member names of a row's JSON, in their order.
Strings Members(const std::string& json) {
    Strings out;
    // Parsed as ordered_json because the plain json type sorts its keys, which would hide the
    // order the row wrote them in.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
    for (const auto& [key, value] : parsed.items()) out.push_back(key);
    return out;
}

}  // namespace

TEST(SentencePatternRows, APicturePathJoinsDirectoryAndFileAsTheyAre) {
    // The parts are joined with no trimming and no check: an empty directory leaves two slashes in
    // a row, spaces stay, and a file name that already ends in .png gets the ending a second time.
    struct Case {
        std::string directory, file, path;
    } cases[] = {
        {"dir1", "pic1", "Sprites/dir1/pic1.png"},
        {"", "pic1", "Sprites//pic1.png"},
        {" dir ", "pic1.png", "Sprites/ dir /pic1.png.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory + "|" + c.file);
        EXPECT_EQ(Adjective1(c.directory, c.file).SpritePath(), c.path);
        EXPECT_EQ(Particle1(1, c.directory, c.file, "が").SpritePath(), c.path);
        const WorkSentenceSubject2PatternMaster subject{1, c.directory, c.file, "ねこ", "が", "ねずみ", "を", "おいかける", "v.ogg"};
        EXPECT_EQ(subject.SpritePath(), c.path);
    }
}

TEST(SentencePatternRows, TwoPictureRowListsEachPairInColumnOrder) {
    // The columns run picture by picture, first everything of pic1, then everything of pic2, with
    // both voices at the end. Each list therefore gathers one value from either group, the first
    // picture's in front.
    const WorkSentenceAdjective2PatternMaster row{7,      "dir1",   "pic1", "ぞう", "は", "おおきい", "おおきく", "dir2",
                                                  "pic2", "ねずみ", "が",   "ちいさい", "ちいさく", "a.ogg", "b.ogg"};
    EXPECT_EQ(row.SpritePaths(), (Strings{"Sprites/dir1/pic1.png", "Sprites/dir2/pic2.png"}));
    EXPECT_EQ(row.Subjects(), (Strings{"ぞう", "ねずみ"}));
    EXPECT_EQ(row.Particles(), (Strings{"は", "が"}));
    EXPECT_EQ(row.Adjectives(), (Strings{"おおきい", "ちいさい"}));
    EXPECT_EQ(row.VoiceFileNames(), (Strings{"a.ogg", "b.ogg"}));
    // The wrong form is a column of its own and must not slip into Adjectives, which holds the two
    // right forms.
    EXPECT_EQ(row.IncorrectAdjective2(), "ちいさく");
}

TEST(SentencePatternRows, TwoWordRowListsTheFirstWordFirstWhateverTheLengths) {
    // The first word has five characters and the second one, so an order by length, shortest
    // first, would turn the list round and fail here.
    const WorkSentenceSubject2PatternMaster row{3, "d", "f", "おかあさん", "が", "こ", "を", "だっこする", "v.ogg"};
    EXPECT_EQ(row.Subjects(), (Strings{"おかあさん", "こ"}));
    EXPECT_EQ(row.Particles(), (Strings{"が", "を"}));
}

TEST(SentencePatternRows, JsonNamesEveryFieldDerivedOnesFirst) {
    const WorkSentenceAdjective2PatternMaster two{1, "d", "f", "s", "は", "a", "b", "d", "g", "t", "が", "c", "e", "v", "w"};
    // The names skip from a4 to a6. After the derived names comes one letter for each value given
    // to the constructor: fifteen values end at o, and in the rows below ten end at j and nine at
    // i.
    EXPECT_EQ(Members(two.ToString()), (Strings{"a1", "a2", "a3", "a4", "a6", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"}));
    EXPECT_EQ(Members(Adjective1("d", "f").ToString()), (Strings{"a1", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"}));
    EXPECT_EQ(Members(Particle1(1, "d", "f", "が").ToString()), (Strings{"a1", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
    const WorkSentenceSubject2PatternMaster subject{1, "d", "f", "ねこ", "が", "ねずみ", "を", "おいかける", "v.ogg"};
    EXPECT_EQ(Members(subject.ToString()), (Strings{"a1", "a2", "a3", "a", "b", "c", "d", "e", "f", "g", "h", "i"}));

    // Stored and read back, a row keeps every value, derived ones included.
    const auto back = WorkSentenceAdjective2PatternMaster::ParseTable("{\"m_all\": [" + two.ToString() + "]}", "t");
    // Guards the index on the next line; an empty result would otherwise be read out of range.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].ToString(), two.ToString());
    // Compared with a number, so the value has to be stored as a JSON number; the text "2" would
    // not be equal.
    EXPECT_EQ(nlohmann::json::parse(Adjective1("d", "f").ToString())["k"], 2);
}

TEST(SentencePatternRows, LookupByPatternIdTakesTheEarlierOfTwoRows) {
    // Two rows share id 5 and differ in file and particle, so the file name tells which of them
    // the lookup returned.
    const std::string text = "{\"m_all\": [" + Particle1(5, "d", "first", "が").ToString() + "," + Particle1(5, "d", "second", "で").ToString() + "," +
                             Particle1(6, "d", "third", "に").ToString() + "]}";
    const WorkSentenceParticle1PatternMasterTableObject table(WorkSentenceParticle1PatternMaster::ParseTable(text, "t"));
    const auto* found = IHasPatternIdMasterExtensionMethods::FindByPatternId(table, 5);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->SpriteFileName(), "first");
    // An id that no row has gives null and not an exception, so a caller has to test the pointer.
    EXPECT_EQ(IHasPatternIdMasterExtensionMethods::FindByPatternId(table, 9), nullptr);
    Strings order;
    // Walking the table gives every row in stored order, the second row with id 5 included,
    // although the lookup does not reach it.
    for (const auto& row : table) order.push_back(row.Particle());
    EXPECT_EQ(order, (Strings{"が", "で", "に"}));
}

using ShippedTableRebuild::ExpectStoredAsRebuilt;

// Each call parses the shipped file, writes it back as text and compares that with a rebuild from
// the same file. A missing file reads as empty text and fails an ASSERT that leaves just the
// helper, so the tables after it are still checked.
TEST(SentencePatternRows, ShippedTablesHoldWhatTheirRowsCompute) {
    ExpectStoredAsRebuilt<WorkSentenceAdjective1PatternMaster>("work_sentence_adjective_1_pattern");
    ExpectStoredAsRebuilt<WorkSentenceAdjective2PatternMaster>("work_sentence_adjective_2_pattern");
    ExpectStoredAsRebuilt<WorkSentenceParticle1PatternMaster>("work_sentence_particle_1_pattern");
    ExpectStoredAsRebuilt<WorkSentenceSubject2PatternMaster>("work_sentence_subject_2_pattern");
    ExpectStoredAsRebuilt<WorkSentenceWordCombine1PatternMaster>("work_sentence_word_combine_1_pattern");
}
