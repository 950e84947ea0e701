// The sentence choice and pairing screens over small fixture tables: the rows they refuse at load (with
// the row named), the second row the two-picture screen draws, and the pairs of the adjective screen.
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CorrectSentenceSentences.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentencePatternCheck.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceSentences.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Scripts/SentenceAdjective15/SentenceAdjective15Pairs.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSubject/Master/Generated/Scripts/Runtime/WorkSentenceSubject2PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerb/Scripts/SentenceVerb5/SentenceVerb5Pairs.h"

namespace MyProject {
namespace {

using Subject2 = WorkSentenceSubject2PatternMaster;
using Adjective2 = WorkSentenceAdjective2PatternMaster;
using Verb1 = WorkSentenceVerb1PatternMaster;

constexpr int kDraws = 200;

// The load check of a core over one task naming patternId: the refusal's message, or "" when taken.
template <class Row, class Fault>
std::string Refusal(const std::vector<Row>& rows, int patternId, Fault fault) {
    const MasterTableObject<WorkTaskPatternMaster> tasks({WorkTaskPatternMaster(1, {patternId})});
    const MasterTableObject<Row> patterns(rows);
    try {
        SentenceChoice::CheckPatternRows(tasks, "Master/fixture_task", patterns, "Master/fixture_pattern", fault);
    } catch (const MasterDataException& e) {
        return e.what();
    }
    return "";
}

Subject2 SubjectRow(int id, const std::string& picture, const std::string& subject1, const std::string& particle1, const std::string& subject2,
                    const std::string& particle2) {
    return Subject2(id, "fixture", picture, subject1, particle1, subject2, particle2, "おいかける", "fixture/" + picture + ".ogg");
}

Adjective2 AdjectiveRow(int id, const std::string& subject2, const std::string& adjective1, const std::string& adjective2) {
    return Adjective2(id, "fixture", "big", "ぞう", "は", adjective1, adjective1 + "く", subject2.empty() ? "" : "fixture",
                      subject2.empty() ? "" : "small", subject2, "は", adjective2, adjective2 + "く", "fixture/big.ogg", "fixture/small.ogg");
}

Verb1 VerbRow(int id, const std::string& verb, std::vector<std::string> wrong) {
    return Verb1(id, "fixture", verb, "ねこ", "が", "さかな", "を", verb, std::move(wrong), "fixture/" + verb + ".ogg", false);
}

TEST(SentencePickRows, RowsThatWouldShowTwoRightAnswersOrAnEmptyMarkAreRefusedWithTheirName) {
    struct Case {
        const char* what;
        std::function<std::string()> refusal;
        const char* because;  // "" when the row is taken
    };
    const std::vector<Case> cases = {
        {"a wrong verb that is empty",
         [] { return Refusal(std::vector{VerbRow(7, "たべる", {"のむ", ""})}, 7, &CorrectSentence::Verb1Fault); }, "empty wrong verb"},
        {"wrong verbs that are all the verb itself",
         [] { return Refusal(std::vector{VerbRow(7, "たべる", {"たべる"})}, 7, &CorrectSentence::Verb1Fault); }, "no wrong verb"},
        {"a wrong verb beside the verb", [] { return Refusal(std::vector{VerbRow(7, "たべる", {"たべる", "のむ"})}, 7, &CorrectSentence::Verb1Fault); },
         ""},
        {"a wrong particle equal to the right one",
         [] {
             return Refusal(std::vector{WorkSentenceParticle1PatternMaster(7, "fixture", "cat", "ねこ", "が", "ねる", "が", 8, "fixture/cat.ogg", false)},
                            7, &CorrectSentence::Particle1Fault);
         },
         "is the right one"},
        {"a wrong subject equal to the right one",
         [] {
             return Refusal(std::vector{WorkSentenceSubject1PatternMaster(7, "fixture", "cat", "ねこ", "が", "ねる", "ねこ", 8, "fixture/cat.ogg", false)},
                            7, &CorrectSentence::Subject1Fault);
         },
         "is the right one"},
        {"two equal subjects to exchange (one picture)",
         [] { return Refusal(std::vector{SubjectRow(7, "cats", "ねこ", "が", "ねこ", "を")}, 7, &CorrectSentence::Subject2ExchangedFault); },
         "changes nothing"},
        {"two equal subjects to exchange (two pictures)",
         [] { return Refusal(std::vector{SubjectRow(7, "cats", "ねこ", "が", "ねこ", "を")}, 7, &TwoPictureSentence::SubjectFault); },
         "changes nothing"},
        {"two different subjects", [] { return Refusal(std::vector{SubjectRow(7, "cat", "ねこ", "が", "ねずみ", "を")}, 7, &TwoPictureSentence::SubjectFault); },
         ""},
        {"two pairs ending in the same adjective",
         [] { return Refusal(std::vector{AdjectiveRow(7, "ねずみ", "おおきい", "おおきい")}, 7, &SentenceAdjective::SentenceAdjective15::PairFault); },
         "both pairs would be right"},
        {"a row without its second pair",
         [] { return Refusal(std::vector{AdjectiveRow(7, "", "おおきい", "")}, 7, &SentenceAdjective::SentenceAdjective15::PairFault); },
         "no partner"},
        {"a verb row no other row's verb can stand beside",
         [] {
             return Refusal(std::vector{VerbRow(7, "たべる", {"のむ"}), VerbRow(8, "ねる", {"たべる"})}, 7, &SentenceVerb::SentenceVerb4::PartnerFault);
         },
         "no row has one of its wrong verbs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = c.refusal();
        if (std::string(c.because).empty()) {
            EXPECT_EQ(message, "");
            continue;
        }
        EXPECT_NE(message.find("Master/fixture_pattern row 7"), std::string::npos) << message;
        EXPECT_NE(message.find(c.because), std::string::npos) << message;
    }
}

TEST(SentencePickRows, ATaskNamingAMissingPatternIsRefusedWithBothTables) {
    const std::string message = Refusal(std::vector{SubjectRow(7, "cat", "ねこ", "が", "ねずみ", "を")}, 9, &TwoPictureSentence::SubjectFault);
    EXPECT_NE(message.find("Master/fixture_task task 1"), std::string::npos) << message;
    EXPECT_NE(message.find("Master/fixture_pattern has no row 9"), std::string::npos) << message;
}

// The two-picture screen never draws a row whose exchanged sentence reads as its own: that panel would
// be right although it counts as wrong.
TEST(SentencePickRows, TheSecondPictureIsNeverARowWhoseExchangeChangesNothing) {
    struct Case {
        const char* what;
        std::vector<Subject2> rows;
        std::set<int> partners;  // the rows that may stand beside row 1
    };
    const std::vector<Case> cases = {
        {"a partner with the same particles is taken, the unchanged one never",
         {SubjectRow(1, "cat", "ねこ", "が", "ねずみ", "を"), SubjectRow(2, "dogs", "いぬ", "が", "いぬ", "を"), SubjectRow(3, "dog", "いぬ", "が", "ほね", "を"),
          SubjectRow(4, "bird", "とり", "が", "き", "に")},
         {3}},
        {"with only an unchanged row of the same particles, any changing row",
         {SubjectRow(1, "cat", "ねこ", "が", "ねずみ", "を"), SubjectRow(2, "dogs", "いぬ", "が", "いぬ", "を"), SubjectRow(4, "bird", "とり", "が", "き", "に")},
         {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MasterTableObject<Subject2> table(c.rows);
        const Subject2& drawn = table.All().front();
        std::set<int> seenPartners;
        std::set<int> rightPlaces;
        for (int draw = 0; draw < kDraws; ++draw) {
            const auto panels = TwoPictureSentence::SubjectPanels(table, drawn);
            ASSERT_NE(panels[0].isCorrect, panels[1].isCorrect);
            for (size_t i = 0; i < 2; ++i) {
                const auto& row = dynamic_cast<const Subject2&>(*panels[i].picture);
                if (&row != &drawn || panels[0].picture == panels[1].picture) seenPartners.insert(row.PatternId());
                EXPECT_EQ(panels[i].sentence, TwoPictureSentence::SubjectSentence(row, !panels[i].isCorrect));
                // Only the right panel reads the row's own sentence.
                EXPECT_EQ(panels[i].sentence == TwoPictureSentence::SubjectSentence(row, false), panels[i].isCorrect) << panels[i].sentence;
                if (panels[i].isCorrect) rightPlaces.insert(static_cast<int>(i));
            }
        }
        EXPECT_EQ(seenPartners, c.partners);
        EXPECT_EQ(rightPlaces, (std::set<int>{0, 1}));
    }
}

TEST(SentencePickRows, TheExchangedSubjectSentencesReadAsShown) {
    const Subject2 row = SubjectRow(1, "cat", "ねこ", "が", "ねずみ", "を");
    const std::string cat = ColorTagExtensionMethods::MarkAsRed("ねこ");
    const std::string mouse = ColorTagExtensionMethods::MarkAsRed("ねずみ");
    const CorrectSentence::Sentences one = CorrectSentence::Subject2Exchanged(MasterTableObject<Subject2>({row}), row);
    EXPECT_EQ(one.correct, cat + "が  " + mouse + "を  おいかける");
    EXPECT_EQ(one.wrong, mouse + "が  " + cat + "を  おいかける");
    EXPECT_EQ(one.voiceFileName, "fixture/cat.ogg");
    EXPECT_EQ(TwoPictureSentence::SubjectSentence(row, false), cat + "が\n" + mouse + "を\nおいかける");
    EXPECT_EQ(TwoPictureSentence::SubjectSentence(row, true), mouse + "が\n" + cat + "を\nおいかける");

    const WorkSentenceParticle1PatternMaster particle(1, "fixture", "cat", "ねこ", "が", "ねる", "を", 2, "fixture/cat.ogg", false);
    const CorrectSentence::Sentences two =
        CorrectSentence::Particle1(MasterTableObject<WorkSentenceParticle1PatternMaster>({particle}), particle);
    EXPECT_EQ(two.correct, "ねこ" + ColorTagExtensionMethods::MarkAsRed("が") + "  ねる");
    EXPECT_EQ(two.wrong, "ねこ" + ColorTagExtensionMethods::MarkAsRed("を") + "  ねる");
}

// The stored list may hold the verb itself; the red verb of the wrong sentence is never it.
TEST(SentencePickRows, TheWrongVerbIsNeverTheRowsOwn) {
    const Verb1 row = VerbRow(1, "たべる", {"たべる", "のむ"});
    const MasterTableObject<Verb1> table({row});
    for (int draw = 0; draw < kDraws; ++draw) {
        const CorrectSentence::Sentences sentences = CorrectSentence::Verb1(table, row);
        EXPECT_EQ(sentences.correct, "ねこが  さかなを  " + ColorTagExtensionMethods::MarkAsRed("たべる"));
        ASSERT_EQ(sentences.wrong, "ねこが  さかなを  " + ColorTagExtensionMethods::MarkAsRed("のむ"));
    }
}

// Each place keeps its own picture, subject and voice, whichever order and adjective are drawn.
TEST(SentencePickRows, TheAdjectivePairsKeepEachPictureWithItsSentence) {
    const MasterTableObject<Adjective2> table({AdjectiveRow(1, "ねずみ", "おおきい", "ちいさい")});
    const Adjective2& row = table.All().front();
    std::set<std::pair<int, std::string>> seen;
    for (int draw = 0; draw < kDraws; ++draw) {
        const auto pairs = SentenceAdjective::SentenceAdjective15::Draw(table, row);
        int right = 0;
        for (size_t i = 0; i < 2; ++i) {
            const size_t pair = pairs.PairAt(i);
            EXPECT_EQ(pairs.sentences[i], row.Subjects()[pair] + "は\n" + ColorTagExtensionMethods::MarkAsRed(pairs.adjective));
            EXPECT_EQ(pairs.voiceFileNames[i], row.VoiceFileNames()[pair]);
            EXPECT_EQ(pairs.adjectives[i], row.Adjectives()[pair]);
            if (pairs.adjectives[i] == pairs.adjective) ++right;
        }
        EXPECT_EQ(right, 1);
        seen.insert({pairs.orderIndex, pairs.adjective});
    }
    EXPECT_EQ(seen.size(), 4u) << "both orders with both adjectives";
}

}  // namespace
}  // namespace MyProject
