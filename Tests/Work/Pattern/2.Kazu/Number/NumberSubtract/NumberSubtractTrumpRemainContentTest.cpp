// The shipped rows the playing-card and how-many-remain works read: the card catalogue holds every suit
// with 0 to 13 once, every task the missions give a work has its row, and every subtraction a row can
// draw can be laid out and answered on that work's screen (its right number offered, enough different
// cards for its numbers). A row that breaks one of these makes a task that cannot be set up or answered.
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMasterExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain2/NumberSubtractRemain2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain4/NumberSubtractRemain4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpCards.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrump3/NumberTrump3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTrump/NumberSubtractTrump4/NumberSubtractTrump4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTrump/NumberSubtractTrump5/NumberSubtractTrump5Controller.h"
#include "Tests/Support/MissionTaskIds.h"

namespace {

using namespace MyProject;
namespace Cards = NumberTrumpCards;

using TestSupport::MissionTaskIds;

// The cards of the catalogue a row names, and the table that holds them.
struct Catalogue {
    // Owns the rows that cards points to, so the two are kept together; cards without the table
    // would be left with dangling pointers.
    std::shared_ptr<MasterTableObject<WorkTrumpSpriteMaster>> table;
    Cards::Cards cards;
};
// The path comes from the work's own row, so the catalogue checked is the one that work names.
Catalogue LoadCards(const WorkRow& row) {
    Catalogue catalogue{WorkTrumpSpriteMaster::LoadTableObject(row.TablePath("cards")), {}};
    catalogue.cards = WorkTrumpSpriteMasterExtensionMethods::AsCards(catalogue.table->All());
    return catalogue;
}

const WorkRow& RowOf(const std::string& workId) {
    const WorkRow* row = WorkRows::FindShipped(workId + "_1");
    // Throwing names the missing work at once and lets the callers use the reference without a
    // null check.
    if (!row) throw Platform::KeyNotFoundException("no shipped row of " + workId);
    return *row;
}

// What a screen offers for a problem (with the ranges of its row), and whether its cards come from the catalogue.
struct Screen {
    const char* workId;
    // Takes the work's row as well as the problem, because some screens draw their numbers from
    // ranges the row holds.
    std::function<std::vector<int>(const WorkRow&, const WorkNumberSubtract1PatternMaster&)> choices;  // empty: no offered numbers
    // Compared only where choices is set; the screens without offered numbers carry 0 here.
    size_t choiceCount;
    // What else a row needs: different playing cards for its numbers, or a counter word for the vehicles that leave.
    enum class Cards { None, FormulaCards, PanelsAndOffered, Vehicles } cards;
};

// The list is built on the first call and kept, so the returned reference stays good.
const std::vector<Screen>& Screens() {
    using NumberTrump::NumberTrump3::NumberTrump3Controller;
    using NumberSubtractTrump::NumberSubtractTrump4::NumberSubtractTrump4Controller;
    using NumberSubtractTrump::NumberSubtractTrump5::NumberSubtractTrump5Controller;
    using NumberSubtractRemain::NumberSubtractRemain4::NumberSubtractRemain4Controller;
    using NumberSubtractRemain::NumberSubtractRemain2::NumberSubtractRemain2Controller;
    using Problem = WorkNumberSubtract1PatternMaster;
    // The functions only adapt the differing arguments: each calls the controller's or the row
    // picker's own method, so the test judges the numbers the work's code makes and not a copy of
    // its rules. A work with offered cards must have such a function, since the card check calls
    // it as well.
    static const std::vector<Screen> screens{
        {"number_subtract_trump_1", {}, 0, Screen::Cards::FormulaCards},
        {"number_subtract_trump_2", {}, 0, Screen::Cards::FormulaCards},
        {"number_subtract_trump_3", [](const WorkRow& row, const Problem& r) { return NumberTrump3Controller::CreateChoiceNumbers(row, r.ResultNumber()); },
         3, Screen::Cards::PanelsAndOffered},
        {"number_subtract_trump_4",
         [](const WorkRow& row, const Problem& r) { return NumberSubtractTrump4Controller::CreateChoiceNumbers(row, r.LeftNumber(), r.ResultNumber()); }, 2,
         Screen::Cards::PanelsAndOffered},
        {"number_subtract_trump_5", [](const WorkRow&, const Problem& r) { return NumberSubtractTrump5Controller::CreateChoiceNumbers(r.ResultNumber()); }, 3,
         Screen::Cards::FormulaCards},
        {"number_subtract_remain_2", [](const WorkRow& row, const Problem& r) { return NumberSubtractRowPicker::ChoiceNumbers(row, r.ResultNumber()); }, 3,
         Screen::Cards::Vehicles},
        {"number_subtract_remain_3", {}, 0, Screen::Cards::None},
        {"number_subtract_remain_5", {}, 0, Screen::Cards::None},
        {"number_subtract_remain_4", [](const WorkRow& row, const Problem& r) { return NumberSubtractRemain4Controller::CreateChoiceNumbers(row, r.ResultNumber()); },
         3, Screen::Cards::None},
    };
    return screens;
}

TEST(NumberSubtractTrumpRemainContent, TheCardCatalogueHoldsEverySuitWithZeroToThirteenOnce) {
    // Made before any table is loaded and kept to the end of the test, so that all the loading
    // below happens under the shipped root.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const Catalogue catalogue = LoadCards(RowOf("number_subtract_trump_1"));
    std::set<std::pair<TrumpType, int>> cards;
    std::set<std::string> pictures;
    for (const WorkTrumpSpriteMaster* card : catalogue.cards) {
        // insert reports false in second for a pair that is already there, which is how a card
        // listed twice is found.
        EXPECT_TRUE(cards.insert({card->GetTrumpType(), card->Number()}).second) << card->SpriteFileName() << " twice";
        // Catches two different cards that point to the same picture, which the check of suit and
        // number would let through.
        EXPECT_TRUE(pictures.insert(card->SpritePath()).second) << card->SpritePath() << " shared";
        EXPECT_EQ(card->SpritePath(), "Sprites/trump_sprite/" + card->SpriteFileName() + ".png");
        EXPECT_GE(card->Number(), 0);
        EXPECT_LE(card->Number(), 13);
    }
    // 0 to 13 are 14 numbers, so four suits make 56 cards. With the number range checked above, 56
    // different pairs over four suits leave no gap.
    EXPECT_EQ(cards.size(), 4u * 14u);
}

TEST(NumberSubtractTrumpRemainContent, EveryTaskOfEveryMissionDrawsOnlyProblemsItsScreenCanAsk) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.workId);
        const WorkRow& workRow = RowOf(screen.workId);
        // Works without a cards table get an empty catalogue with a null table; their kinds, None
        // and Vehicles, leave the loop before cards are looked up.
        const Catalogue catalogue = workRow.HasTable("cards") ? LoadCards(workRow) : Catalogue{};
        // A set, so an id used by two missions counts once: ten missions of five tasks give 50
        // only if no id is repeated.
        const std::set<int> taskIds = MissionTaskIds(screen.workId);
        EXPECT_EQ(taskIds.size(), 50u) << "ten missions of five tasks";
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(workRow.TablePath("tasks"));
        const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load(workRow.TablePath("problems"));
        for (int taskId : taskIds) {
            const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId);
            ASSERT_NE(task, nullptr) << "task " << taskId;
            // A task without patterns would skip the loop below and pass with nothing checked.
            ASSERT_FALSE(task->PatternIds().empty()) << "task " << taskId;
            // The pattern ids of a task are the numbers subtracted from: a 7 stands for every
            // problem whose left number is 7, and each of those is checked because the task may
            // draw it.
            for (int left : task->PatternIds()) {
                int rows = 0;
                for (const WorkNumberSubtract1PatternMaster& row : problems->All()) {
                    // Only matching rows are counted, so the check after the loop can tell that a
                    // task asks for a number no problem has.
                    if (row.LeftNumber() != left) continue;
                    ++rows;
                    SCOPED_TRACE(row.FormulaTextWithResultNumber());
                    EXPECT_LE(left, 10) << "a group of pictures or a card fits at most ten";
                    if (screen.choices) {
                        const std::vector<int> choices = screen.choices(workRow, row);
                        EXPECT_EQ(choices.size(), screen.choiceCount);
                        // Exactly one is needed: 0 would leave the task without a right answer,
                        // and 2 would offer the same number twice.
                        EXPECT_EQ(std::count(choices.begin(), choices.end(), row.ResultNumber()), 1) << "the right number is offered once";
                    }
                    if (screen.cards == Screen::Cards::None) continue;
                    if (screen.cards == Screen::Cards::Vehicles) {
                        // CounterRow throws when there is no counter word for the vehicles that
                        // leave, so the call itself is the check and its result is not needed.
                        EXPECT_NO_THROW(NumberSubtractRemain::NumberSubtractRemain2::NumberSubtractRemain2Controller::CounterRow(row.LeftNumber(), row.RightNumber()));
                        // Goes on to the next problem, because the card checks below do not
                        // concern vehicles.
                        continue;
                    }
                    // Cards here is the namespace alias for the card helpers; the enum of the same
                    // name is reached through Screen::Cards.
                    Cards::Cards panels;
                    // Assigned inside the check, because the cards found are needed below. When
                    // the same number occurs twice in a problem, two different cards showing it
                    // have to exist.
                    EXPECT_NO_THROW(panels = Cards::FindAllByNumbersUnique(catalogue.cards, row.Numbers())) << "a different card for each number";
                    if (screen.cards == Screen::Cards::PanelsAndOffered) {
                        // The offered cards must be other cards than those in the panels. If the
                        // catalogue has too few showing a number, the lookup throws and the check
                        // fails.
                        EXPECT_NO_THROW(Cards::FindAllByNumbersExcept(catalogue.cards, panels, screen.choices(workRow, row))) << "offered cards beside the panels";
                    }
                }
                // Without this a pattern that matches no problem would pass unseen, since the loop
                // above would have checked nothing.
                EXPECT_GT(rows, 0) << "task " << taskId << ": no subtraction from " << left;
            }
        }
    }
}

TEST(NumberSubtractTrumpRemainContent, TheVehiclesTheVehicleWorkNamesAreVehiclesAndAVehicleCountNeedsItsCounterRow) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    using NumberSubtractRemain::NumberSubtractRemain2::NumberSubtractRemain2Controller;
    int found = 0;
    for (std::string_view id : NumberSubtractRemain2Controller::COMMON_SPRITE_IDS) {
        const CommonSpriteMaster* row = CommonSpriteMasterTable::FindByCommonSpriteId(std::string(id));
        // An id that is not in the sprite table is passed over, which is why the number of ids
        // found is checked after the loop.
        if (!row) continue;
        ++found;
        EXPECT_EQ(row->SpriteCategoryId(), 8) << id << " (" << row->Name() << ") is no vehicle";
    }
    // Guards against an empty pass: if none of the ids were in the table, no category would have
    // been compared.
    EXPECT_GE(found, 1);
    // The counter word belongs to the vehicles that leave: for 7 and 3 it is the word for 3, not
    // for 7 or for the 4 that stay.
    EXPECT_EQ(NumberSubtractRemain2Controller::CounterRow(7, 3).Text(), "さんだい");
    try {
        // The left number plays no part in the failure: it is the 21 leaving that has no counter
        // row.
        NumberSubtractRemain2Controller::CounterRow(25, 21);
        // Reached only when nothing was thrown. An exception of another type passes the catch
        // below and makes googletest fail the test.
        ADD_FAILURE() << "no counter row counts 21 vehicles";
    } catch (const Platform::InvalidOperationException& e) {
        // The message has to name the problem as "25-21", so that a faulty row can be found from
        // the error text alone.
        EXPECT_NE(std::string(e.what()).find("25-21"), std::string::npos) << e.what();
    }
}

}  // namespace
