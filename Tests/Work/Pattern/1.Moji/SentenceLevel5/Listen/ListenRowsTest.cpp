// The listening rows and the sentence-and-picture rows: what Import derives from the columns, and that
// the shipped tables hold what their rows compute and stay within what the listening works rely on (a
// row outside it makes a task without a wrong choice, a choice the child cannot tell from the right one,
// or a set-up that throws).
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCompare/Master/Generated/Scripts/Runtime/WorkSentenceCompare1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSprite/Master/Generated/Scripts/Runtime/WorkSentenceSprite1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Master/Generated/Scripts/Runtime/WorkListen1Masters.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/Rows/ShippedTableRebuild.h"

using namespace MyProject;

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

using ShippedTableRebuild::ExpectStoredAsRebuilt;
using ShippedTableRebuild::ShippedTable;
using TestSupport::HeardVoice;

// Parses a shipped table into typed rows held by value. The caller owns the vector, so a pointer
// or reference to a row lasts just as long as that vector does.
template <class Row>
std::vector<Row> Shipped(const std::string& name) {
    return Row::ParseTable(ShippedTable(name), name);
}

// Puts the shipped master root in place for one test. As a member, root is built before the
// constructor body and torn down after the destructor body, so both reloads of the voice texts run
// while the scope stands.
struct ListenRows : ::testing::Test {
    ListenRows() { VoiceTextTable::Reload(); }
    ~ListenRows() override {
        // Drops the picture table that a test may have filled from the shipped root, so that the
        // next test doesn't start from it.
        CommonSpriteMasterTable::ResetForTests();
        VoiceTextTable::Reload();
    }
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

// The sentences are written with gaps between words, which the heard text lacks: "ねこが  はしる"
// becomes "ねこがはしる" before the two are compared.
std::string Unspaced(const std::string& text) { return MasterText::ReplaceAll(text, " ", ""); }

// The most pictures a listening task shows: every row must offer this many minus one wrong choices.
constexpr int MAX_CHOICES = 4;

}  // namespace

// Builds money rows by hand, without any table, and checks the two derived values. 100 + 50 + 10
// gives 160, and an empty right set gives 0. Empty wrong sets are dropped and the rest close up in
// column order, so {}, {10, 1}, {} becomes one set and {1}, {}, {5} becomes two.
TEST(ListenRowsDerived, MoneyRowSumsTheRightSetAndListsOnlyFilledWrongSets) {
    struct Case {
        Ints right, wrong1, wrong2, wrong3;
        int sum;
        std::vector<Ints> wrongs;
    } cases[] = {
        {{100, 50, 10}, {100}, {50}, {10}, 160, {{100}, {50}, {10}}},
        {{1}, {}, {}, {}, 1, {}},
        {{5, 5}, {}, {10, 1}, {}, 10, {{10, 1}}},
        {{}, {1}, {}, {5}, 0, {{1}, {5}}},
    };
    for (const Case& c : cases) {
        const WorkMoneyCoinListen1PatternMaster row{1, c.right, c.wrong1, c.wrong2, c.wrong3};
        EXPECT_EQ(row.CorrectValue(), c.sum);
        EXPECT_EQ(row.IncorrectValuesArray(), c.wrongs);
    }
}

TEST(ListenRowsDerived, CharacterAndNameRowsKeepColumnOrder) {
    // The wrong characters are stored as one string and split by character, not by byte: "おめぬ" is
    // nine bytes in UTF-8 but must give three entries. An empty string gives an empty list, not a
    // list with one empty entry.
    EXPECT_EQ((WorkCharacterListen1PatternMaster{1, MojiType::HIRAGANA, "あ", "おめぬ"}.IncorrectCharacters()), (Strings{"お", "め", "ぬ"}));
    EXPECT_TRUE((WorkCharacterListen1PatternMaster{1, MojiType::KATAKANA, "ア", ""}.IncorrectCharacters()).empty());
    EXPECT_EQ((WorkSimilarNameListen1PatternMaster{1, "かに", "かい"}.CommonSpriteNames()), (Strings{"かに", "かい"}));

    // Read back from the stored form, the derived values come out the same.
    const WorkMoneyCoinListen1PatternMaster money{3, {10, 5}, {1}, {}, {}};
    // The row's own text is wrapped in the "m_all" list that ParseTable expects, so writing and
    // reading are tested together. The sum 10 + 5 = 15 must survive the trip.
    const auto back = WorkMoneyCoinListen1PatternMaster::ParseTable("{\"m_all\": [" + money.ToString() + "]}", "t");
    // Stops the test here if the row didn't come back, since the next line indexes the first
    // element.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].CorrectValue(), 15);
}

TEST(ListenRowsDerived, BothPicturesOfASentenceRowLieInItsFolder) {
    // The two row classes take their columns in different orders: here the sentence comes before
    // the flag and a number stands between them, while the compare row below has the flag first
    // and no such number.
    const WorkSentenceSprite1PatternMaster sprite{4, "dir", "right", "wrong", "ねこが  はしる", 5, true, "v.ogg"};
    EXPECT_EQ(sprite.SpritePath(), "Sprites/dir/right.png");
    EXPECT_EQ(sprite.IncorrectSpritePath(), "Sprites/dir/wrong.png");
    const WorkSentenceCompare1PatternMaster compare{4, "dir", "right", "wrong", true, "ねこが  いる", "v.ogg"};
    EXPECT_EQ(compare.SpritePath(), "Sprites/dir/right.png");
    EXPECT_EQ(compare.IncorrectSpritePath(), "Sprites/dir/wrong.png");

    // Two rows with one id: the lookup takes the earlier.
    const std::vector<WorkSentenceSprite1PatternMaster> rows{sprite, {4, "dir", "other", "wrong", "いぬが  はしる", 5, true, "w.ogg"}};
    // The lookup returns a pointer into rows, or null when no id matches. Both rows carry id 4, so
    // getting "right" and not "other" shows that the search keeps the first match.
    const auto* found = IHasPatternIdMasterExtensionMethods::FindByPatternId(rows, 4);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->SpriteFileName(), "right");
}

// Each line pairs a row class with its table name by hand, and nothing here discovers tables. A
// new listening table needs its own line, and a class paired with another table's name would
// compare the wrong things.
TEST_F(ListenRows, ShippedTablesHoldWhatTheirRowsCompute) {
    ExpectStoredAsRebuilt<WorkCharacterListen1PatternMaster>("work_character_listen_1_pattern");
    ExpectStoredAsRebuilt<WorkColorListen1Master>("work_color_listen_1");
    ExpectStoredAsRebuilt<WorkCommonSpriteListen1PatternMaster>("work_common_sprite_listen_1_pattern");
    ExpectStoredAsRebuilt<WorkHowToCountListen1Master>("work_how_to_count_listen_1");
    ExpectStoredAsRebuilt<WorkMoneyCoinListen1PatternMaster>("work_money_coin_listen_1_pattern");
    ExpectStoredAsRebuilt<WorkOnomatopoeiaListen1PatternMaster>("work_onomatopoeia_listen_1_pattern");
    ExpectStoredAsRebuilt<WorkShapeListen1Master>("work_shape_listen_1");
    ExpectStoredAsRebuilt<WorkSimilarNameListen1PatternMaster>("work_similar_name_listen_1_pattern");
    ExpectStoredAsRebuilt<WorkVerbListen1PatternMaster>("work_verb_listen_1_pattern");
    ExpectStoredAsRebuilt<WorkSentenceSprite1PatternMaster>("work_sentence_sprite_1_pattern");
    ExpectStoredAsRebuilt<WorkSentenceCompare1PatternMaster>("work_sentence_compare_1_pattern");
}

TEST_F(ListenRows, CharacterRowsOfferEnoughDifferentWrongCharacters) {
    // The rows come from the real table, so a failure here points at the data as much as at the
    // code. The trace names the asked character, because the loop covers the whole table in one
    // test.
    for (const auto& row : Shipped<WorkCharacterListen1PatternMaster>("work_character_listen_1_pattern")) {
        SCOPED_TRACE(row.Character());
        EXPECT_TRUE(row.MojiType() == MojiType::HIRAGANA || row.MojiType() == MojiType::KATAKANA || row.MojiType() == MojiType::KANJI);
        // The set folds duplicates together, so a size smaller than the list's means that a
        // character is listed twice. The count below uses the set too, so repeats can't make up
        // the needed number.
        std::set<std::string> wrong(row.IncorrectCharacters().begin(), row.IncorrectCharacters().end());
        EXPECT_EQ(wrong.size(), row.IncorrectCharacters().size()) << "a character twice";
        EXPECT_FALSE(wrong.count(row.Character()));
        // Four choices less the right one leave at least three different wrong characters.
        EXPECT_GE(int(wrong.size()), MAX_CHOICES - 1);
    }
}

TEST_F(ListenRows, PictureRowsOfferWrongPicturesOfOtherGroupsAndNames) {
    for (const auto& row : Shipped<WorkCommonSpriteListen1PatternMaster>("work_common_sprite_listen_1_pattern")) {
        SCOPED_TRACE(row.CorrectCommonSpriteId());
        EXPECT_TRUE(row.Category() >= 1 && row.Category() <= 3);
        const CommonSpriteMaster* right = CommonSpriteMasterTable::FindByCommonSpriteId(row.CorrectCommonSpriteId());
        // A failed ASSERT leaves the whole test, not just this row, because right is dereferenced
        // below. Later rows then go unchecked until this one is mended.
        ASSERT_NE(right, nullptr);
        int usable = 0;
        for (const std::string& id : row.IncorrectCommonSpriteIds()) {
            const CommonSpriteMaster* wrong = CommonSpriteMasterTable::FindByCommonSpriteId(id);
            ASSERT_NE(wrong, nullptr) << id;
            // Adds 1 for a picture that differs in both group and name, and 0 otherwise. A listed
            // picture that shares either one is allowed, but it doesn't count: a row with five ids
            // of which two share the group still passes with three.
            usable += wrong->CommonSpriteGroupId() != right->CommonSpriteGroupId() && wrong->Name() != right->Name();
        }
        EXPECT_GE(usable, MAX_CHOICES - 1);
    }
    // Collects the names carried by the pictures of DistinctAll. A similar-name row refers to its
    // pictures by name and not by id, so each name has to be found among these.
    std::set<std::string> firstNames;
    for (const CommonSpriteMaster* first : CommonSpriteMasterTable::DistinctAll()) firstNames.insert(first->Name());
    for (const auto& row : Shipped<WorkSimilarNameListen1PatternMaster>("work_similar_name_listen_1_pattern")) {
        SCOPED_TRACE(row.CommonSpriteName1() + "/" + row.CommonSpriteName2());
        // The two names are each other's wrong choice, so equal names would leave nothing to tell
        // apart.
        EXPECT_NE(row.CommonSpriteName1(), row.CommonSpriteName2());
        for (const std::string& name : row.CommonSpriteNames()) EXPECT_TRUE(firstNames.count(name)) << name;
    }
}

TEST_F(ListenRows, CounterTasksAskNumbersThatHaveAReadingAndAPicture) {
    for (const auto& row : Shipped<WorkHowToCountListen1Master>("work_how_to_count_listen_1")) {
        SCOPED_TRACE(row.TaskId());
        // Distinct counts are what matter: {3, 3} folds to one value and fails, since a task needs
        // one number to ask and another to be wrong.
        EXPECT_GE(std::set<int>(row.Counts().begin(), row.Counts().end()).size(), 2u);
        for (int count : row.Counts()) {
            const auto& numbers = HowToCountTypeNumberMasterTable::All();
            // Type and number must match within the same number row. A 7 that exists for another
            // counter doesn't help this one.
            EXPECT_TRUE(std::any_of(numbers.begin(), numbers.end(), [&](const auto& n) {
                return n.GetHowToCountType() == row.HowToCountType() && n.Number() == count;
            })) << count;
        }
        const auto& pictures = HowToCountSpriteMasterTable::All();
        // One picture has to meet both conditions, being of small width and listing this counter
        // among its types. The check asks for at least one such picture and says nothing of how
        // many a count needs.
        EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [&](const HowToCountSpriteMaster& p) {
            return p.IsSmallWidth() && std::find(p.HowToCountTypes().begin(), p.HowToCountTypes().end(), row.HowToCountType()) != p.HowToCountTypes().end();
        })) << "no small picture to count";
    }
}

TEST_F(ListenRows, CoinSetsAreFaceValuesWithVoicedSumsAndWrongSetsDiffer) {
    // The values a single coin or note may have here. Both the right set and the wrong sets are
    // held to this list, value by value.
    const std::set<int> faces{1, 5, 10, 50, 100, 500, 1000, 5000, 10000};
    // Sums from 0 to 999 pass, and above that just the three round amounts. 1000 + 500 = 1500 is
    // made of good face values and still fails, so the faces and the sum have to be checked
    // separately.
    auto voiced = [](int sum) { return (sum >= 0 && sum <= 999) || sum == 1000 || sum == 5000 || sum == 10000; };
    auto sumOf = [](const Ints& values) {
        int sum = 0;
        for (int v : values) sum += v;
        return sum;
    };
    for (const auto& row : Shipped<WorkMoneyCoinListen1PatternMaster>("work_money_coin_listen_1_pattern")) {
        SCOPED_TRACE(row.PatternId());
        // A row whose wrong sets are all empty has no wrong choice to offer. The loop over wrong
        // sets below would pass silently on such a row, so this has to be asserted first.
        ASSERT_FALSE(row.IncorrectValuesArray().empty());
        EXPECT_TRUE(voiced(row.CorrectValue()));
        for (int v : row.CorrectValues()) EXPECT_TRUE(faces.count(v)) << v;
        for (const Ints& wrong : row.IncorrectValuesArray()) {
            for (int v : wrong) EXPECT_TRUE(faces.count(v)) << v;
            // A wrong set's sum must pass the same voice rule as the right one, not merely be
            // different.
            EXPECT_TRUE(voiced(sumOf(wrong)));
            // Compares amounts, not coins: {50, 50} against {100} is a different set, but both
            // come to 100 and the child would have two right answers.
            EXPECT_NE(sumOf(wrong), row.CorrectValue()) << "a wrong set that pays the same";
        }
    }
}

TEST_F(ListenRows, SoundWordAndVerbRowsNameRowsWithOtherWords) {
    const auto words = WorkOnomatopoeia1PatternMaster::LoadTableObject("Master/work_onomatopoeia_1_pattern");
    // Searches the whole word table by the word itself. The sound-word listening rows hold words,
    // not ids, so a misspelt word shows up as one without a row.
    auto hasRow = [&](const std::string& word) {
        return std::any_of(words->All().begin(), words->All().end(), [&](const auto& r) { return r.Onomatopoeia() == word; });
    };
    for (const auto& row : Shipped<WorkOnomatopoeiaListen1PatternMaster>("work_onomatopoeia_listen_1_pattern")) {
        SCOPED_TRACE(row.Onomatopoeia());
        EXPECT_TRUE(hasRow(row.Onomatopoeia()));
        // One usable wrong word is enough here, unlike the three asked for in the verb rows below.
        // It must differ from the asked word and have a row of its own.
        EXPECT_TRUE(std::any_of(row.IncorrectOnomatopoeias().begin(), row.IncorrectOnomatopoeias().end(),
                                [&](const std::string& w) { return w != row.Onomatopoeia() && hasRow(w); }));
    }
    for (const auto& row : Shipped<WorkVerbListen1PatternMaster>("work_verb_listen_1_pattern")) {
        SCOPED_TRACE(row.Verb());
        const WorkVerbPatternMaster* right = WorkVerbPatternMasterTable::FindByVerbPatternId(row.VerbPatternId());
        ASSERT_NE(right, nullptr);
        // The row stores the verb's text beside the id of its picture row, so the two can drift
        // apart when one table is edited. This holds them together.
        EXPECT_EQ(right->Text(), row.Verb()) << "the verb shown is not the picture's";
        const auto& verbs = WorkVerbPatternMasterTable::All();
        // Counts verb rows, not words, that could stand as a wrong picture: a row other than the
        // right one, without a large sprite, with another text, and with that text in the
        // listening row's wrong list. Leaving out right by address relies on verbs and right
        // coming from the same table.
        const auto wrong = std::count_if(verbs.begin(), verbs.end(), [&](const WorkVerbPatternMaster& v) {
            return &v != right && !v.IsLargeSprite() && v.Text() != right->Text() &&
                   std::find(row.IncorrectVerbs().begin(), row.IncorrectVerbs().end(), v.Text()) != row.IncorrectVerbs().end();
        });
        EXPECT_GE(wrong, MAX_CHOICES - 1);
    }
}

TEST_F(ListenRows, ShapeAndColourTasksOfferEnoughOtherValuesWithPictures) {
    // Shared by shapes and colours, whose enum types differ, hence the generic parameters. For
    // each value that may be asked, the wrong list without that value must still hold choiceCount
    // - 1 different ones. With three choices, correct {A, B} and incorrect {A, B, C}, asking A
    // leaves B and C, which is just enough.
    auto check = [](int choiceCount, const auto& correct, const auto& incorrect, const auto& hasPicture) {
        EXPECT_GE(choiceCount, 2);
        EXPECT_FALSE(correct.empty());
        for (const auto asked : correct) {
            // Rebuilt for each asked value, since the wrong list may contain the asked value
            // itself and what remains depends on which one is asked.
            std::set<int> others;
            for (const auto v : incorrect)
                if (v != asked) others.insert(int(v));
            EXPECT_GE(int(others.size()), choiceCount - 1) << int(asked);
        }
        // Wrong values need a picture as much as right ones do, because they're shown as choices
        // beside it.
        for (const auto v : correct) EXPECT_TRUE(hasPicture(v)) << int(v);
        for (const auto v : incorrect) EXPECT_TRUE(hasPicture(v)) << int(v);
    };
    const auto& shapes = ShapeSpriteMasterTable::All();
    for (const auto& row : Shipped<WorkShapeListen1Master>("work_shape_listen_1")) {
        SCOPED_TRACE(row.TaskId());
        check(row.ChoiceCount(), row.CorrectShapeTypes(), row.IncorrectShapeTypes(), [&](ShapeType t) {
            return std::any_of(shapes.begin(), shapes.end(), [&](const ShapeSpriteMaster& s) { return s.GetShapeType() == t; });
        });
    }
    const auto& colours = ColorSpriteMasterTable::All();
    for (const auto& row : Shipped<WorkColorListen1Master>("work_color_listen_1")) {
        SCOPED_TRACE(row.TaskId());
        check(row.ChoiceCount(), row.CorrectColorTypes(), row.IncorrectColorTypes(), [&](CommonSpriteColorType t) {
            return std::any_of(colours.begin(), colours.end(), [&](const ColorSpriteMaster& c) { return c.ColorType() == t; });
        });
    }
}

TEST_F(ListenRows, SentenceRowsReadTheirSentenceAndNameAnotherRow) {
    // Kept in a named vector because the lookup below returns pointers into it and the check
    // against &row compares addresses. Parsing the table a second time would make that comparison
    // meaningless.
    const auto sprites = Shipped<WorkSentenceSprite1PatternMaster>("work_sentence_sprite_1_pattern");
    for (const auto& row : sprites) {
        SCOPED_TRACE(row.Sentence());
        EXPECT_EQ(HeardVoice(row.VoiceFileName()), Unspaced(row.Sentence()));
        EXPECT_NE(row.SpriteFileName(), row.IncorrectSpriteFileName());
        // The wrong choice is given as the id of another row. It must exist, and it must not be
        // this row, nor one with the same sentence or picture, or both choices would be right.
        const auto* wrong = IHasPatternIdMasterExtensionMethods::FindByPatternId(sprites, row.IncorrectPatternId());
        ASSERT_NE(wrong, nullptr);
        EXPECT_NE(wrong, &row);
        EXPECT_NE(wrong->Sentence(), row.Sentence());
        EXPECT_NE(wrong->SpritePath(), row.SpritePath());
    }
    // Compare rows carry their wrong picture themselves, so there is no second row to look up and
    // the two file names just have to differ.
    for (const auto& row : Shipped<WorkSentenceCompare1PatternMaster>("work_sentence_compare_1_pattern")) {
        SCOPED_TRACE(row.Sentence());
        EXPECT_EQ(HeardVoice(row.VoiceFileName()), Unspaced(row.Sentence()));
        EXPECT_NE(row.SpriteFileName(), row.IncorrectSpriteFileName());
    }
}
