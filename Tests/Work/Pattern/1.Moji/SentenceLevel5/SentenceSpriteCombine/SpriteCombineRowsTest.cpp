// The picture-sentence rows: what Import derives, that the shipped tables hold what their rows compute,
// and that every shipped row can make a task for the sentence works and the listening works that read it.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/ContentBuild/MasterContentBuild.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Resources/FileBytes.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Master/Generated/Scripts/Runtime/WorkSentenceSpriteCombine1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Master/Generated/Scripts/Runtime/WorkSentenceSpriteCombine2PatternMaster.h"

using namespace MyProject;

namespace {

using Strings = std::vector<std::string>;

// Hands over the table as raw text rather than parsed rows, because Rebuild and SourceOf below
// take the text itself.
std::string ShippedTable(const std::string& name) {
    const std::vector<uint8_t> bytes = Platform::ReadFileBytes((MasterTest::RepoDir() / "Resources" / "Master" / (name + ".json")).string());
    return {bytes.begin(), bytes.end()};
}

// The row type picks the parser, so the two generated masters share this reader. The one name both
// finds the file and goes to ParseTable with the text.
template <class Row>
std::vector<Row> Shipped(const std::string& name) {
    return Row::ParseTable(ShippedTable(name), name);
}

// The names of the pictures, failing on an id the catalogue does not hold.
std::set<std::string> NamesOf(const Strings& ids) {
    // Equal names fall together in the set, which is what the callers measure: five ids of which
    // two share a name give four names, and the comparison with the id count fails.
    std::set<std::string> names;
    for (const std::string& id : ids) {
        const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(id);
        // A fatal ASSERT cannot stand in a function that returns a value, so the miss is recorded
        // here and the null is stepped over below. The missing name also leaves the set smaller
        // than the id list.
        EXPECT_NE(picture, nullptr) << "no catalogue picture " << id;
        if (picture) names.insert(picture->Name());
    }
    return names;
}

}  // namespace

TEST(SpriteCombineRows, TheWordIsTheSentenceWithoutItsBlank) {
    // The expected words fit dropping "  x" and "xは" wherever they stand and keeping the rest as
    // written. So "xは  あまい" keeps its two leading spaces, "xはxは  x" leaves nothing, and a bare "x"
    // with neither spaces nor は beside it stays.
    struct Case {
        std::string sentence, word;
    } cases[] = {
        {"あかい  x", "あかい"},
        {"くびの  ながい  x", "くびの  ながい"},
        {"xは  あまい", "  あまい"},
        {"xはxは  x", ""},
        {"x", "x"},
        {"あかい", "あかい"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        const WorkSentenceSpriteCombine1PatternMaster row{1, "101", false, c.sentence, {"103"}, "v.ogg", "s.ogg", "i.ogg"};
        EXPECT_EQ(row.Word(), c.word);
    }
}

TEST(SpriteCombineRows, TheTwoNameRowListsItsPicturesAndWordsInSentenceOrder) {
    // One name is in hiragana and one in katakana, so a swap of the two flags would show in the
    // checks below.
    const WorkSentenceSpriteCombine2PatternMaster row{4, "2", "57", "ねこ", "が", "サカナ", "を", "たべる", false, true, {"130"}};
    EXPECT_EQ(row.CommonSpriteIds(), (Strings{"2", "57"}));
    EXPECT_EQ(row.Words(), (Strings{"ねこ", "が", "サカナ", "を", "たべる"}));
    EXPECT_FALSE(row.IsKatakanas()[0]);
    EXPECT_TRUE(row.IsKatakanas()[1]);
    // A round trip: the row's own text is wrapped as a one-row table and parsed again. The two
    // rows are compared by their text, so a field that ToString writes but the parser drops or
    // alters makes them differ.
    const auto back = WorkSentenceSpriteCombine2PatternMaster::ParseTable("{\"m_all\": [" + row.ToString() + "]}", "t");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].ToString(), row.ToString());
}

TEST(SpriteCombineRows, ShippedTablesHoldWhatTheirRowsCompute) {
    for (const char* name : {"work_sentence_sprite_combine_1_pattern", "work_sentence_sprite_combine_2_pattern"}) {
        SCOPED_TRACE(name);
        const std::string text = ShippedTable(name);
        ASSERT_FALSE(text.empty());
        // The row type has to be known at compile time, so the table's name picks the branch:
        // "_1_" occurs in the first name and not in the second.
        if (std::string(name).find("_1_") != std::string::npos) {
            using Row = WorkSentenceSpriteCombine1PatternMaster;
            // Both sides start from the same text. One goes through Rebuild, the other is just
            // parsed and written out again under the same source, so a stored value that differs
            // from the rebuilt one shows as a difference in the text.
            EXPECT_EQ(MasterContentBuild::Rebuild<Row>(text, name), MasterJson::ToTableText(Row::ParseTable(text, name), MasterContentBuild::SourceOf(text)));
        } else {
            using Row = WorkSentenceSpriteCombine2PatternMaster;
            EXPECT_EQ(MasterContentBuild::Rebuild<Row>(text, name), MasterJson::ToTableText(Row::ParseTable(text, name), MasterContentBuild::SourceOf(text)));
        }
    }
}

// Three choices need two wrong pictures besides the right one; the listening works show up to four
// pictures and offer the second describing word, so every row has four wrong ones and two words.
TEST(SpriteCombineRows, EveryShippedPhraseCanMakeATask) {
    const auto rows = Shipped<WorkSentenceSpriteCombine1PatternMaster>("work_sentence_sprite_combine_1_pattern");
    // Without a lower bound an empty table would pass, since the loop below would check nothing.
    ASSERT_GE(rows.size(), 10u);
    std::set<int> ids;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.PatternId());
        // insert reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(row.PatternId()).second) << "pattern id twice";
        const CommonSpriteMaster* right = CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteId());
        ASSERT_NE(right, nullptr);
        if (row.IsKatakana()) { EXPECT_TRUE(right->HasKatakanaName()); }
        // Equal first and last positions mean at most one blank. A sentence without any x passes
        // this line too, as both searches then give npos, so the next line is needed to make it
        // exactly one.
        EXPECT_EQ(row.Sentence().find('x'), row.Sentence().rfind('x'));
        EXPECT_NE(row.Sentence().find('x'), std::string::npos);
        // A sentence such as "xは  x" would leave no word to show or ask for.
        EXPECT_FALSE(row.Word().empty());
        Strings all = row.IncorrectCommonSpriteIds();
        all.push_back(row.CommonSpriteId());
        // A wrong picture of the right one's name would be a right answer too.
        EXPECT_EQ(NamesOf(all).size(), all.size());
        // With the right picture added, the list above holds five or more ids, and all their names
        // have to differ.
        EXPECT_GE(row.IncorrectCommonSpriteIds().size(), 4u);
        EXPECT_NE(row.ShortVoiceFileName(), row.IncorrectShortVoiceFileName());
        EXPECT_FALSE(row.VoiceFileName().empty());
    }
}

TEST(SpriteCombineRows, EveryShippedTwoNameSentenceCanMakeATask) {
    const auto rows = Shipped<WorkSentenceSpriteCombine2PatternMaster>("work_sentence_sprite_combine_2_pattern");
    ASSERT_GE(rows.size(), 10u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.PatternId());
        Strings all = row.IncorrectCommonSpriteIds();
        // Both pictures of the sentence join the wrong ones, so the name check also covers the two
        // right pictures against each other.
        all.insert(all.end(), row.CommonSpriteIds().begin(), row.CommonSpriteIds().end());
        EXPECT_EQ(NamesOf(all).size(), all.size());
        EXPECT_GE(row.IncorrectCommonSpriteIds().size(), 1u);
        // Words() runs name, particle, name, particle, verb, so picture i is written at word i *
        // 2. For ねこ が サカナ を たべる, i = 1 reads word 2, サカナ, and compares it with the second
        // picture's name in the script its flag asks for.
        for (int i = 0; i < 2; ++i) {
            const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteIds()[static_cast<size_t>(i)]);
            ASSERT_NE(picture, nullptr);
            // The sentence writes the very name the right picture gets.
            EXPECT_EQ(row.Words()[static_cast<size_t>(i * 2)], picture->GetName(row.IsKatakanas()[static_cast<size_t>(i)]));
        }
    }
}
