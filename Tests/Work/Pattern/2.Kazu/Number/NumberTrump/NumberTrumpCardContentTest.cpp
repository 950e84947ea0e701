// Every shipped task of the card works holds up under its screen's load check against the shipped card
// table, every task of the ten missions has its row, and every number a card can show is spoken.
#include <cstdint>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Tests/Support/HeardVoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/Master/Generated/Scripts/Runtime/WorkNumberTrump1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/Master/Generated/Scripts/Runtime/WorkNumberTrumpOrder1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrump/Scripts/NumberTrumpSelect/NumberTrumpSelectController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrumpCore/Scripts/NumberTrumpCore1/NumberTrumpCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrumpOrder/Scripts/Common/NumberTrumpOrderRows.h"

namespace MyProject {
namespace {

using NumberTrumpCore::NumberTrumpCore1::NumberTrumpCore1Controller;
using NumberTrumpSelect::NumberTrumpSelectController;

// Passes only when the table's ids are the whole run 1 to 50: fifty distinct integers with 1 as
// the smallest and 50 as the largest leave no room for a gap. The same numbers set is handed in
// for each work, so it grows over the calls.
template <class Row>
void ExpectEveryTask(const std::vector<Row>& rows, std::set<int>& numbers) {
    std::set<int> ids;
    for (const Row& row : rows) {
        ids.insert(row.TaskId());
        // Both lists go in, because a card may come from the row itself or from the extra choices,
        // and its number has to be spoken either way.
        numbers.insert(row.Numbers().begin(), row.Numbers().end());
        numbers.insert(row.ChoiceNumbers().begin(), row.ChoiceNumbers().end());
    }
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 50);
}

TEST(NumberTrumpCardContent, EveryShippedTaskHoldsUpAndEveryCardNumberIsSpoken) {
    std::set<int> numbers;
    for (const char* id : {"number_trump_1", "number_trump_2", "number_trump_3", "number_trump_4", "number_trump_5", "number_trump_order_1",
                           "number_trump_order_2", "number_trump_order_3"}) {
        SCOPED_TRACE(id);
        // An assertion rather than an expectation, since the row is dereferenced on the next
        // lines.
        const WorkRow* row = WorkRows::FindShipped(id);
        ASSERT_NE(row, nullptr);
        WorkRowTables tables(*row);
        // Cards holds pointers to card rows rather than copies, so tables stays in scope for as
        // long as the checks use them.
        const NumberTrumpCards::Cards cards = WorkTrumpSpriteMasterExtensionMethods::AsCards(tables.Get<WorkTrumpSpriteMaster>("cards").All());
        const std::string& path = row->TablePath("tasks");
        const std::string kind = row->Kind().name;
        // The kind alone does not settle the row type: NumberTrumpCore1 is played from either
        // table, and its "rows" setting tells which. With "trump" it reads the same table type as
        // the select screen, otherwise the order one.
        if (kind == "NumberTrumpSelect" || (kind == "NumberTrumpCore1" && row->Is("rows", "trump"))) {
            const auto& tasks = tables.Get<WorkNumberTrump1Master>("tasks").All();
            if (kind == "NumberTrumpSelect")
                EXPECT_NO_THROW(NumberTrumpSelectController::Check(path, row->String("rule"), tasks, cards));
            else
                EXPECT_NO_THROW(NumberTrumpCore1Controller::Check(path, tasks, cards));
            // ExpectEveryTask deduces its row type from a std::vector, so the range is copied into
            // one.
            ExpectEveryTask(std::vector<WorkNumberTrump1Master>(tasks.begin(), tasks.end()), numbers);
        } else {
            const auto& tasks = tables.Get<WorkNumberTrumpOrder1Master>("tasks").All();
            if (kind == "NumberTrumpCore1")
                EXPECT_NO_THROW(NumberTrumpCore1Controller::Check(path, tasks, cards));
            else
                // The sliding screen's colour limit is its template's, checked when it loads.
                EXPECT_NO_THROW(NumberTrumpOrderRows::Check(path, tasks, cards, SIZE_MAX));
            ExpectEveryTask(std::vector<WorkNumberTrumpOrder1Master>(tasks.begin(), tasks.end()), numbers);
        }
    }
    // Runs after the loop over the works, so a number shared by several tables is looked up once,
    // in ascending order.
    for (int number : numbers) {
        const std::string heard = TestSupport::HeardVoice(VoiceUtils::GetVoiceFileName(number));
        // The search text leaves its bracket open, so it matches whatever detail follows "no
        // voice".
        EXPECT_EQ(heard.find("(no voice"), std::string::npos) << number << ": " << heard;
        EXPECT_FALSE(heard.empty()) << number;
    }
}

}  // namespace
}  // namespace MyProject
