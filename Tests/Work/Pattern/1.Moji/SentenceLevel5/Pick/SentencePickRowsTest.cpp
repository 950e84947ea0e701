// The sentence choice and pairing screens over small fixture tables: the rows they refuse at load (with
// the row named), the second row the two-picture screens draw, the wrong sentences of the counter,
// sound-word and time-word tables, and the pairs of the adjective screen.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CorrectSentenceSentences.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CounterSoundTimeSentences.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Partners/SentencePartners.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentencePatternCheck.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/CounterSoundPanels.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceSentences.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Scripts/SentenceAdjective15/SentenceAdjective15Pairs.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSubject/Master/Generated/Scripts/Runtime/WorkSentenceSubject2PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceTime/Scripts/SentenceTime9/SentenceTime9Options.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerb/Scripts/SentenceVerb5/SentenceVerb5Pairs.h"

namespace MyProject {
namespace {

using Subject2 = WorkSentenceSubject2PatternMaster;
using Adjective2 = WorkSentenceAdjective2PatternMaster;
using Verb1 = WorkSentenceVerb1PatternMaster;
using Counter = WorkSentenceHowToCount1PatternMaster;
using Sound = WorkSentenceOnomatopoeia1PatternMaster;
using Time = WorkSentenceTime1PatternMaster;
using HowToCountType::HIKI;
using HowToCountType::HON;
using HowToCountType::KAI;
using HowToCountType::NIN;
using HowToCountType::NONE;
using HowToCountType::TOU;

// Builds small tables in memory with one-line row makers and runs the sentence sources on them in
// two ways. Load checks go through Refusal, which turns the thrown exception into its message so
// that a list of cases can compare text. Panels and pairs are drawn at random, so those tests
// repeat the draw kDraws times, check every result, and collect the partners and places seen in
// sets that are compared after the loop. Several tests tell rows apart by address, so they draw
// with a reference into the table itself and keep that table alive while the panels are read.
constexpr int kDraws = 200;

// The load check of a core over one task naming patternId: the refusal's message, or "" when taken.
template <class Row, class Fault>
std::string Refusal(const std::vector<Row>& rows, int patternId, Fault fault) {
    // The single task has id 1 and lists only patternId. That id is the "task 1" a message about a
    // missing pattern has to name.
    const MasterTableObject<WorkTaskPatternMaster> tasks({WorkTaskPatternMaster(1, {patternId})});
    const MasterTableObject<Row> patterns(rows);
    try {
        // The check reports by throwing, and the two names passed here are the ones its messages
        // must repeat. The fault argument takes the table and one row and answers with a reason,
        // or with empty text when the row is acceptable.
        SentenceChoice::CheckPatternRows(tasks, "Master/fixture_task", patterns, "Master/fixture_pattern", fault);
    } catch (const MasterDataException& e) {
        // The text is copied into the returned string before the exception object ends. An
        // exception of another type is not caught here and fails the test instead of passing for a
        // refusal.
        return e.what();
    }
    return "";
}

// The verb is fixed and the voice file follows the picture, so "cat" gives "fixture/cat.ogg". Rows
// made here differ only in id, picture, subjects and particles, which are what the exchange rules
// look at.
Subject2 SubjectRow(int id, const std::string& picture, const std::string& subject1, const std::string& particle1, const std::string& subject2,
                    const std::string& particle2) {
    return Subject2(id, "fixture", picture, subject1, particle1, subject2, particle2, "おいかける", "fixture/" + picture + ".ogg");
}

// An empty subject2 also blanks the two columns before it, which makes a row without a second
// pair; the second voice name stays filled. The く forms are plain joins, おおきい giving おおきいく, and no
// expectation here reads them.
Adjective2 AdjectiveRow(int id, const std::string& subject2, const std::string& adjective1, const std::string& adjective2) {
    return Adjective2(id, "fixture", "big", "ぞう", "は", adjective1, adjective1 + "く", subject2.empty() ? "" : "fixture",
                      subject2.empty() ? "" : "small", subject2, "は", adjective2, adjective2 + "く", "fixture/big.ogg", "fixture/small.ogg");
}

// The verb fills two columns and names the voice file, while ねこが and さかなを are fixed. Sentences of
// two such rows can therefore differ only in the verb.
Verb1 VerbRow(int id, const std::string& verb, std::vector<std::string> wrong) {
    return Verb1(id, "fixture", verb, "ねこ", "が", "さかな", "を", verb, std::move(wrong), "fixture/" + verb + ".ogg", false);
}

// The category limits which rows may become partners, and the wrong list holds counter types, not
// row ids. The subject fills two columns and names the voice file.
Counter CounterRow(int id, int category, const std::string& subject, int count, HowToCountType type, std::vector<HowToCountType> wrong) {
    return Counter(id, category, "fixture", subject, subject, count, type, std::move(wrong), "fixture/" + subject + ".ogg", false);
}

// The wrong sound word is stored as text in the row itself, so a single row is enough to build a
// wrong sentence. The two-picture screen still needs a second row that has that word as its own.
Sound SoundRow(int id, const std::string& subject, const std::string& sound, const std::string& verb, const std::string& wrong) {
    return Sound(id, "fixture", subject, subject, "が", sound, "と", verb, wrong, "", "", "fixture/" + subject + ".ogg", false);
}

// The time is given as the enum's name, such as "ASHITA", and wrong is the id of another row, not
// a word. With ぼくは and こうえんに fixed, the time word and the verb are the only words of the sentence
// that vary.
Time TimeRow(int id, const std::string& picture, const std::string& time, const std::string& verb, int wrong) {
    return Time(id, "fixture", picture, time, "ぼくは", "こうえんに", verb, wrong, "fixture/" + picture + ".ogg", false);
}

// Expected texts use the same marking function as the program, so the tests pin which words are
// marked and leave the form of the tag free to change.
std::string Red(const std::string& word) { return ColorTagExtensionMethods::MarkAsRed(word); }
// Rows are made with the enum's name but sentences show this text, so expectations have to go
// through here and not reuse the name.
const std::string& TimeText(SentenceTime::TimeType type) { return SentenceTime::TimeTypeExtensionMethods::GetText(type); }

// Row 7 is the row under check in every case; a row 8 is there only as a possible partner or
// lender. Where a rule has a close neighbour, the accepted variant is listed too, so that a check
// that refuses too much also fails.
TEST(SentencePickRows, RowsThatWouldShowTwoRightAnswersOrAnEmptyMarkAreRefusedWithTheirName) {
    struct Case {
        const char* what;
        // Kept as a function so that the check runs inside the loop, after the case's name has
        // been put on the trace.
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
             // The right and the wrong particle are both が, so both buttons would read ねこが  ねる and
             // neither could be counted as wrong.
             return Refusal(std::vector{WorkSentenceParticle1PatternMaster(7, "fixture", "cat", "ねこ", "が", "ねる", "が", 8, "fixture/cat.ogg", false)},
                            7, &CorrectSentence::Particle1Fault);
         },
         "is the right one"},
        {"a wrong subject equal to the right one",
         [] {
             // The same clash in the subject: the wrong subject ねこ equals the right one, so the
             // two sentences would be identical.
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
             // The search starts from row 7's own wrong verbs. It wants a row whose verb is のむ,
             // and row 8 has ねる. That row 8 lists たべる as wrong does not help, because the listing
             // is not read in that direction.
             return Refusal(std::vector{VerbRow(7, "たべる", {"のむ"}), VerbRow(8, "ねる", {"たべる"})}, 7, &SentenceVerb::SentenceVerb4::PartnerFault);
         },
         "no row has one of its wrong verbs"},
        // Counter rows: the counter must have its existence verb and every number shown its reading.
        {"counted with 回, which has no existence verb",
         [] { return Refusal(std::vector{CounterRow(7, 1, "たいこ", 3, KAI, {HON})}, 7, &CorrectSentence::HowToCount2Fault); }, "no existence verb"},
        {"a count the counter table cannot read",
         [] { return Refusal(std::vector{CounterRow(7, 1, "いぬ", 25, HIKI, {HON})}, 7, &CorrectSentence::HowToCount2Fault); }, "no reading of 25"},
        {"wrong counters that are all its own",
         [] { return Refusal(std::vector{CounterRow(7, 1, "いぬ", 3, HIKI, {HIKI})}, 7, &CorrectSentence::HowToCount2Fault); },
         "no wrong counter other than its own"},
        {"a wrong counter that may be drawn without an existence verb",
         [] { return Refusal(std::vector{CounterRow(7, 1, "いぬ", 3, HIKI, {HON, KAI})}, 7, &CorrectSentence::HowToCount2Fault); },
         "wrong counter 11 has no existence verb"},
        {"its own counter among the wrong ones is left out", [] {
             // HIKI is dropped from the list and HON remains, so the row is taken. With HIKI alone
             // nothing would remain and the row is refused, as an earlier case shows.
             return Refusal(std::vector{CounterRow(7, 1, "いぬ", 3, HIKI, {HIKI, HON})}, 7, &CorrectSentence::HowToCount2Fault);
         }, ""},
        {"counted with no counter (the number work)",
         [] { return Refusal(std::vector{CounterRow(7, 1, "いぬ", 3, NONE, {HON})}, 7, &CorrectSentence::HowToCount8Fault); }, "no existence verb"},
        {"a count of 10 has 9 as its one neighbour",
         [] { return Refusal(std::vector{CounterRow(7, 1, "えんぴつ", 10, HON, {})}, 7, &CorrectSentence::HowToCount8Fault); }, ""},
        // Sound-word rows.
        {"a wrong sound word that is the right one",
         [] { return Refusal(std::vector{SoundRow(7, "かえる", "ぴょんぴょん", "はねる", "ぴょんぴょん")}, 7, &CorrectSentence::Onomatopoeia2Fault); },
         "is the right one"},
        {"no wrong sound word",
         [] { return Refusal(std::vector{SoundRow(7, "かえる", "ぴょんぴょん", "はねる", "")}, 7, &CorrectSentence::Onomatopoeia2Fault); },
         "no wrong sound word"},
        // Time-word rows: the row IncorrectPatternId names lends the wrong verb or time word.
        {"a wrong row that is missing",
         [] { return Refusal(std::vector{TimeRow(7, "park", "ASHITA", "いく", 9)}, 7, &CorrectSentence::Time2Fault); }, "no row 9"},
        {"a wrong row that is the row itself",
         [] { return Refusal(std::vector{TimeRow(7, "park", "ASHITA", "いく", 7)}, 7, &CorrectSentence::Time2Fault); }, "its wrong row is itself"},
        {"a wrong row of the same verb",
         [] { return Refusal(std::vector{TimeRow(7, "park", "ASHITA", "いく", 8), TimeRow(8, "zoo", "KINOU", "いく", 7)}, 7, &CorrectSentence::Time2Fault); },
         "is the right one"},
        {"a row without a time word",
         [] { return Refusal(std::vector{TimeRow(7, "park", "NONE", "いく", 8), TimeRow(8, "pool", "KINOU", "およいだ", 7)}, 7, &CorrectSentence::Time2Fault); },
         "has no time word"},
        {"a wrong row of the same time word",
         [] { return Refusal(std::vector{TimeRow(7, "park", "KINOU", "いった", 8), TimeRow(8, "pool", "KINOU", "およいだ", 7)}, 7, &CorrectSentence::Time5Fault); },
         "is the same as the right one"},
        {"a wrong row of another time word",
         [] { return Refusal(std::vector{TimeRow(7, "park", "ASHITA", "いく", 8), TimeRow(8, "pool", "KINOU", "およいだ", 7)}, 7, &CorrectSentence::Time5Fault); },
         ""},
        // The two-picture counter and sound-word screens and the time-word choice.
        {"a counter row listing its own counter as wrong (two pictures)",
         [] {
             // Row 8 would be a full partner here: same category, same count, and each lists the
             // other's counter. The listing of HIKI under HIKI is thus the only reason left. The
             // two-picture check is stricter than the one-picture check, which just skips such an
             // entry.
             return Refusal(std::vector{CounterRow(7, 1, "いぬ", 3, HIKI, {HIKI, TOU}), CounterRow(8, 1, "ぞう", 3, TOU, {HIKI})}, 7,
                            &TwoPictureSentence::CounterPanelsFault);
         },
         "its own counter is listed among its wrong ones"},
        {"a counter row whose category has no row of its wrong counters",
         [] {
             // Row 8 has the wanted counter TOU and the same count, but it belongs to category 2.
             // A partner is looked for only inside the drawn row's category.
             return Refusal(std::vector{CounterRow(7, 1, "いぬ", 3, HIKI, {TOU}), CounterRow(8, 2, "ぞう", 3, TOU, {HIKI})}, 7,
                            &TwoPictureSentence::CounterPanelsFault);
         },
         "no other row of category 1"},
        {"a sound row whose wrong sound word no row has",
         [] {
             // Row 7 needs a row whose own sound word is ころころ, and row 8 has ふわふわ. Row 8 naming
             // ぴょんぴょん as its wrong word does not make it a partner.
             return Refusal(std::vector{SoundRow(7, "かえる", "ぴょんぴょん", "はねる", "ころころ"), SoundRow(8, "くも", "ふわふわ", "うかぶ", "ぴょんぴょん")}, 7,
                            &TwoPictureSentence::SoundPanelsFault);
         },
         "no row whose sound word is \"ころころ\""},
        {"a time row whose wrong time word only its own picture has",
         [] {
             // Row 8 has the wanted time word KINOU but shows the same picture, park, as row 7. A
             // choice between two pictures needs the second row to look different.
             return Refusal(std::vector{TimeRow(7, "park", "ASHITA", "いく", 8), TimeRow(8, "park", "KINOU", "いった", 7)}, 7,
                            &SentenceTime::SentenceTime9::OptionsFault);
         },
         "no row with another picture"},
        {"a time row whose wrong row has its own time word",
         [] {
             // The pictures and verbs differ, yet both rows say KINOU. The title names one time
             // word, so both pictures would fit it.
             return Refusal(std::vector{TimeRow(7, "park", "KINOU", "いった", 8), TimeRow(8, "pool", "KINOU", "およいだ", 7)}, 7,
                            &SentenceTime::SentenceTime9::OptionsFault);
         },
         "its wrong row has the same time word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = c.refusal();
        // Accepted rows need their own branch. Searching a message for empty text succeeds at
        // position 0, so the checks on the reason below could not tell acceptance from refusal.
        if (std::string(c.because).empty()) {
            EXPECT_EQ(message, "");
            continue;
        }
        // The table and row must be in the message as well as the reason, so that the faulty row
        // can be found from the message alone.
        EXPECT_NE(message.find("Master/fixture_pattern row 7"), std::string::npos) << message;
        EXPECT_NE(message.find(c.because), std::string::npos) << message;
    }
}

TEST(SentencePickRows, ATaskNamingAMissingPatternIsRefusedWithBothTables) {
    // Row 7 passes this same check in the case of two different subjects, so the absent id 9 is
    // the only thing left to refuse.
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
    // In the first case rows 2 and 3 share が and を with row 1, but row 2 exchanges いぬ for いぬ, so
    // only 3 remains. In the second case no changing row shares the particles, and the choice
    // widens to every changing row. That includes row 1 itself, which gives 1 and 4.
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
        // This must be a reference into the table. The panels point at table rows, and a copy
        // would have another address, so the drawn row would be taken for its own partner below.
        const Subject2& drawn = table.All().front();
        std::set<int> seenPartners;
        std::set<int> rightPlaces;
        // With two equally likely outcomes, the chance of missing one in 200 draws is 2 times 0.5
        // to the power 200, so a failure of the sets below means a changed rule and not bad luck.
        for (int draw = 0; draw < kDraws; ++draw) {
            const auto panels = TwoPictureSentence::SubjectPanels(table, drawn);
            // Exactly one panel may be right. The test stops here otherwise, since the checks
            // below use the flag to decide which sentence to expect.
            ASSERT_NE(panels[0].isCorrect, panels[1].isCorrect);
            for (size_t i = 0; i < 2; ++i) {
                const auto& row = dynamic_cast<const Subject2&>(*panels[i].picture);
                // The drawn row normally does not count as a partner. When both panels show the
                // same row it is its own partner, and the second condition records it; without
                // that, id 1 of the second case would never be seen.
                if (&row != &drawn || panels[0].picture == panels[1].picture) seenPartners.insert(row.PatternId());
                // The second argument asks for the exchanged sentence, so the wrong panel must
                // show its own row with the subjects swapped, not the other row's sentence.
                EXPECT_EQ(panels[i].sentence, TwoPictureSentence::SubjectSentence(row, !panels[i].isCorrect));
                // Only the right panel reads the row's own sentence.
                EXPECT_EQ(panels[i].sentence == TwoPictureSentence::SubjectSentence(row, false), panels[i].isCorrect) << panels[i].sentence;
                if (panels[i].isCorrect) rightPlaces.insert(static_cast<int>(i));
            }
        }
        // Equality works both ways: no other row was drawn, and each permitted one turned up at
        // least once.
        EXPECT_EQ(seenPartners, c.partners);
        EXPECT_EQ(rightPlaces, (std::set<int>{0, 1}));
    }
}

// Only the subjects trade places while the particles stay where they are: ねこが ねずみを becomes ねずみが
// ねこを. The one-picture form separates the parts with two spaces, the two-picture form with line
// breaks.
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
    // The red mark moves with the question. Here the particle is asked for, so ねこ stays plain and
    // が or を alone is marked, with no space between the subject and the mark.
    EXPECT_EQ(two.correct, "ねこ" + ColorTagExtensionMethods::MarkAsRed("が") + "  ねる");
    EXPECT_EQ(two.wrong, "ねこ" + ColorTagExtensionMethods::MarkAsRed("を") + "  ねる");
}

// The wrong sentences each counter, sound-word and time-word source may show: every one differs from
// the right one in its red word alone, except the counter's verb, which follows the wrong counter.
TEST(SentencePickRows, TheWrongSentencesOfTheCounterSoundAndTimeRows) {
    // With its red mark taken off, a counter sentence reads as the counter row's own sentence.
    auto counterSentence = [](HowToCountType type, int count) {
        const std::string reading = SentencePartners::CounterText(type, count);
        // The row is rebuilt with the wanted counter and number, so its verb comes out matching
        // that counter. This is how the expected wrong sentence gets the wrong counter's verb and
        // not the one of the original row.
        std::string sentence = CounterRow(1, 1, "いぬ", count, type, {}).Sentence();
        // If the reading were not in the sentence, find would give npos and replace would throw,
        // so a changed sentence form fails the test loudly.
        return sentence.replace(sentence.find(reading), reading.size(), Red(reading));
    };
    const MasterTableObject<Counter> counters({CounterRow(1, 1, "いぬ", 3, HIKI, {HIKI, HON})});
    const CorrectSentence::Choices counter = CorrectSentence::HowToCount2(counters, counters.All().front());
    EXPECT_EQ(counter.correct, counterSentence(HIKI, 3));
    EXPECT_EQ(counter.wrongs, std::vector<std::string>{counterSentence(HON, 3)}) << "its own counter is never drawn; the verb is the wrong counter's";

    struct Count {
        int count;
        std::set<int> wrongs;
    };
    // A wrong number is one step away from the count. 5 gives 4 and 6, 1 has only 2 because there
    // is no 0, and 10 has only 9. 9 gives only 8: the step up to 10 is not offered.
    for (const Count& c : {Count{1, {2}}, Count{9, {8}}, Count{5, {4, 6}}, Count{10, {9}}}) {
        SCOPED_TRACE(c.count);
        const MasterTableObject<Counter> table({CounterRow(1, 1, "いぬ", c.count, HIKI, {})});
        const CorrectSentence::Choices number = CorrectSentence::HowToCount8(table, table.All().front());
        EXPECT_EQ(number.correct, counterSentence(HIKI, c.count));
        std::vector<std::string> wanted;
        for (int n : c.wrongs) wanted.push_back(counterSentence(HIKI, n));
        // The order of the wrong sentences is not part of the rule. Both lists are sorted as text,
        // because the set yields the numbers in numeric order and their readings may sort
        // differently.
        std::vector<std::string> wrongs = number.wrongs;
        std::sort(wrongs.begin(), wrongs.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(wrongs, wanted);
    }

    const MasterTableObject<Sound> sounds({SoundRow(1, "かえる", "ぴょんぴょん", "はねる", "ころころ")});
    const CorrectSentence::Choices sound = CorrectSentence::Onomatopoeia2(sounds, sounds.All().front());
    EXPECT_EQ(sound.correct, "かえるが  " + Red("ぴょんぴょん") + "と  はねる");
    EXPECT_EQ(sound.wrongs, std::vector<std::string>{"かえるが  " + Red("ころころ") + "と  はねる"});

    // The two rows name each other as wrong row. Only row 1 is asked about; row 2 lends it either
    // its verb or its time word.
    const MasterTableObject<Time> times({TimeRow(1, "park", "ASHITA", "いく", 2), TimeRow(2, "pool", "KINOU", "およいだ", 1)});
    const Time& row = times.All().front();
    const std::string tomorrow = TimeText(SentenceTime::TimeType::ASHITA);
    const std::string yesterday = TimeText(SentenceTime::TimeType::KINOU);
    // Here the time word stays and the verb is borrowed, so ASHITA stands with the past form およいだ.
    // The red mark is on the verb.
    const CorrectSentence::Choices verb = CorrectSentence::Time2(times, row);
    EXPECT_EQ(verb.correct, tomorrow + "  ぼくは  こうえんに  " + Red("いく"));
    EXPECT_EQ(verb.wrongs, std::vector<std::string>{tomorrow + "  ぼくは  こうえんに  " + Red("およいだ")});
    // The reverse: いく stays and the time word is borrowed from row 2, so the mark moves to the
    // front of the sentence.
    const CorrectSentence::Choices time = CorrectSentence::Time5(times, row);
    EXPECT_EQ(time.correct, Red(tomorrow) + "  ぼくは  こうえんに  いく");
    EXPECT_EQ(time.wrongs, std::vector<std::string>{Red(yesterday) + "  ぼくは  こうえんに  いく"});
}

// The counter panels: the drawn row's panel is always the right one, and both show its number read
// with its counter; the partner is the mutual one of the same count while there is one, else any row
// of the category with one of the wrong counters, never the drawn row itself.
TEST(SentencePickRows, TheCounterPanelsPairTheDrawnReadingWithEachRowsOwnSubjectAndVerb) {
    struct Case {
        const char* what;
        std::vector<Counter> rows;
        std::set<int> partners;
    };
    // In the first case row 2 has count 3, a wrong counter of row 1, and lists HIKI in return. Row
    // 3 fails on its count of 2 and row 4 on its category. In the second case counts 4 and 2 leave
    // no mutual partner, so rows 2 and 3 both qualify by counter alone; row 4 is out because HIKI
    // is the drawn row's own counter.
    const std::vector<Case> cases = {
        {"a mutual partner of the same count",
         {CounterRow(1, 1, "いぬ", 3, HIKI, {TOU, NIN}), CounterRow(2, 1, "ぞう", 3, TOU, {HIKI}), CounterRow(3, 1, "こども", 2, NIN, {HIKI}),
          CounterRow(4, 2, "うま", 3, TOU, {HIKI})},
         {2}},
        {"no mutual partner: any of the category's rows of a wrong counter",
         {CounterRow(1, 1, "いぬ", 3, HIKI, {TOU, NIN}), CounterRow(2, 1, "ぞう", 4, TOU, {HIKI}), CounterRow(3, 1, "こども", 2, NIN, {HIKI}),
          CounterRow(4, 1, "ねこ", 3, HIKI, {TOU})},
         {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MasterTableObject<Counter> table(c.rows);
        const Counter& drawn = table.All().front();
        // Panels are drawn only for rows the load check accepts. A fixture that breaks this stops
        // here with the reason as text.
        ASSERT_EQ(TwoPictureSentence::CounterPanelsFault(table, drawn), "");
        // Computed once, outside the loop, because both panels carry the drawn row's reading. The
        // ぞう panel also shows 3 counted with HIKI, and that is what makes it wrong.
        const std::string reading = Red(SentencePartners::CounterText(drawn.HowToCountType(), drawn.Count()));
        std::set<int> partners;
        std::set<size_t> rightPlaces;
        for (int draw = 0; draw < kDraws; ++draw) {
            const auto panels = TwoPictureSentence::CounterPanels(table, drawn);
            ASSERT_NE(panels[0].picture, panels[1].picture) << "two panels never show one row";
            for (size_t i = 0; i < 2; ++i) {
                const auto& row = dynamic_cast<const Counter&>(*panels[i].picture);
                // Right means being the drawn row itself, compared by address. Unlike the sound
                // panels, the partner never takes over that role.
                EXPECT_EQ(panels[i].isCorrect, &row == &drawn);
                // Subject and verb come from the panel's own row and only the reading is shared.
                // Reading and verb have separate red marks with two plain spaces between them.
                EXPECT_EQ(panels[i].sentence,
                          row.Subject() + "が\n" + reading + "  " + Red(SentenceHowToCountUtils::GetVerb(row.HowToCountType())));
                EXPECT_EQ(panels[i].voiceFileName, row.VoiceFileName());
                if (&row != &drawn) partners.insert(row.PatternId());
                if (panels[i].isCorrect) rightPlaces.insert(i);
            }
        }
        EXPECT_EQ(partners, c.partners);
        EXPECT_EQ(rightPlaces, (std::set<size_t>{0, 1}));
    }
}

// The sound panels: both show one sound word with its particle and each its own verb under one red
// mark; the right row is the drawn one or its partner about as often, and only its panel is right.
TEST(SentencePickRows, TheSoundPanelsShowOneSoundWordAndTheRightRowIsEitherOfTheTwo) {
    // Row 1's wrong word is ころころ, which only row 2 has as its own, so row 2 is the one possible
    // partner. Row 3 lists ころころ as wrong but sounds ふわふわ, and must never appear.
    const MasterTableObject<Sound> table({SoundRow(1, "かえる", "ぴょんぴょん", "はねる", "ころころ"), SoundRow(2, "ボール", "ころころ", "ころがる", "ふわふわ"),
                                          SoundRow(3, "くも", "ふわふわ", "うかぶ", "ころころ")});
    const Sound& drawn = table.All().front();
    ASSERT_EQ(TwoPictureSentence::SoundPanelsFault(table, drawn), "");
    std::set<int> rightRows;
    std::set<size_t> rightPlaces;
    for (int draw = 0; draw < kDraws; ++draw) {
        const auto panels = TwoPictureSentence::SoundPanels(table, drawn);
        ASSERT_NE(panels[0].isCorrect, panels[1].isCorrect);
        // The right row has to be known before any sentence can be checked, since both panels use
        // its sound word and it may stand in the second place. Hence the two passes over the
        // panels.
        const Sound* right = nullptr;
        for (size_t i = 0; i < 2; ++i) {
            const auto& row = dynamic_cast<const Sound&>(*panels[i].picture);
            EXPECT_TRUE(row.PatternId() == 1 || row.PatternId() == 2) << "the partner's sound word is the drawn row's wrong one";
            if (panels[i].isCorrect) {
                right = &row;
                rightPlaces.insert(i);
            }
        }
        ASSERT_NE(right, nullptr);
        rightRows.insert(right->PatternId());
        for (size_t i = 0; i < 2; ++i) {
            const auto& row = dynamic_cast<const Sound&>(*panels[i].picture);
            // If row 2 is right, the frog's panel reads ころころと  はねる and the ball's ころころと  ころがる. One
            // mark covers the sound word, its particle and the verb together.
            EXPECT_EQ(panels[i].sentence, row.Subject() + "が\n" + Red(right->Onomatopoeia() + "と  " + row.Verb()));
        }
    }
    // This asks only that each row was right at least once; how often is not measured.
    EXPECT_EQ(rightRows, (std::set<int>{1, 2}));
    EXPECT_EQ(rightPlaces, (std::set<size_t>{0, 1}));
}

// The stored list may hold the verb itself; the red verb of the wrong sentence is never it.
TEST(SentencePickRows, TheWrongVerbIsNeverTheRowsOwn) {
    const Verb1 row = VerbRow(1, "たべる", {"たべる", "のむ"});
    const MasterTableObject<Verb1> table({row});
    for (int draw = 0; draw < kDraws; ++draw) {
        const CorrectSentence::Sentences sentences = CorrectSentence::Verb1(table, row);
        EXPECT_EQ(sentences.correct, "ねこが  さかなを  " + ColorTagExtensionMethods::MarkAsRed("たべる"));
        // With たべる left out, のむ is the one verb that can be drawn, so the text is fixed. The
        // assertion ends the test at the first bad draw instead of repeating the failure up to 200
        // times.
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
            // PairAt translates a place on the screen into the index of the pair within the row.
            // Picture, subject, voice and adjective must all be looked up with this index and not
            // with the place.
            const size_t pair = pairs.PairAt(i);
            // Both places end in the one drawn adjective, so with ちいさい the elephant's sentence
            // says it too and is the wrong one.
            EXPECT_EQ(pairs.sentences[i], row.Subjects()[pair] + "は\n" + ColorTagExtensionMethods::MarkAsRed(pairs.adjective));
            EXPECT_EQ(pairs.voiceFileNames[i], row.VoiceFileNames()[pair]);
            EXPECT_EQ(pairs.adjectives[i], row.Adjectives()[pair]);
            // A place is right when its own adjective is the drawn one. This gives exactly one
            // only because the row's two adjectives differ, which PairFault demands at load.
            if (pairs.adjectives[i] == pairs.adjective) ++right;
        }
        EXPECT_EQ(right, 1);
        seen.insert({pairs.orderIndex, pairs.adjective});
    }
    // Two orders times two adjectives give four combinations, and each has to turn up.
    EXPECT_EQ(seen.size(), 4u) << "both orders with both adjectives";
}

}  // namespace
}  // namespace MyProject
