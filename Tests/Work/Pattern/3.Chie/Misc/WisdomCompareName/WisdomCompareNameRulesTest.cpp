// The name-comparison works' drawing rules and row checks: which pictures a kana at a place draws, which
// stand as wrong pictures, and which rows the load refuses, naming table, task, kana and place.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WisdomCompareNameMaster/Master/Generated/Scripts/Runtime/WorkWisdomCompareName1Master.h"
#include "Base/Master/WisdomCompareNameMaster/Master/Generated/Scripts/Runtime/WorkWisdomCompareName2Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomCompareName/WisdomCompareNameFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/Common/CompareNamePictures.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/WisdomCompareName1/WisdomCompareName1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/WisdomCompareName2/WisdomCompareName2Controller.h"

using namespace MyProject;
using namespace MyProject::WisdomCompareName;
using Position = NamePositionType;

using Names_ = std::vector<std::string>;

namespace {

// Only the name varies between pictures, so whatever the rules draw or refuse here depends on the
// name alone.
CommonSpriteMaster Picture(const std::string& name) {
    return CommonSpriteMaster(name, name, name, "", "", "", "", 1, {}, true, false, false, "common_sprite/001_common_sprite.ogg", "common_sprite",
                              Platform::Color(1, 0, 0, 1), false);
}

// Names chosen for the traps: a voiced first kana, a long-vowel end, centres of even and of long names.
const std::vector<CommonSpriteMaster>& Catalogue() {
    // The static list lives until the program ends, which keeps the pointers handed out by All
    // valid. Its order matters too, because the expected lists below are written in it.
    static const std::vector<CommonSpriteMaster> rows{Picture("かさ"),     Picture("がっこう"), Picture("すきー"), Picture("らいおん"),
                                                      Picture("めがね"),   Picture("かめ"),     Picture("かぶとむし"), Picture("こま"),
                                                      Picture("たまねぎ"), Picture("うま"), Picture("こい")};
    return rows;
}

// Builds a new list on each call, but the pointers lead to the same shared rows.
Pictures All() {
    Pictures out;
    for (const CommonSpriteMaster& row : Catalogue()) out.push_back(&row);
    return out;
}

// Keeps the order, so comparing two name lists checks the sequence as well as the members.
std::vector<std::string> Names(const Pictures& pictures) {
    std::vector<std::string> out;
    for (const CommonSpriteMaster* picture : pictures) out.push_back(picture->Name());
    return out;
}



}  // namespace

TEST(WisdomCompareNameRules, AKanaAtAPlaceDrawsOnlyNamesWithExactlyThatCharacterThere) {
    struct Case {
        const char* character;
        Position position;
        // An upper limit counted in characters, not bytes: かぶとむし has five, so it passes a limit of
        // 5 and fails a limit of 3.
        int nameLength;
        Names_ drawn;
    };
    // The whole drawn list is compared, so an extra picture fails a case just as a lost one does.
    // For a centre, めがね gives が at index 1 of three and かぶとむし gives と at index 2 of five.
    const Case cases[]{
        {"か", Position::FIRST, 5, {"かさ", "かめ", "かぶとむし"}},  // がっこう starts with が, not か
        {"が", Position::FIRST, 5, {"がっこう"}},
        {"ー", Position::LAST, 5, {"すきー"}},
        {"が", Position::CENTER, 5, {"めがね"}},
        {"お", Position::CENTER, 5, {}},  // らいおん is even: its index-2 kana is no centre to ask
        {"と", Position::CENTER, 5, {"かぶとむし"}},
        {"と", Position::CENTER, 3, {}},  // five kana is longer than the row allows
        {"ま", Position::LAST, 2, {"こま", "うま"}},  // the limit binds only the centre
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(PicturesWith(All(), c.character, c.position, c.nameLength)), c.drawn) << c.character << " at " << static_cast<int>(c.position);
}

TEST(WisdomCompareNameRules, WrongPicturesDifferAtThePlaceAndKeepWithinTheLengthEvenWhenTheirCentreIsNotOneKana) {
    // Eight of the eleven names remain. かさ, かめ and かぶとむし start with the asked か and drop out,
    // while がっこう stays because が is a different character.
    const Names_ wrong = Names(Distractors(All(), "か", Position::FIRST, 4));
    EXPECT_EQ(wrong, (Names_{"がっこう", "すきー", "らいおん", "めがね", "こま", "たまねぎ", "うま", "こい"}));
    // An even name may stand as a wrong picture for an asked centre.
    const Names_ centre = Names(Distractors(All(), "が", Position::CENTER, 4));
    EXPECT_NE(std::find(centre.begin(), centre.end(), "らいおん"), centre.end());
    // めがね is short enough but has が at its centre, so it would be a second right picture.
    EXPECT_EQ(std::find(centre.begin(), centre.end(), "めがね"), centre.end());
}

// Each case passes the kana, positions and count straight to the fault functions, which return a
// message instead of throwing. An empty message means that the row is accepted.
TEST(WisdomCompareNameRules, ARowThatCannotDrawItsPicturesIsRefusedNamingTheKanaAndPlace) {
    struct Case {
        const char* what;
        bool work2;
        // Each kana of the string is asked at each listed position. かう with first and last thus
        // needs four draws, and only か last finds no name in the catalogue.
        const char* characters;
        std::vector<Position> positions;
        int count;
        const char* fault;  // a part of the message; empty: the row holds up
    };
    // Where a case breaks more than one rule, the expected part shows which fault must be named:
    // かま with count 3 has to report the count although no name here starts with ま. The last case
    // shows that a kana with a single picture is refused in work 2 even when the count is 1, and
    // かか shows that a repeated kana counts once.
    const Case cases[]{
        {"work 1 holds up", false, "かこ", {Position::FIRST}, 3, ""},
        {"work 1 without its right picture", false, "かう", {Position::FIRST, Position::LAST}, 3, "'か' last"},
        {"work 1 count 0", false, "か", {Position::FIRST}, 0, "Count 0"},
        {"no positions", false, "か", {}, 3, "no position"},
        {"a position outside the three", false, "か", {static_cast<Position>(3)}, 3, "position 3"},
        {"work 2 holds up", true, "かこ", {Position::FIRST}, 2, ""},
        {"work 2 count 3", true, "かま", {Position::FIRST}, 3, "Count 3 is not 1 or 2"},
        {"work 2 count 0", true, "かま", {Position::FIRST}, 0, "Count 0 is not 1 or 2"},
        {"work 2 with one kana only", true, "かか", {Position::FIRST}, 1, "fewer than two different characters"},
        {"work 2 with one picture of a kana", true, "かが", {Position::FIRST}, 1, "1 picture(s) with 'が' first"},
    };
    for (const Case& c : cases) {
        // The name length is 5 for each case, which fits the longest name in the catalogue, so no
        // case is refused for its length.
        const std::string fault = c.work2 ? Work2Fault(All(), c.characters, c.positions, c.count, 5) : Work1Fault(All(), c.characters, c.positions, c.count, 5);
        // Searching for an empty string succeeds in any text, so the accepted rows need their own
        // exact comparison or they would pass with a fault reported.
        if (std::string(c.fault).empty())
            EXPECT_EQ(fault, "") << c.what;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
    }
}

TEST(WisdomCompareNameFinder, TheTitleAndALabelAreReadAsAChildReadsThem) {
    // The title carries markup, double spaces and a line break, and the emphasised place comes
    // before the quoted kana, so neither reading may depend on the other's position.
    const WisdomCompareNameFinder::Asked asked = WisdomCompareNameFinder::AskedOf("なまえの  <style=em>さいご</style>が  「ん」で  おわる  ものを\nえらんでね");
    EXPECT_EQ(asked.character, "ん");
    EXPECT_EQ(asked.place, "さいご");
    EXPECT_EQ(WisdomCompareNameFinder::CharacterAt("かぶとむし", "まんなか"), "と");
    // The long-vowel mark counts as a character of its own and is not folded into the kana before
    // it.
    EXPECT_EQ(WisdomCompareNameFinder::CharacterAt("すきー", "さいご"), "ー");
    // なか is only a part of まんなか; the place has to match as a whole word, and anything else gives
    // an empty result.
    EXPECT_EQ(WisdomCompareNameFinder::CharacterAt("かさ", "なか"), "");
}

// Each work's load check on the shipped catalogue names the table and the first task it refuses.
TEST(WisdomCompareNameRules, TheLoadCheckNamesTableAndTask) {
    Platform::Engine engine;
    // Validate receives no pictures here, so the shipped master data has to be in place before the
    // first call.
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    using Pick = WisdomCompareName1::WisdomCompareName1Controller;
    using Join = WisdomCompareName2::WisdomCompareName2Controller;
    // A call that returns normally is recorded as a failure. Only InvalidOperationException counts
    // as a refusal; another exception type leaves the lambda and fails the test. The message is
    // matched in part, so it may say more than the expected text.
    const auto expectRefused = [](auto validate, const char* message) {
        try {
            validate();
            ADD_FAILURE() << "taken: " << message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    };
    // Task 1 is sound and stands first, so the check must get past it. The faulty row is the
    // second in the table but has id 7, which shows that the message gives the task id and not the
    // row's index.
    expectRefused([] { Pick::Validate(Pick::TaskTable{std::vector<WorkWisdomCompareName1Master>{
                                          WorkWisdomCompareName1Master(1, "か", {Position::FIRST}, 3, 4), WorkWisdomCompareName1Master(7, "か", {Position::FIRST}, 0, 4)}},
                                      "test_tasks"); },
                  "test_tasks task 7: Count 0");
    // Puts a sound task 1 before the varied task 4, so the refusals below must come from the
    // second row and name its id.
    const auto join = [](int count, const char* characters) {
        return Join::TaskTable{std::vector<WorkWisdomCompareName2Master>{WorkWisdomCompareName2Master(1, "かく", {Position::FIRST}, 2, 5),
                                                                        WorkWisdomCompareName2Master(4, characters, {Position::FIRST}, count, 5)}};
    };
    expectRefused([&] { Join::Validate(join(3, "かく"), "test_tasks"); }, "test_tasks task 4: Count 3 is not 1 or 2");
    expectRefused([&] { Join::Validate(join(0, "かく"), "test_tasks"); }, "test_tasks task 4: Count 0 is not 1 or 2");
    expectRefused([&] { Join::Validate(join(1, "か"), "test_tasks"); }, "test_tasks task 4: fewer than two different characters");
    // Uses the same builder with sound values. That it is accepted shows that the refusals above
    // come from the changed count or kana and not from the rest of the table.
    EXPECT_NO_THROW(Join::Validate(join(1, "かく"), "test_tasks"));
}

// Every shipped task the missions play has its row, and the whole table passes the load check.
TEST(WisdomCompareNameContent, EveryShippedTaskPassesTheLoadCheck) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    {
        // The inner scope ends the first work's row and tables before those of the second work are
        // set up.
        TestSupport::ShippedWorkRow shipped("wisdom_compare_name_1_1");
        WorkRowTables tables(shipped.Row());
        const auto& tasks = tables.Get<WorkWisdomCompareName1Master>("tasks");
        // The row's real table path is passed on, so a failure names the shipped table at fault.
        EXPECT_NO_THROW(WisdomCompareName1::WisdomCompareName1Controller::Validate(tasks, shipped.Row().TablePath("tasks")));
        // Ids 1 to 50 cover ten missions of five tasks, the last being (10 - 1) * 5 + 5. Validate
        // looks at the rows that exist, so a missing id has to be searched for separately.
        for (int id = 1; id <= 50; ++id) EXPECT_NE(IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), id), nullptr) << "task " << id;
    }
    TestSupport::ShippedWorkRow shipped("wisdom_compare_name_2_1");
    WorkRowTables tables(shipped.Row());
    const auto& tasks = tables.Get<WorkWisdomCompareName2Master>("tasks");
    EXPECT_NO_THROW(WisdomCompareName2::WisdomCompareName2Controller::Validate(tasks, shipped.Row().TablePath("tasks")));
    // The ids are looked up in this work's own table, since a gap here would not show in the first
    // work's check.
    for (int id = 1; id <= 50; ++id) EXPECT_NE(IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), id), nullptr) << "task " << id;
}
