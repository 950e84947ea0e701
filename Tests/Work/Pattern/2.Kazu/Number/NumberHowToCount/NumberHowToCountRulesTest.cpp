// The counter-word works' shared rules: the pictures of a count (an interface the number tests call too),
// the wrong readings offered beside the right one, and the load check of the task rows, run over
// small fixtures and over every shipped row the missions play.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/NameVoiceGetter/NameVoiceGetter.h"
#include "Platform/Core/Engine.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Master/Generated/Scripts/Runtime/WorkNumberHowToCount1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Master/Generated/Scripts/Runtime/WorkNumberHowToCount5PatternMaster.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountRules.h"
#include "Work/Scripts/Common/Core/HowToCount/NumberHowToCountUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount1/NumberHowToCount1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount2/NumberHowToCount2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount3/NumberHowToCount3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount4/NumberHowToCount4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount5/NumberHowToCount5Controller.h"

namespace {

using namespace MyProject;
using Kind = HowToCountType;
namespace Rules = NumberHowToCount;

// The picture path is built from the name, so differently named rows get different paths: "a"
// gives "p/a.png".
HowToCountSpriteMaster Person(const std::string& name) { return HowToCountSpriteMaster("", {Kind::NIN}, {}, name, "", "p/" + name + ".png"); }
HowToCountSpriteMaster Thing(const std::string& name, std::vector<Kind> kinds) { return HowToCountSpriteMaster("", std::move(kinds), {}, name, "", "t/" + name + ".png"); }

// Four persons, three pencils and a bird counted two ways.
std::vector<HowToCountSpriteMaster> Fixture() {
    // The kinds are interleaved, so a lookup that took neighbouring rows without filtering by
    // counter would be noticed. The sizes expected further down rest on these four persons and
    // three pencils; a row added here changes them.
    return {Person("a"), Thing("pencil1", {Kind::HON}), Person("b"), Thing("pencil2", {Kind::HON}), Person("c"),
            Thing("bird", {Kind::WA, Kind::HIKI}), Person("d"), Thing("pencil3", {Kind::HON})};
}

TEST(NumberHowToCountUtils, PeopleAreDifferentPicturesAndOtherThingsOnePictureRepeated) {
    Platform::Engine engine;  // the no-repeat memory of the run lives in the engine
    const std::vector<HowToCountSpriteMaster> rows = Fixture();
    struct Case {
        Kind kind;
        int count;
        size_t size;
        bool isOnePicture;
    };
    // Five persons asked of four rows give four: people are not repeated to fill the count, and
    // this function raises no error for it. Seven pencils, by contrast, are one pencil row seven
    // times. The HIKI case finds the bird although HIKI stands second in its list.
    const std::vector<Case> cases{{Kind::NIN, 3, 3, false}, {Kind::NIN, 5, 4, false}, {Kind::HON, 3, 3, true}, {Kind::HON, 7, 7, true},
                                  {Kind::HIKI, 2, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("counter " + std::to_string(static_cast<int>(c.kind)) + " count " + std::to_string(c.count));
        const std::vector<const HowToCountSpriteMaster*> pictures = NumberHowToCountUtils::GetSpriteMasters(rows, c.kind, c.count);
        ASSERT_EQ(pictures.size(), c.size);
        // The set compares row addresses and not contents, so it counts how many different rows
        // were picked: 1 for a repeated thing, 4 for the four persons.
        const std::set<const HowToCountSpriteMaster*> distinct(pictures.begin(), pictures.end());
        EXPECT_EQ(distinct.size(), c.isOnePicture ? 1u : c.size);
        // Size and distinctness alone would also pass with pictures of another counter, so each
        // picture must list the one asked for.
        for (const HowToCountSpriteMaster* picture : pictures)
            EXPECT_NE(std::ranges::find(picture->HowToCountTypes(), c.kind), picture->HowToCountTypes().end());
    }
}

TEST(NumberHowToCountUtils, SuccessiveCallsMoveThroughThePicturesBeforeRepeatingOne) {
    Platform::Engine engine;  // the no-repeat memory of the run lives in the engine
    const std::vector<HowToCountSpriteMaster> rows = Fixture();
    std::set<const HowToCountSpriteMaster*> seen;
    // The first entry stands for the whole list, since a thing's list is one picture repeated.
    // Three calls over three pencils reach a set of three only if none comes up twice; a fourth
    // call would have to repeat one.
    for (int call = 0; call < 3; ++call) seen.insert(NumberHowToCountUtils::GetSpriteMasters(rows, Kind::HON, 2).front());
    EXPECT_EQ(seen.size(), 3u) << "three pencils, three calls";
}

TEST(NumberHowToCountUtils, RowsGiveTheirCounterAndNumberInTheirOrder) {
    Platform::Engine engine;  // the no-repeat memory of the run lives in the engine
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const HowToCountTypeNumberMaster* three = HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), Kind::HON, 3);
    const HowToCountTypeNumberMaster* five = HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), Kind::NIN, 5);
    // Stops the test here when a reading is missing, as both pointers are dereferenced below.
    ASSERT_TRUE(three && five);
    EXPECT_EQ(NumberHowToCountUtils::GetSpriteMasters(*three).size(), 3u);
    // Five is put before three so that the result must follow the order passed in and not the size
    // of the numbers. The differing lengths, 5 and 3, would reveal swapped lists.
    const std::vector<const HowToCountTypeNumberMaster*> masters{five, three};
    const auto lists = NumberHowToCountUtils::GetSpriteMastersArray(masters);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].size(), 5u);
    EXPECT_EQ(std::set(lists[0].begin(), lists[0].end()).size(), 5u) << "five different persons";
    EXPECT_EQ(lists[1].size(), 3u);
    EXPECT_EQ(std::set(lists[1].begin(), lists[1].end()).size(), 1u);
}

// The wrong readings never use the right counter, one it excludes or one the thing itself is counted
// with: a bird read "さんびき" beside "さんわ" would be right twice.
TEST(NumberHowToCountRules, WrongReadingsLeaveOutTheRightCounterItsExclusionsAndTheThingsOwn) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    struct Case {
        Kind right;
        std::vector<Kind> own;
        int number;
        int wrong;
    };
    // The first two cases have a thing with two counters, so the second one must be kept out as
    // well: for the bird asked with HIKI, WA may not appear. The numbers 1 and 10 cover both ends
    // of the counting range.
    const std::vector<Case> cases{{Kind::HIKI, {Kind::WA, Kind::HIKI}, 3, 2}, {Kind::KO, {Kind::KO, Kind::TU}, 4, 2},
                                  {Kind::WA, {Kind::WA}, 7, 1}, {Kind::NIN, {Kind::NIN}, 1, 2}, {Kind::HON, {Kind::HON}, 10, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("counter " + std::to_string(static_cast<int>(c.right)));
        const HowToCountTypeMaster& row = Rules::TypeRow(c.right);
        // Forty calls for each case, so a forbidden counter that turns up in only some of them is
        // still caught.
        for (int draw = 0; draw < 40; ++draw) {
            const auto choices = Rules::ReadingChoices(c.right, c.own, c.number, c.wrong);
            // The right reading comes on top of the wrong ones: two wrong readings make three
            // choices.
            ASSERT_EQ(choices.size(), static_cast<size_t>(c.wrong + 1));
            std::set<Kind> kinds;
            for (const HowToCountTypeNumberMaster* choice : choices) {
                EXPECT_EQ(choice->Number(), c.number);
                kinds.insert(choice->GetHowToCountType());
                // The right counter is itself in the thing's own list in each case, so without
                // this skip the check against that list would fail on the right answer.
                if (choice->GetHowToCountType() == c.right) continue;
                EXPECT_EQ(std::ranges::count(row.ExcludeHowToCountTypes(), choice->GetHowToCountType()), 0);
                EXPECT_EQ(std::ranges::count(c.own, choice->GetHowToCountType()), 0);
            }
            // A set as large as the list means no counter is offered twice. Together with the next
            // check this leaves exactly one right reading among the choices.
            EXPECT_EQ(kinds.size(), choices.size()) << "distinct counters";
            EXPECT_EQ(kinds.count(c.right), 1u);
        }
    }
}

TEST(NumberHowToCountRules, TheWrongReadOneIsTheOnlyOtherCounterOfTheTen) {
    // The first argument is the counter used for the rightly read numbers, the second the one for
    // the misread number. One MAI and nine HON fill all ten places, so no third counter can slip
    // in; where the MAI stands is not checked.
    const std::vector<Kind> kinds = NumberHowToCount::NumberHowToCount3::NumberHowToCount3Controller::Kinds(Kind::HON, Kind::MAI);
    ASSERT_EQ(kinds.size(), 10u);
    EXPECT_EQ(std::ranges::count(kinds, Kind::MAI), 1);
    EXPECT_EQ(std::ranges::count(kinds, Kind::HON), 9);
}

// A row the screen cannot show fails the load naming the table and the row.
TEST(NumberHowToCountRules, TheLoadCheckRefusesRowsAScreenCannotShow) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    using Controller1 = NumberHowToCount::NumberHowToCount1::NumberHowToCount1Controller;
    using Controller4 = NumberHowToCount::NumberHowToCount4::NumberHowToCount4Controller;
    struct Case {
        std::vector<Kind> kinds;
        std::vector<int> counts;
        Rules::TaskRule rule;
        const char* fault;  // empty: accepted
    };
    // Counts 1 and 10 are accepted while 0 and 11, just outside, are refused. An empty counter
    // list and an empty count list each have their own message, and KAI is refused because no
    // picture carries it. The last case takes ten persons under the rule of Controller4.
    const std::vector<Case> cases{
        {{Kind::HON}, {1, 10}, Controller1::TASK_RULE, ""},
        {{}, {3}, Controller1::TASK_RULE, "has no counters"},
        {{Kind::HON}, {}, Controller1::TASK_RULE, "has no counts"},
        {{Kind::HON}, {0}, Controller1::TASK_RULE, "asks the count 0"},
        {{Kind::HON}, {11}, Controller1::TASK_RULE, "asks the count 11"},
        {{Kind::KAI}, {3}, Controller1::TASK_RULE, "but the table holds 0"},
        {{Kind::NONE}, {3}, Controller1::TASK_RULE, "asks no counter"},
        {{Kind::NIN}, {10}, Controller4::TASK_RULE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // A sound row comes first, so the check has to go on past it. The row in question then has
        // index 1, counted from zero, which is why the message must say "row 1 (task id 7)".
        const std::vector<WorkNumberHowToCount1Master> rows{WorkNumberHowToCount1Master(1, {Kind::HON}, {2}),
                                                            WorkNumberHowToCount1Master(7, c.kinds, c.counts)};
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(Rules::CheckRows("Master/t", rows, c.rule));
            continue;
        }
        try {
            Rules::CheckRows("Master/t", rows, c.rule);
            // Reached only when CheckRows returns without throwing. The failure does not end the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "not refused";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find("Master/t: row 1 (task id 7)"), std::string::npos) << e.what();
            // The place and the reason are looked for separately, so a row refused for some other
            // reason does not pass.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

// Too few person pictures for a people task is a named data error, not a shorter screen: the tap-ten
// screen would never reach ten.
TEST(NumberHowToCountRules, TooFewPicturesForACountIsANamedDataError) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // Counted from the shipped table instead of written as a number, so the test still holds when
    // person pictures are added or removed.
    const size_t persons = std::ranges::count_if(HowToCountSpriteMasterTable::All(), [](const HowToCountSpriteMaster& row) {
        return std::ranges::find(row.HowToCountTypes(), Kind::NIN) != row.HowToCountTypes().end();
    });
    // Asking for exactly as many persons as there are must work, and one more must throw. This
    // differs from NumberHowToCountUtils::GetSpriteMasters, which returned a shorter list in the
    // five-person case above.
    EXPECT_EQ(Rules::Pictures(Kind::NIN, static_cast<int>(persons)).size(), persons);
    try {
        Rules::Pictures(Kind::NIN, static_cast<int>(persons) + 1);
        ADD_FAILURE() << "not refused";
    } catch (const MasterDataException& e) {
        EXPECT_NE(std::string(e.what()).find("Master/how_to_count_sprite"), std::string::npos) << e.what();
    }
    // KAI has no pictures at all, so even a count of one is refused.
    EXPECT_THROW(Rules::Pictures(Kind::KAI, 1), MasterDataException);
}

// Pairs a work id with the rule its controller declares, for the works whose tasks share one row
// type.
struct Work {
    const char* workId;
    Rules::TaskRule rule;
};

TEST(NumberHowToCountRules, EveryShippedTaskHasARowItsScreenAccepts) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    using namespace NumberHowToCount;
    // The rules come from the controllers themselves, so a changed limit is tried against the
    // shipped rows at once. The fifth work is handled after the loop, as its tasks and patterns
    // are in two tables of other types.
    const std::vector<Work> works{{"number_how_to_count_1", NumberHowToCount1::NumberHowToCount1Controller::TASK_RULE},
                                  {"number_how_to_count_2", NumberHowToCount2::NumberHowToCount2Controller::TASK_RULE},
                                  {"number_how_to_count_3", NumberHowToCount3::NumberHowToCount3Controller::TASK_RULE},
                                  {"number_how_to_count_4", NumberHowToCount4::NumberHowToCount4Controller::TASK_RULE}};
    for (const Work& work : works) {
        SCOPED_TRACE(work.workId);
        const TestSupport::ShippedWorkRow shipped(work.workId);
        const std::string& path = shipped.Row().TablePath("tasks");
        const auto table = WorkNumberHowToCount1Master::LoadTableObject(path);
        EXPECT_NO_THROW(CheckRows(path, table->All(), work.rule));
        std::set<int> ids;
        for (const auto& row : table->All()) {
            ids.insert(row.TaskId());
            EXPECT_EQ(std::ranges::count(row.CorrectHowToCountTypes(), Kind::KAI), 0) << "KAI has no pictures";
        }
        // Each id from 1 to 50 must be present, in whatever order the rows stand; ids above 50 are
        // not refused here.
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(ids.count(id)) << "task " << id;
    }
    const TestSupport::ShippedWorkRow shipped("number_how_to_count_5");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto patterns = WorkNumberHowToCount5PatternMaster::LoadTableObject(shipped.Row().TablePath("patterns"));
    // Tasks and patterns are checked together, along with the number of wrong readings the fifth
    // controller offers.
    EXPECT_NO_THROW(CheckPatterns("tasks", tasks->All(), "patterns", patterns->All(), NumberHowToCount5::NumberHowToCount5Controller::WRONG_READINGS));
    EXPECT_EQ(tasks->All().size(), 50u);
    for (const WorkNumberHowToCount5PatternMaster& pattern : patterns->All()) {
        SCOPED_TRACE(pattern.Name());
        // The stored path must agree with its parts: directory D and file F have to give
        // "Sprites/D/F.png".
        EXPECT_EQ(pattern.SpritePath(), "Sprites/" + pattern.SpriteDirectoryName() + "/" + pattern.SpriteFileName() + ".png");
        EXPECT_EQ(pattern.VoiceFileName(), NameVoiceGetter::GetVoiceFileName(pattern.Name()));
        // Needed beside the comparison above, which would also hold if both voice names were
        // empty.
        EXPECT_FALSE(pattern.VoiceFileName().empty());
    }
}

// The readings children hear: the sound changes of the number before the counter.
TEST(NumberHowToCountRules, TheReadingsChangeTheNumberBeforeTheCounter) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    struct Case {
        Kind kind;
        int number;
        const char* text;
    };
    // HON shows all three forms of its sound: "ぽん" after 1, 6, 8 and 10, "ほん" after 2 and "ぼん"
    // after 3. NIN has words of its own for 1 and 2, while MAI with 4 keeps the counter unchanged.
    const std::vector<Case> cases{{Kind::HON, 1, "いっぽん"}, {Kind::HON, 2, "にほん"}, {Kind::HON, 3, "さんぼん"}, {Kind::HON, 6, "ろっぽん"},
                                  {Kind::HON, 8, "はっぽん"}, {Kind::HON, 10, "じゅっぽん"}, {Kind::HIKI, 3, "さんびき"}, {Kind::HIKI, 6, "ろっぴき"},
                                  {Kind::NIN, 1, "ひとり"}, {Kind::NIN, 2, "ふたり"}, {Kind::MAI, 4, "よんまい"}, {Kind::WA, 3, "さんわ"},
                                  {Kind::TU, 9, "ここのつ"}, {Kind::SATU, 1, "いっさつ"}};
    for (const Case& c : cases) {
        const HowToCountTypeNumberMaster& reading = Rules::Reading(c.kind, c.number);
        EXPECT_EQ(reading.Text(), c.text);
        EXPECT_FALSE(reading.VoiceFileName().empty()) << c.text;
    }
    // A number without a reading is an error and not an empty text, so callers can use the
    // returned reference without a check.
    EXPECT_THROW(Rules::Reading(Kind::HON, 99), MasterDataException);
}

}  // namespace
