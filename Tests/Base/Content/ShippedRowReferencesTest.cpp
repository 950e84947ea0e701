// The shipped rows the sentence, counter and kanji works read: every reference a row makes names a row
// that is there, a wrong choice is never the right one and plainly does not fit, and every count a row
// can ask has its reading. A row that breaks one of these makes a task that cannot be answered, shows a
// sentence its voice does not read, or makes a set-up throw.
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/TimeType.h"
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSubject/Master/Generated/Scripts/Runtime/WorkSentenceSubject2PatternMaster.h"

using namespace MyProject;

namespace {

// Loads the shipped tables once for each test through the fixture and holds them against one
// another: sentence parts against the voice's text, wrong choices against the right one and the
// other rows' words, and ids against the rows they name. Heard gives the voice side of nearly
// every sentence comparison, and the later tests share the helpers for inflections, ids and
// partners. Tests that look up other rows first collect their words or ids in one pass, then check
// in a second, so a row may name one that stands after it. SCOPED_TRACE names the row in a
// failure. An EXPECT goes on to the next check, while an ASSERT ends the whole test, leaving the
// later rows unchecked.
struct ShippedRows : ::testing::Test {
    // The member root is initialised before this body runs, though it is declared below, so the
    // reload happens with the shipped root's scope already in place.
    ShippedRows() { VoiceTextTable::Reload(); }
    // GoogleTest builds a new fixture for each test and destroys it even when an ASSERT ended the
    // test early, so static tables are dealt with here and not at the end of a test. The member
    // root is still alive in this body; it goes only after it.
    ~ShippedRows() override {
        CommonSpriteMasterTable::ResetForTests();
        VoiceTextTable::Reload();
    }
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

// The voice's text without its spaces: what the child hears, to hold against what is shown.
std::string Heard(const std::string& voiceFileName) {
    // A missing voice does not throw: the marker text comes back, matches no sentence, and shows
    // the voice's name in the failed comparison. Only the ASCII space is removed, and only from
    // the voice, so a caller whose row text may hold spaces or line breaks must strip them itself.
    const auto text = VoiceTextTable::Find(voiceFileName);
    return text ? MasterText::ReplaceAll(*text, " ", "") : "(no voice " + voiceFileName + ")";
}

}  // namespace

TEST_F(ShippedRows, SoundWordRowsPutTheVerbLastAndOfferOtherRowsWords) {
    auto words = WorkOnomatopoeia1PatternMaster::LoadTableObject("Master/work_onomatopoeia_1_pattern");
    for (const auto& row : words->All()) {
        SCOPED_TRACE(row.Onomatopoeia());
        // The mazes show Text3 as the verb beside the word.
        EXPECT_FALSE(row.Text3().empty());
        // The four parts are joined as they stand, so a space inside one of them fails here
        // although the voice may have it.
        EXPECT_EQ(Heard(row.VoiceFileName()), row.Text1() + row.Onomatopoeia() + row.Text2() + row.Text3());
    }
    auto sentences = WorkSentenceOnomatopoeia1PatternMaster::LoadTableObject("Master/work_sentence_onomatopoeia_1_pattern");
    std::set<std::string> known;
    // The full set is needed before any row is checked, since a wrong word may belong to a row
    // further down.
    for (const auto& row : sentences->All()) known.insert(row.Onomatopoeia());
    for (const auto& row : sentences->All()) {
        SCOPED_TRACE(row.Subject() + row.Onomatopoeia());
        ASSERT_EQ(row.IncorrectOnomatopoeias().size(), 2u);
        for (const std::string& wrong : row.IncorrectOnomatopoeias()) {
            EXPECT_NE(wrong, row.Onomatopoeia());
            EXPECT_TRUE(known.count(wrong)) << wrong << " is the word of no row";
        }
    }
}

TEST_F(ShippedRows, ParticleRowsBreakTheirLinesOnceAndReadTheWrongSentence) {
    auto first = WorkParticle1PatternMaster::LoadTableObject("Master/work_particle_1_pattern");
    for (const auto& row : first->All()) {
        SCOPED_TRACE(row.Sentence());
        // With an empty list the loop below would compare nothing and pass, so emptiness is ruled
        // out first.
        ASSERT_FALSE(row.IncorrectParticles().empty());
        for (const std::string& wrong : row.IncorrectParticles()) EXPECT_NE(wrong, row.Particle());
        EXPECT_EQ(Heard(row.VoiceFileName()), row.Text1() + row.Particle() + row.Text2());
        // The second voice reads the same sentence with only the particle exchanged; the text
        // around it has to stay the same.
        EXPECT_EQ(Heard(row.IncorrectVoiceFileName()), row.Text1() + row.IncorrectParticle() + row.Text2());
    }
    auto second = WorkParticle2PatternMaster::LoadTableObject("Master/work_particle_2_pattern");
    for (const auto& row : second->All()) {
        SCOPED_TRACE(row.CorrectMultilineSentence());
        ASSERT_FALSE(row.IncorrectParticles().empty());
        for (const std::string& wrong : row.IncorrectParticles()) EXPECT_NE(wrong, row.Particle());
        // Text1 may carry a line break and Text2 spaces for display, neither of which is in what
        // Heard returns, so each is stripped of its own kind.
        EXPECT_EQ(Heard(row.VoiceFileName()), MasterText::ReplaceAll(row.Text1(), "\n", "") + row.Particle() + MasterText::ReplaceAll(row.Text2(), " ", ""));
        // Counting bytes is enough here: in UTF-8 no byte of a kana or kanji can equal the
        // newline.
        const size_t breaks = std::count(row.Text1().begin(), row.Text1().end(), '\n');
        // Together the two checks fix where the break stands. On two lines Text1 is Word1, the
        // break, then Word2, so neither word can hold a break of its own. On one line Text1 is
        // Word2 alone.
        if (row.IsMultiline()) {
            EXPECT_EQ(breaks, 1u);
            EXPECT_EQ(row.Text1(), row.Word1() + "\n" + row.Word2());
        } else {
            EXPECT_EQ(breaks, 0u);
            EXPECT_EQ(row.Text1(), row.Word2());
        }
    }
}

TEST_F(ShippedRows, WrongAdjectivesAreAnotherFormOfTheSameAdjective) {
    auto rows = WorkSentenceAdjective3PatternMaster::LoadTableObject("Master/work_sentence_adjective_3_pattern");
    for (const auto& row : rows->All()) {
        SCOPED_TRACE(row.Adjective());
        // The split is by character because a kana takes three bytes in UTF-8, and two different
        // kana can share their first bytes.
        const auto right = MasterText::Characters(row.Adjective()), wrong = MasterText::Characters(row.IncorrectAdjective());
        // The equal sizes also keep the comparison below in range, as std::equal with three
        // iterators reads from the second list without knowing its end. For あかい and あかく it
        // compares あ and か, then the last check sees い against く.
        ASSERT_EQ(right.size(), wrong.size()) << row.IncorrectAdjective();
        ASSERT_GE(right.size(), 2u);
        // The works that ask for the ending compare the last character alone.
        EXPECT_TRUE(std::equal(right.begin(), right.end() - 1, wrong.begin())) << row.IncorrectAdjective();
        EXPECT_NE(right.back(), wrong.back());
    }
}

TEST_F(ShippedRows, WrongVerbsAreVerbsOfOtherRows) {
    auto rows = WorkSentenceVerb1PatternMaster::LoadTableObject("Master/work_sentence_verb_1_pattern");
    std::set<std::string> verbs;
    for (const auto& row : rows->All()) verbs.insert(row.Verb());
    for (const auto& row : rows->All()) {
        SCOPED_TRACE(row.WordParticle2() + row.Verb());
        ASSERT_FALSE(row.IncorrectVerbs().empty());
        // The set drops repeats, so a list of three with one verb twice leaves two and the sizes
        // differ. Both ends of the range come from separate calls, which is valid only while the
        // accessor returns a reference to one and the same list.
        const std::set<std::string> distinct(row.SourceIncorrectVerbs().begin(), row.SourceIncorrectVerbs().end());
        EXPECT_EQ(distinct.size(), row.SourceIncorrectVerbs().size()) << "a wrong verb listed twice";
        for (const std::string& wrong : row.IncorrectVerbs()) {
            EXPECT_NE(wrong, row.Verb());
            EXPECT_TRUE(verbs.count(wrong)) << wrong << " is the verb of no row";
        }
    }
}

TEST_F(ShippedRows, EveryCountingRowHasAPartnerAndItsReading) {
    auto rows = WorkSentenceHowToCount1PatternMaster::LoadTableObject("Master/work_sentence_how_to_count_1_pattern");
    std::map<int, int> perCategory;
    for (const auto& row : rows->All()) ++perCategory[row.Category()];
    for (const auto& row : rows->All()) {
        SCOPED_TRACE(row.Subject());
        ASSERT_NE(row.HowToCountTypeNumberMaster(), nullptr);
        EXPECT_EQ(Heard(row.VoiceFileName()), MasterText::ReplaceAll(row.Sentence(), " ", ""));
        // The row counts itself, so two is the least that leaves another row in its category.
        EXPECT_GE(perCategory[row.Category()], 2);
        const auto& wrong = row.IncorrectHowToCountTypes();
        EXPECT_EQ(std::count(wrong.begin(), wrong.end(), row.HowToCountType()), 0);
        // The paired panel: same category and count, another picture, each counter wrong for the other.
        bool partner = false;
        // The row needs no explicit skip: its own picture is the same as itself, so it can never
        // be its own partner. The wrong lists must name each other's counter in both directions;
        // if this row lists the other's counter but the other does not list this one's, the pair
        // does not count.
        for (const auto& other : rows->All()) {
            const auto& otherWrong = other.IncorrectHowToCountTypes();
            partner |= other.Category() == row.Category() && other.SpritePath() != row.SpritePath() && other.Count() == row.Count() &&
                       std::count(wrong.begin(), wrong.end(), other.HowToCountType()) > 0 &&
                       std::count(otherWrong.begin(), otherWrong.end(), row.HowToCountType()) > 0;
        }
        EXPECT_TRUE(partner);
    }
}

TEST_F(ShippedRows, EveryCounterReadsEachCountFromOneToTenOnce) {
    std::map<std::pair<int, int>, int> readings;
    for (const auto& row : HowToCountTypeNumberMasterTable::All()) {
        // Keyed by counter and number, so a second row for the same pair raises the count to 2 and
        // fails below just as a missing one does.
        ++readings[{static_cast<int>(row.GetHowToCountType()), row.Number()}];
        EXPECT_TRUE(VoiceTextTable::Find(row.VoiceFileName()).has_value()) << row.Text();
    }
    // The loop walks the enum by its integer values, so the values from NIN to KAI must have no
    // gaps; a gap would be asked for as a counter without readings.
    for (int type = static_cast<int>(HowToCountType::NIN); type <= static_cast<int>(HowToCountType::KAI); ++type) {
        // A pair that was never counted reads as 0 from the map. The extra parentheses keep the
        // comma inside the braces from splitting the macro's arguments.
        for (int number = 1; number <= 10; ++number) EXPECT_EQ((readings[{type, number}]), 1) << "counter " << type << ", " << number;
    }
    // Ten is the irregular reading of this counter: it is not formed by adding つ to the number.
    const HowToCountTypeNumberMaster* ten = HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), HowToCountType::TU, 10);
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->Text(), "とお");
}

TEST_F(ShippedRows, EveryCounterHasANarrowPictureAndPeopleEnoughForTen) {
    // Sets of picture paths, so two rows with the same picture count once. That is what makes the
    // size for NIN at the end a number of different people and not of rows.
    std::map<HowToCountType, std::set<std::string>> narrow;
    for (const auto& row : HowToCountSpriteMasterTable::All()) {
        SCOPED_TRACE(row.CommonSpriteId());
        if (row.IsCommonSprite()) {
            ASSERT_NE(row.GetCommonSpriteMaster(), nullptr);
        }
        // Wide pictures still have their sprite reference checked above; they just do not help a
        // counter to its narrow picture.
        if (!row.IsSmallWidth()) continue;
        for (HowToCountType type : row.HowToCountTypes()) narrow[type].insert(row.SpritePath());
    }
    // This range ends at TU, while the readings above are asked up to KAI.
    for (int type = static_cast<int>(HowToCountType::NIN); type <= static_cast<int>(HowToCountType::TU); ++type) {
        EXPECT_FALSE(narrow[static_cast<HowToCountType>(type)].empty()) << "counter " << type;
    }
    // Counting people shows as many different people as the larger count.
    EXPECT_GE(narrow[HowToCountType::NIN].size(), 10u);
}

TEST_F(ShippedRows, WrongTimeWordsComeFromAnotherRowOfAnotherTense) {
    using SentenceTime::TimeType;
    // Three groups: KINOU and SAKKI give 0, IMA gives 1, and every other value falls into 2. A
    // SAKKI row with a KINOU row as its wrong one gives 0 and 0 and fails; with an IMA row it
    // gives 0 and 1 and passes. A new past or present time word has to be added here, or it counts
    // as group 2.
    auto tense = [](TimeType t) { return t == TimeType::KINOU || t == TimeType::SAKKI ? 0 : t == TimeType::IMA ? 1 : 2; };
    auto rows = WorkSentenceTime1PatternMaster::LoadTableObject("Master/work_sentence_time_1_pattern");
    for (const auto& row : rows->All()) {
        SCOPED_TRACE(row.PatternId());
        const WorkSentenceTime1PatternMaster* wrong = nullptr;
        for (const auto& other : rows->All()) {
            if (other.PatternId() == row.IncorrectPatternId()) wrong = &other;
        }
        // Must come before the two checks below, which read through the pointer.
        ASSERT_NE(wrong, nullptr) << "names no row";
        EXPECT_NE(wrong->PatternId(), row.PatternId());
        EXPECT_NE(tense(wrong->TimeType()), tense(row.TimeType())) << "the wrong time word fits the sentence";
    }
}

TEST_F(ShippedRows, KanjiWordsHavePicturesAndTheWordsTheWorksName) {
    for (const KanjiWordMaster& word : KanjiWordMasterTable::All()) {
        SCOPED_TRACE(word.KanjiWord());
        EXPECT_TRUE(word.HasSpritePath());
        EXPECT_EQ(Heard(word.VoiceFileName()), word.HiraganaWord());
        // Every kanji has its reading above it; a kana has none, or the word would be read twice.
        const auto& characters = word.KanjiWordCharacters();
        // Rubies run parallel to the characters, one entry each, with an empty entry for a kana.
        // The equality tests both directions at once: for 日よう日 the entries must be filled, empty,
        // empty, filled.
        for (size_t i = 0; i < characters.size(); ++i)
            EXPECT_EQ(KatakanaUtils::IsHiraganaOrKatakana(characters[i]), word.Rubies()[i].empty()) << characters[i];
    }
    for (const char* named : {"左", "まん中", "右", "上", "下", "日よう日", "月よう日", "火よう日", "水よう日", "木よう日", "金よう日", "土よう日"})
        EXPECT_NE(KanjiWordMasterTable::FindByKanjiWord(named), nullptr) << named;
    for (const MoneyMaster& money : MoneyMasterTable::All()) {
        SCOPED_TRACE(money.Value());
        if (money.KanjiName().empty()) continue;  // the 10000-yen note
        ASSERT_NE(money.GetKanjiWordMaster(), nullptr);
        EXPECT_EQ(Heard(money.KanjiVoiceFileName()), money.GetKanjiWordMaster()->HiraganaWord());
    }
}

// The handwritten number works hide any numeral of a number and weigh the kanji of its row against the
// writing: every numeral has one row, and each rival is another kanji the recognition has a pattern of
// (a rival without one would drop out of the weighing unseen).
TEST_F(ShippedRows, EveryKanjiNumeralHasRivalsTheRecognitionKnows) {
    std::set<std::string> recognised;
    for (const WorkHandwritingRecognitionPatternMaster& pattern : WorkHandwritingRecognitionPatternMasterTable::All()) recognised.insert(pattern.Character());
    const auto table = WorkKanjiCrosswordIncorrectPatternMaster::LoadTableObject("Master/work_kanji_crossword_incorrect_pattern");
    std::map<std::string, int> rows;
    for (const WorkKanjiCrosswordIncorrectPatternMaster& row : table->All()) {
        SCOPED_TRACE(row.Kanji());
        // Counts the rows of each kanji for the check of the numerals at the end. Kanji that are
        // no numeral pass through the other checks too, but how many rows they have is not tested.
        ++rows[row.Kanji()];
        EXPECT_TRUE(recognised.contains(row.Kanji()));
        const std::set<std::string> rivals(row.IncorrectKanjis().begin(), row.IncorrectKanjis().end());
        EXPECT_EQ(rivals.size(), row.IncorrectKanjis().size()) << "a rival twice";
        EXPECT_FALSE(rivals.empty());
        EXPECT_FALSE(rivals.contains(row.Kanji()));
        for (const std::string& rival : rivals) EXPECT_TRUE(recognised.contains(rival)) << rival;
    }
    std::vector<std::string> numerals;
    for (int number = 1; number <= 10; ++number) numerals.push_back(MyProjectConst::GetKanji(number));
    numerals.push_back("百");  // the hundreds, up to the 999 the number works write
    // A numeral without a row reads as 0 from the map, so this catches a missing row as well as a
    // double one.
    for (const std::string& numeral : numerals) EXPECT_EQ(rows[numeral], 1) << numeral;
}

// ---- The word-class sentence rows ----
namespace {

// A wrong form of an adjective is the same word inflected: its last character changed (あかい, あかく)
// or one ending added (きれい, きれいな); never another word.
bool IsInflectionOf(const std::string& right, const std::string& wrong) {
    const auto a = MasterText::Characters(right), b = MasterText::Characters(wrong);
    // The empty case must leave first, because end() - 1 below has no meaning on an empty list.
    if (a.empty() || a == b) return false;
    // Same length: everything but the last character must agree. あかい and あおい already differ at the
    // second character, so that is another word and gives false.
    if (a.size() == b.size()) return std::equal(a.begin(), a.end() - 1, b.begin()) && a.back() != b.back();
    // One longer: the whole right form must open the wrong one, as きれい (3) opens きれいな (4). A
    // shorter form, or one longer by two or more, gives false.
    return b.size() == a.size() + 1 && std::equal(a.begin(), a.end(), b.begin());
}

template <class Rows>
void ExpectDistinctIdsAndEnoughRows(const Rows& rows) {
    // Distinct ids are counted, not rows, so copied rows cannot make up the minimum: with five
    // tasks, twelve rows holding only nine ids still fail.
    std::set<int> ids;
    for (const auto& row : rows) EXPECT_TRUE(ids.insert(row.PatternId()).second) << "pattern id " << row.PatternId() << " twice";
    // Ten missions of five tasks: no row comes back within two missions.
    EXPECT_GE(ids.size(), static_cast<size_t>(2 * MyProjectConst::TASK_COUNT));
}

// The row a row's GroupPatternId names: another row of its table; nullptr (a failure) when none is.
template <class Rows, class Row>
const Row* PartnerOf(const Rows& rows, const Row& row) {
    const Row* partner = IHasPatternIdMasterExtensionMethods::FindByPatternId(rows, row.GroupPatternId());
    // ADD_FAILURE is used because an ASSERT can only stand in a function that returns void. A row
    // that is its own partner is reported but still returned, so callers have to skip only on
    // nullptr. The pointer leads into rows and lives no longer than they do.
    if (!partner) {
        ADD_FAILURE() << "partner " << row.GroupPatternId() << " is no row";
    } else if (partner->PatternId() == row.PatternId()) {
        ADD_FAILURE() << "the row is its own partner";
    }
    return partner;
}

// The two-picture works pair a row with one of another picture and the same two particles.
template <class Rows, class Row>
bool HasPartnerOfAnotherPicture(const Rows& rows, const Row& row) {
    // The row itself is passed over without comparing ids, since its picture cannot differ from
    // its own.
    for (const auto& other : rows)
        if (other.SpritePath() != row.SpritePath() && other.Particles() == row.Particles()) return true;
    return false;
}

}  // namespace

TEST_F(ShippedRows, OnePictureAdjectiveRowsHideACharacterOfBothFormsAndOfferRealWrongForms) {
    auto rows = WorkSentenceAdjective1PatternMaster::LoadTableObject("Master/work_sentence_adjective_1_pattern");
    ExpectDistinctIdsAndEnoughRows(rows->All());
    for (const auto& row : rows->All()) {
        SCOPED_TRACE(row.Subject() + row.Particle() + row.Adjective());
        EXPECT_TRUE(IsInflectionOf(row.Adjective(), row.IncorrectAdjective())) << row.IncorrectAdjective();
        for (const std::string* word : {&row.Subject(), &row.Particle(), &row.Adjective2(), &row.AdjectiveSuffix(), &row.Subject2()})
            EXPECT_FALSE(word->empty());
        // Both handwriting forms hide character HideNumber of their adjective; the wrong character must
        // be one character that is not the hidden one.
        const auto first = MasterText::Characters(row.Adjective()), second = MasterText::Characters(row.Adjective2());
        // HideNumber counts from 1. Testing the lower bound first matters, as a negative number
        // cast to size_t would become huge. The upper bound is the shorter of the two forms, so
        // the index HideNumber - 1 below is valid in both: 3 on あかい means index 2, い, which the
        // wrong character then must not be.
        ASSERT_GE(row.HideNumber(), 1);
        ASSERT_LE(static_cast<size_t>(row.HideNumber()), std::min(first.size(), second.size()));
        EXPECT_EQ(MasterText::Length(row.IncorrectCharacter()), 1);
        EXPECT_NE(row.IncorrectCharacter(), first[row.HideNumber() - 1]);
        EXPECT_NE(row.IncorrectCharacter(), second[row.HideNumber() - 1]);
        EXPECT_EQ(Heard(row.VoiceFileName1()), row.Subject() + row.Particle() + row.Adjective());
        // The second voice reads the other word order: the adjective with its suffix, then the
        // subject.
        EXPECT_EQ(Heard(row.VoiceFileName2()), row.Adjective2() + row.AdjectiveSuffix() + row.Subject2());
    }
}

TEST_F(ShippedRows, TwoPictureAdjectiveRowsPairTwoDifferentAdjectivesEachOfItsPicture) {
    auto rows = WorkSentenceAdjective2PatternMaster::LoadTableObject("Master/work_sentence_adjective_2_pattern");
    ExpectDistinctIdsAndEnoughRows(rows->All());
    for (const auto& row : rows->All()) {
        SCOPED_TRACE(row.Subject1() + row.Adjective1() + " / " + row.Subject2() + row.Adjective2());
        // The connect and pair works tell the sentences apart by their adjectives alone.
        EXPECT_NE(row.Adjective1(), row.Adjective2());
        EXPECT_NE(row.SpritePaths()[0], row.SpritePaths()[1]);
        EXPECT_TRUE(IsInflectionOf(row.Adjective1(), row.IncorrectAdjective1())) << row.IncorrectAdjective1();
        EXPECT_TRUE(IsInflectionOf(row.Adjective2(), row.IncorrectAdjective2())) << row.IncorrectAdjective2();
        // The lists must agree by position: entry i of the voices, subjects, particles and
        // adjectives belongs to one sentence.
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Heard(row.VoiceFileNames()[i]), row.Subjects()[i] + row.Particles()[i] + row.Adjectives()[i]);
    }
}

TEST_F(ShippedRows, ParticleRowsComeInPartnerPairsOfOnePictureAndTwoParticles) {
    auto rows = WorkSentenceParticle1PatternMaster::LoadTableObject("Master/work_sentence_particle_1_pattern");
    ExpectDistinctIdsAndEnoughRows(rows->All());
    for (const auto& row : rows->All()) {
        SCOPED_TRACE(row.Subject() + row.Particle() + row.Verb());
        const auto* partner = PartnerOf(rows->All(), row);
        // The failure is already recorded by PartnerOf, so the test goes on with the next row.
        if (!partner) continue;
        // Demanding the reference back splits the table into closed pairs. If row 1 and row 2 name
        // each other and row 3 names row 1, row 3 fails, because its partner points to 2.
        EXPECT_EQ(partner->GroupPatternId(), row.PatternId()) << "the partner names another row";
        // Two sentences shown under the drawn row's one picture: the picture fits both, and the two
        // blanks ask for different particles.
        EXPECT_EQ(partner->SpritePath(), row.SpritePath());
        EXPECT_NE(partner->Particle(), row.Particle());
        EXPECT_NE(row.IncorrectParticle(), row.Particle());
        EXPECT_FALSE(row.IncorrectParticle().empty());
        EXPECT_EQ(Heard(row.VoiceFileName()), row.Subject() + row.Particle() + row.Verb());
    }
}

TEST_F(ShippedRows, TwoWordRowsChangeWhenTheirWordsSwapAndShareParticlesWithAnotherPicture) {
    auto rows = WorkSentenceSubject2PatternMaster::LoadTableObject("Master/work_sentence_subject_2_pattern");
    ExpectDistinctIdsAndEnoughRows(rows->All());
    for (const auto& row : rows->All()) {
        SCOPED_TRACE(row.Subject1() + row.Particle1() + row.Subject2() + row.Particle2() + row.Verb());
        EXPECT_NE(row.Subject1(), row.Subject2()) << "the exchanged sentence would be the right one";
        EXPECT_NE(row.Particle1(), row.Particle2());
        EXPECT_TRUE(HasPartnerOfAnotherPicture(rows->All(), row)) << "no row of another picture with the same particles";
        EXPECT_EQ(Heard(row.VoiceFileName()), row.Subject1() + row.Particle1() + row.Subject2() + row.Particle2() + row.Verb());
    }
}

TEST_F(ShippedRows, ThreeWordAdjectiveRowsReadTheirWordsAndEnoughPutTheAdjectiveFirstOrSecond) {
    auto rows = WorkSentenceAdjective3PatternMaster::LoadTableObject("Master/work_sentence_adjective_3_pattern");
    ExpectDistinctIdsAndEnoughRows(rows->All());
    // The ids of the rows whose adjective is the first or second word. They need their own
    // minimum, as the table can be large enough while too few of its rows suit that work.
    std::set<int> early;
    for (const auto& row : rows->All()) {
        // An empty word would leave two spaces in a row; they are joined for the trace only, not
        // for any check.
        SCOPED_TRACE(MasterText::ReplaceAll(row.Word1() + " " + row.Word2() + " " + row.Word3(), "  ", " "));
        ASSERT_GE(row.AdjectiveNumber(), 1);
        ASSERT_LE(row.AdjectiveNumber(), 3);
        if (row.AdjectiveNumber() <= 2) early.insert(row.PatternId());
        EXPECT_EQ(Heard(row.VoiceFileName()), row.Word1() + row.Word2() + row.Word3());
        // The wrong-character work changes the first place the adjective stands: it must be its own word.
        std::string before;
        // Rebuilds the shown text up to the adjective, one space after each word, and expects the
        // first match exactly at its end. With one word of three characters before it, before has
        // length 4 and the adjective must first be found at 4; if that word held the adjective
        // too, the match would come earlier and fail. With the adjective first, both sides are 0.
        for (int i = 0; i < row.AdjectiveIndex(); ++i) before += row.Words()[static_cast<size_t>(i)] + " ";
        EXPECT_EQ(MasterText::IndexOf(before + row.Adjective(), row.Adjective()), MasterText::Length(before));
    }
    // The work that cuts the adjective inside its word takes the first or second word only.
    EXPECT_GE(early.size(), static_cast<size_t>(2 * MyProjectConst::TASK_COUNT));
}

TEST_F(ShippedRows, TwoParticleRowsChangeWhenTheirParticlesSwapAndShareThemWithAnotherPicture) {
    auto rows = WorkSentenceParticle2PatternMaster::LoadTableObject("Master/work_sentence_particle_2_pattern");
    ExpectDistinctIdsAndEnoughRows(rows->All());
    for (const auto& row : rows->All()) {
        SCOPED_TRACE(row.Subject1() + row.Particle1() + row.Subject2() + row.Particle2() + row.Verb());
        EXPECT_NE(row.Particle1(), row.Particle2()) << "the exchanged sentence would be the right one";
        // Each wrong particle is held only against the right one of its own blank; it may equal
        // the right one of the other blank.
        EXPECT_NE(row.IncorrectParticle1(), row.Particle1());
        EXPECT_NE(row.IncorrectParticle2(), row.Particle2());
        EXPECT_TRUE(HasPartnerOfAnotherPicture(rows->All(), row)) << "no row of another picture with the same particles";
        EXPECT_EQ(Heard(row.VoiceFileName()), row.Subject1() + row.Particle1() + row.Subject2() + row.Particle2() + row.Verb());
    }
}

TEST_F(ShippedRows, SubjectRowsNameAPartnerWithAnotherSubjectAndReadTheirSentence) {
    auto rows = WorkSentenceSubject1PatternMaster::LoadTableObject("Master/work_sentence_subject_1_pattern");
    ExpectDistinctIdsAndEnoughRows(rows->All());
    for (const auto& row : rows->All()) {
        SCOPED_TRACE(row.Subject() + row.Particle() + row.Verb());
        // Unlike the particle rows, the partner here need not name this row back; it only has to
        // exist, be another row and have another subject.
        const auto* partner = PartnerOf(rows->All(), row);
        if (!partner) continue;
        // The two subject cards of a pair must tell the sentences apart.
        EXPECT_NE(partner->Subject(), row.Subject());
        EXPECT_NE(row.IncorrectSubject(), row.Subject());
        EXPECT_FALSE(row.IncorrectSubject().empty());
        EXPECT_EQ(Heard(row.VoiceFileName()), row.Subject() + row.Particle() + row.Verb());
    }
}
