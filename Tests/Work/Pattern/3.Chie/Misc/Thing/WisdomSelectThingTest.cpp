// The thing picture choice work: the rows refused at load (task ids outside 1 to 50 among them), how
// many pictures a task id offers, and which everyday things may stand beside a kind.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkThingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Thing/OpenThingWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/Common/ThingTables.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectThing1/WisdomSelectThing1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectThing2/WisdomSelectThing2Controller.h"

namespace MyProject {
namespace {

using WisdomSelectThing1::WisdomSelectThing1Controller;
namespace Thing = WisdomSelectThing;

// Fills both leading number columns with the same id and the text columns with filler, so a test
// states only the id and the picture ids, as text, that the kind excludes.
WorkThingPatternMaster Kind(int id, std::vector<std::string> excluded = {}) {
    return WorkThingPatternMaster(id, id, "k", "k", "k", "k", "k", std::move(excluded), "work_thing/001_work_thing.ogg");
}

using Pictures = std::vector<WorkThingCommonSpriteMaster>;
using Kinds = std::vector<WorkThingPatternMaster>;
using Tasks = std::vector<WorkTaskPatternMaster>;
// いぬ (1) of kind 1 and ねこ (2) of kind 2.
const Pictures kDogAndCat{WorkThingCommonSpriteMaster(1, "1", 1), WorkThingCommonSpriteMaster(2, "2", 2)};

// The tables of one test.
struct Fixture {
    // Inside each initialiser's parentheses the name is the parameter, outside it the member, so
    // each vector is moved into the table of the same name.
    Fixture(Tasks tasks, Kinds kinds, Pictures pictures = kDogAndCat)
        : tasks(std::move(tasks)), kinds(std::move(kinds)), pictures(std::move(pictures)) {}
    Thing::TaskTable tasks;
    Thing::KindTable kinds;
    Thing::PictureTable pictures;
    // The result points at this fixture's own members, so the fixture must outlive it. The "t" is
    // the table name that opens each refusal message, as in "t task 51: ...".
    Thing::Tables Tables() const { return {&tasks, &kinds, &pictures, "t"}; }
};

// Turns the load check's outcome into text: the exception's message when the rows are refused, an
// empty string when they pass. Any other exception type is not caught here and fails the test.
std::string Refusal(const Thing::Tables& tables, bool needsOtherKind) {
    try {
        Thing::Validate(tables, needsOtherKind);
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

TEST(WisdomSelectThing, BadRowsAreRefusedAtLoadNamingTheTask) {
    struct Case {
        const char* what;
        WorkTaskPatternMaster task;
        std::vector<WorkThingPatternMaster> kinds;
        // Whether the check also demands, for each picture, a second kind that does not exclude
        // it. The last two cases use the same rows and differ only in this flag, one refused and
        // one accepted.
        bool needsOtherKind;
        const char* message;  // empty: accepted
    };
    // Neither kind excludes anything, so in the cases that use both a refusal can only come from
    // the task's id or its pictures.
    const Kinds two{Kind(1), Kind(2)};
    const Case cases[]{
        {"both pictures", WorkTaskPatternMaster(50, {1, 2}), two, true, ""},
        {"task id 51", WorkTaskPatternMaster(51, {1}), two, false, "t task 51: task ids run from 1 to 50"},
        {"task id 0", WorkTaskPatternMaster(0, {1}), two, false, "t task 0: task ids run from 1 to 50"},
        {"no picture", WorkTaskPatternMaster(3, {}), two, false, "t task 3: no thing picture"},
        {"an unknown picture number", WorkTaskPatternMaster(4, {1, 7}), two, false, "t task 4: thing picture 7: no row"},
        {"a picture of no kind", WorkTaskPatternMaster(5, {2}), {Kind(1)}, false, "t task 5: thing picture 2: no kind 2"},
        {"every other kind excludes it", WorkTaskPatternMaster(6, {1}), {Kind(1), Kind(2, {"1"})}, true,
         "t task 6: thing picture 1: no other kind to offer beside it"},
        {"no other kind is asked for", WorkTaskPatternMaster(6, {1}), {Kind(1), Kind(2, {"1"})}, false, ""},
    };
    for (const Case& c : cases) {
        // Each case gets tables with its one task, so the message compared is about that task. The
        // default pictures give number 1 to kind 1 and number 2 to kind 2, which is why picture 7
        // has no row and picture 2 fails once kind 2 is left out.
        const Fixture f(Tasks{c.task}, c.kinds);
        EXPECT_EQ(Refusal(f.Tables(), c.needsOtherKind), c.message) << c.what;
    }
    // Picture number 1 has a row and its kind exists, so the earlier refusals do not apply and
    // only the lookup of the sprite id in the catalogue can fail.
    const Fixture missing(Tasks{WorkTaskPatternMaster(1, {1})}, two, Pictures{WorkThingCommonSpriteMaster(1, "no-such-picture", 1)});
    EXPECT_EQ(Refusal(missing.Tables(), false), "t task 1: thing picture 1: picture no-such-picture is not in the catalogue");
}

TEST(WisdomSelectThing, ADrawOutsideTaskIdsOneToFiftyIsRefused) {
    Platform::Engine engine;  // the draw's no-repeat memory lives in the engine
    // Task 51 has a valid row on purpose: its refusal below must come from the id range and not
    // from a missing row.
    const Fixture f(Tasks{WorkTaskPatternMaster(1, {1}), WorkTaskPatternMaster(51, {1})}, Kinds{Kind(1), Kind(2)});
    // Task 1 lists a single picture, so the draw has one possible result and needs no seed.
    EXPECT_EQ(Thing::Draw(f.Tables(), 1).CommonSpriteId(), "1");
    for (int taskId : {0, 51}) EXPECT_THROW(Thing::Draw(f.Tables(), taskId), Platform::InvalidOperationException) << taskId;
    // Id 2 lies within the range but has no row, the other way a draw can fail.
    EXPECT_THROW(Thing::Draw(f.Tables(), 2), Platform::InvalidOperationException) << "no row";
}

TEST(WisdomSelectThing1, TwoWrongPicturesAndOneMoreEveryTenTaskIds) {
    // The expected counts follow 2 + (taskId - 1) / 10 in whole numbers: 10 gives 2, 11 gives 3
    // and 50 gives 6. The pairs sit on both sides of the first step and at the ends of the range.
    for (auto [taskId, wrong] : {std::pair{1, 2}, {10, 2}, {11, 3}, {21, 4}, {31, 5}, {41, 6}, {50, 6}})
        EXPECT_EQ(WisdomSelectThing1Controller::WrongCount(taskId), wrong) << taskId;
    for (int taskId : {0, 51}) EXPECT_THROW(WisdomSelectThing1Controller::WrongCount(taskId), Platform::InvalidOperationException) << taskId;
}

TEST(WisdomSelectThing1, WrongPicturesAreEverydayThingsNeitherExcludedNorOfTheKind) {
    // Find two everyday things of the catalogue: one the kind excludes, one that is a picture of it.
    std::vector<const CommonSpriteMaster*> everyday;
    // Picks candidates by category, by the work number flag and by the id read as a number. The
    // loop at the end of the test holds the returned pictures to the same category and id limit.
    for (const CommonSpriteMaster* p : CommonSpriteMasterTable::DistinctAll())
        if (p->SpriteCategoryId() == 9 && p->IsUseWorkNumber() && Sorvel::StringParseExtensionMethods::ToIntOrDefault(p->CommonSpriteId()) < 265)
            everyday.push_back(p);
    // Four are needed, one for each role: excluded, of the kind, of another kind and of no kind.
    // The assert stops the test before the indexing below could run past the end.
    ASSERT_GE(everyday.size(), 4u);
    const std::string excluded = everyday[0]->CommonSpriteId();
    const std::string ofTheKind = everyday[1]->CommonSpriteId();
    const std::string ofAnother = everyday[2]->CommonSpriteId();
    // Kind 1 excludes the first thing, the picture rows put the second in kind 1 and the third in
    // kind 2, and the fourth gets no row at all. No task is needed, because the kind is handed
    // over directly.
    const Fixture f(Tasks{}, Kinds{Kind(1, {excluded}), Kind(2)},
                    Pictures{WorkThingCommonSpriteMaster(1, ofTheKind, 1), WorkThingCommonSpriteMaster(2, ofAnother, 2)});
    const auto wrong = WisdomSelectThing1Controller::WrongPictures(f.Tables(), *f.kinds.begin());
    auto has = [&](const std::string& id) {
        return std::any_of(wrong.begin(), wrong.end(), [&](const CommonSpriteMaster* p) { return p->CommonSpriteId() == id; });
    };
    EXPECT_FALSE(has(excluded)) << "excluded by the kind";
    EXPECT_FALSE(has(ofTheKind)) << "a picture of the kind";
    EXPECT_TRUE(has(ofAnother)) << "a picture of another kind may stand beside it";
    EXPECT_TRUE(has(everyday[3]->CommonSpriteId())) << "a picture of no kind may";
    for (const CommonSpriteMaster* p : wrong) {
        EXPECT_EQ(p->SpriteCategoryId(), 9) << p->Name();
        EXPECT_LT(Sorvel::StringParseExtensionMethods::ToIntOrDefault(p->CommonSpriteId()), 265) << p->Name();
    }
}

TEST(WisdomSelectThing2, TheOtherDescriptionIsAnotherKindThatDoesNotExcludeThePicture) {
    // Kind 4 excludes a different picture, "9", so it must still be offered for "5": having an
    // exclusion list is not enough to drop a kind.
    const Thing::KindTable kinds(Kinds{Kind(1), Kind(2, {"5"}), Kind(3), Kind(4, {"9"})});
    const auto& own = *kinds.begin();
    std::vector<int> offered;
    for (const WorkThingPatternMaster* kind : WisdomSelectThing2::WisdomSelectThing2Controller::OtherKinds(kinds, own, "5"))
        offered.push_back(kind->ThingPatternId());
    // Vectors compare in order, so the kinds must also come back in table order.
    EXPECT_EQ(offered, (std::vector<int>{3, 4})) << "not its own kind, not kind 2 that excludes picture 5";
}

TEST(WisdomSelectThing, TheShippedRowsPassTheLoadCheck) {
    for (const char* patternId : {"wisdom_select_thing_1_1", "wisdom_select_thing_2_1"}) {
        const TestSupport::ShippedWorkRow shipped(patternId);
        WorkRowTables tables(shipped.Row());
        // These are pointers into the tables object above, which has to stay alive while they are
        // used.
        const Thing::Tables thing{&tables.Get<WorkTaskPatternMaster>("tasks"), &tables.Get<WorkThingPatternMaster>("kinds"),
                                  &tables.Get<WorkThingCommonSpriteMaster>("pictures"), "shipped"};
        // The description choice needs another kind beside every picture too.
        EXPECT_EQ(Refusal(thing, true), "");
        // Six is the largest number of wrong pictures a task asks for, from task id 41 on, so
        // every shipped kind must have at least that many to choose from.
        for (const WorkThingPatternMaster& kind : *thing.kinds)
            EXPECT_GE(WisdomSelectThing1Controller::WrongPictures(thing, kind).size(), 6u) << kind.Text();
    }
}

// The title is the kind's header text as it stands, then "を  えらんでね".
TEST(WisdomSelectThing1, TheTitleIsTheKindsHeaderTextThenItsAsk) {
    const TestSupport::ShippedWorkRow shipped("wisdom_select_thing_1_1");
    WorkRowTables tables(shipped.Row());
    std::vector<std::string> titles;
    // Which kind the task draws is not fixed here, so the titles of all kinds are collected and
    // the one shown has to be among them.
    for (const WorkThingPatternMaster& kind : tables.Get<WorkThingPatternMaster>("kinds")) titles.push_back(kind.HeaderText() + "を  えらんでね");
    const ThingFinders::OpenThingWork<WisdomSelectThing1Controller> open("wisdom_select_thing_1", 1);
    ASSERT_NE(open.work, nullptr) << open.player.Failure();
    const std::string title = WorkPlayerSupport::HeaderTitleText();
    EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;
}

}  // namespace
}  // namespace MyProject
