// The second rows the counter, sound-word and time-word screens show, and the faults that refuse a
// row before its work starts: over small tables that show each rule, and over the shipped tables.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Partners/SentencePartners.h"

using namespace MyProject;
using namespace MyProject::SentencePartners;
using HT = HowToCountType;
using SentenceTime::TimeType;

namespace {

// Keeps the master root on the shipped tables for as long as a test runs. The last test loads by
// paths such as "Master/work_sentence_time_1_pattern" and needs it; the tests before it bring
// small tables of their own.
struct PartnerRows : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

// Only what the partner rules turn on is a parameter. The rest is the same in each row, so two
// fixture rows differ just where a case says they do.
CounterRow Counter(int id, int category, const std::string& picture, int count, HT type, std::vector<HT> wrong) {
    return {id, category, "fixture", picture, "いぬ", count, type, std::move(wrong), "v.ogg", true};
}
// The id's own text fills the third field, so rows with different ids differ there, and the wrong
// word goes into two neighbouring fields at once.
SoundRow Sound(int id, const std::string& word, const std::string& wrong) {
    return {id, "fixture", std::to_string(id), "かえる", "が", word, "と", "はねる", wrong, wrong, "ぽ", "v.ogg", true};
}
// The time word is given by its enum name, such as "KINOU", and wrongId is the PatternId of the
// row whose time word serves as the wrong one.
TimeRow Time(int id, const std::string& picture, const std::string& time, int wrongId) {
    return {id, "fixture", picture, time, "ぼくは", "こうえんに", "いく", wrongId, "v.ogg", true};
}

// The ids a draw gives over many tries.
template <class Draw>
std::set<int> Drawn(Draw draw) {
    // A set drops repeats and order, so the result is which rows can come up, not how often. With
    // two rows drawn evenly, the chance that 200 tries miss one is about 1 in 2 to the power 199.
    std::set<int> ids;
    for (int i = 0; i < 200; ++i) ids.insert(draw().PatternId());
    return ids;
}

}  // namespace

TEST_F(PartnerRows, ACounterPartnerPrefersTheSameCountAndFallsBackToTheCategoryButNeverToTheRowItself) {
    struct Case {
        const char* what;
        std::vector<CounterRow> rows;  // row 1 is drawn
        bool mutual;
        std::set<int> partners;
    };
    // In the first case row 3 falls out by its count and row 4 by its category. In the third, row
    // 2 has another count and row 3 the same picture, yet both are expected, so the fallback drops
    // the picture rule as well as the count; row 4 stays out because TOU is not among row 1's
    // wrong counters. In the last, row 2 lists no wrong counter and is still taken with mutual
    // set, so the fallback drops that wish too.
    const std::vector<Case> cases{
        {"same count, other picture, a wrong counter", {Counter(1, 1, "a", 3, HT::HIKI, {HT::NIN}), Counter(2, 1, "b", 3, HT::NIN, {HT::TOU}),
                                                        Counter(3, 1, "c", 2, HT::NIN, {HT::HIKI}), Counter(4, 2, "d", 3, HT::NIN, {HT::HIKI})},
         false, {2}},
        {"mutual asks the partner to list the row's counter", {Counter(1, 1, "a", 3, HT::HIKI, {HT::NIN}), Counter(2, 1, "b", 3, HT::NIN, {HT::TOU}),
                                                              Counter(3, 1, "c", 3, HT::NIN, {HT::HIKI})},
         true, {3}},
        {"no same count: any row of the category with a wrong counter", {Counter(1, 1, "a", 3, HT::HIKI, {HT::NIN}), Counter(2, 1, "b", 4, HT::NIN, {}),
                                                                         Counter(3, 1, "a", 3, HT::NIN, {}), Counter(4, 1, "c", 3, HT::TOU, {})},
         false, {2, 3}},
        // The row lists its own counter as wrong: the looser rule would take the row itself.
        {"the row itself is never its partner", {Counter(1, 1, "a", 3, HT::HIKI, {HT::HIKI, HT::NIN}), Counter(2, 1, "b", 5, HT::NIN, {})}, true, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MasterTableObject<CounterRow> table(c.rows);
        // The sets must be equal, so a partner that never comes up fails as surely as one that
        // should not. The spelled-out return type hands the row on by reference, where a plain
        // lambda would return a copy.
        EXPECT_EQ(Drawn([&]() -> const CounterRow& { return DrawCounterPartner(table, table.All()[0], c.mutual); }), c.partners);
        // The check takes no mutual flag: a row passes if the loosest rule finds it a partner,
        // which is enough for both kinds of draw.
        EXPECT_EQ(CounterPartnerFault(table, table.All()[0]), "");
    }
}

TEST_F(PartnerRows, ARowWithoutAPartnerIsAFaultAndItsDrawFailsNamingIt) {
    // Row 2 has the wrong counter NIN but sits in category 2. In category 1 only row 1 is left,
    // and it must not be its own partner although it lists HIKI.
    const MasterTableObject<CounterRow> counters(std::vector<CounterRow>{Counter(1, 1, "a", 3, HT::HIKI, {HT::HIKI, HT::NIN}),
                                                                         Counter(2, 2, "b", 3, HT::NIN, {})});
    EXPECT_NE(CounterPartnerFault(counters, counters.All()[0]), "");
    EXPECT_THROW(DrawCounterPartner(counters, counters.All()[0], false), MasterDataException);

    const MasterTableObject<SoundRow> sounds(std::vector<SoundRow>{Sound(1, "ぴょんぴょん", "ころころ"), Sound(2, "ころころ", "ころころ")});
    EXPECT_EQ(SoundPartnerFault(sounds, sounds.All()[0]), "");
    EXPECT_EQ(DrawSoundPartner(sounds, sounds.All()[0]).PatternId(), 2);
    // Its wrong word is its own: only the row itself has it.
    EXPECT_NE(SoundPartnerFault(sounds, sounds.All()[1]), "");
    EXPECT_THROW(DrawSoundPartner(sounds, sounds.All()[1]), MasterDataException);

    // Rows 2 and 3 share both time word and picture. Row 3 names id 9, which is not in the table,
    // row 4 names itself, and row 5 shows the same picture as both KINOU rows.
    const MasterTableObject<TimeRow> times(std::vector<TimeRow>{Time(1, "a", "ASHITA", 2), Time(2, "b", "KINOU", 1), Time(3, "b", "KINOU", 9),
                                                                Time(4, "d", "IMA", 4), Time(5, "b", "SAKKI", 2)});
    EXPECT_EQ(IncorrectTimeRow(times, times.All()[0]).PatternId(), 2);
    EXPECT_EQ(TimePartnerFault(times, times.All()[0]), "");
    // IncorrectTimeRow follows the id to row 2 exactly, while the partner draw goes on from that
    // row's time word, so row 3, also KINOU, comes up as well.
    EXPECT_EQ(Drawn([&]() -> const TimeRow& { return DrawTimePartner(times, times.All()[0]); }), (std::set<int>{2, 3}));
    EXPECT_NE(IncorrectTimeRowFault(times, times.All()[2]), "") << "names no row";
    EXPECT_THROW(IncorrectTimeRow(times, times.All()[2]), MasterDataException);
    EXPECT_NE(IncorrectTimeRowFault(times, times.All()[3]), "") << "names itself";
    // Row 5 wants a KINOU row with another picture, and both show its own.
    EXPECT_EQ(TimePartnerFault(times, times.All()[1]), "");
    EXPECT_NE(TimePartnerFault(times, times.All()[4]), "") << "the only row with its wrong time word shows its picture";
}

TEST_F(PartnerRows, ACounterRowNeedsAVerbAReadingAndAnotherWrongCounter) {
    struct Case {
        CounterRow row;
        bool fine;
    };
    // Each refused row changes one field of the first row, so a failure points at one rule. The
    // second row shows that a count above 9 can pass: 10 with TU has a reading, while 25 with HIKI
    // has none.
    const std::vector<Case> cases{
        {Counter(1, 1, "a", 3, HT::HIKI, {HT::NIN}), true},
        {Counter(1, 1, "a", 10, HT::TU, {HT::KO}), true},
        {Counter(1, 1, "a", 3, HT::KAI, {HT::NIN}), false},
        {Counter(1, 1, "a", 3, HT::NONE, {HT::NIN}), false},
        {Counter(1, 1, "a", 25, HT::HIKI, {HT::NIN}), false},
        {Counter(1, 1, "a", 3, HT::HIKI, {HT::HIKI}), false},
        {Counter(1, 1, "a", 3, HT::HIKI, {HT::KAI}), false},
    };
    for (const Case& c : cases) {
        // The last two digits of the trace are the count, the digits before them the counter type.
        // The wrong counters are not part of it.
        SCOPED_TRACE(static_cast<int>(c.row.HowToCountType()) * 100 + c.row.Count());
        EXPECT_EQ(CounterFault(c.row).empty(), c.fine) << CounterFault(c.row);
    }
    // The reading holds number and counter in one, because the counter's sound changes with the
    // number: ひき becomes びき after さん.
    EXPECT_EQ(CounterText(HT::HIKI, 3), "さんびき");
    EXPECT_THROW(CounterText(HT::HIKI, 21), MasterDataException);
}

TEST_F(PartnerRows, EveryShippedRowHasItsPartnersAndReadings) {
    auto counters = WorkSentenceHowToCount1PatternMaster::LoadTableObject("Master/work_sentence_how_to_count_1_pattern");
    for (const CounterRow& row : counters->All()) {
        SCOPED_TRACE(row.PatternId());
        EXPECT_EQ(CounterFault(row), "");
        EXPECT_EQ(CounterPartnerFault(*counters, row), "");
        // The wrong counters are another type each, and the wrong sentence of a wrong number keeps a reading.
        for (HT wrong : row.IncorrectHowToCountTypes()) {
            EXPECT_NE(wrong, row.HowToCountType());
            // CounterText throws when a count has no reading, so not throwing is the whole check
            // here.
            EXPECT_NO_THROW(CounterText(wrong, row.Count()));
        }
        // A count of 1 leaves 2 and a count of 9 leaves 8.
        EXPECT_TRUE(row.Count() >= 1 && row.Count() <= 9) << "a wrong number one more or one less stays from 1 to 9 on one side at least";
    }
    auto sounds = WorkSentenceOnomatopoeia1PatternMaster::LoadTableObject("Master/work_sentence_onomatopoeia_1_pattern");
    for (const SoundRow& row : sounds->All()) {
        SCOPED_TRACE(row.PatternId());
        EXPECT_EQ(SoundPartnerFault(*sounds, row), "");
        // Both sides have the same length in bytes, so this says the sound word does not begin
        // with the wrong character. An empty wrong character would fail too, as it equals an empty
        // slice.
        EXPECT_NE(row.IncorrectCharacter(), row.Onomatopoeia().substr(0, row.IncorrectCharacter().size()));
    }
    auto times = WorkSentenceTime1PatternMaster::LoadTableObject("Master/work_sentence_time_1_pattern");
    for (const TimeRow& row : times->All()) {
        SCOPED_TRACE(row.PatternId());
        EXPECT_EQ(TimePartnerFault(*times, row), "");
        // This throws if the named row is not in the table, which ends the test at that row; the
        // fault expected empty just above reports the reason first.
        const TimeRow& wrong = IncorrectTimeRow(*times, row);
        EXPECT_NE(wrong.Verb(), row.Verb());
        // The shown texts are compared, not the enum values, so two time types written with the
        // same word would be caught.
        EXPECT_NE(SentenceTime::TimeTypeExtensionMethods::GetText(wrong.TimeType()), SentenceTime::TimeTypeExtensionMethods::GetText(row.TimeType()));
    }
}
