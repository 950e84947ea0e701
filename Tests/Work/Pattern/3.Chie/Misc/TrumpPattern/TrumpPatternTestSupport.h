#pragma once
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/SpokenVoice.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Master/Generated/Scripts/Runtime/WorkTrumpPattern1Master.h"

// What the card pattern works' tests share: small card tables, the row check's refusal, and a task of a
// shipped work set up on its template.
namespace MyProject::TrumpPatternTest {

// Cards of the given suits from low to high (every suit from 1 to 13, as the shipped table has them).
struct CardTable {
    std::vector<WorkTrumpSpriteMaster> rows;
    std::vector<const WorkTrumpSpriteMaster*> cards;
    explicit CardTable(int low = 1, int high = 13, std::vector<TrumpType> suits = {TrumpTypeUtils::All.begin(), TrumpTypeUtils::All.end()}) {
        rows.reserve(64);
        for (TrumpType suit : suits)
            for (int n = low; n <= high; ++n) rows.emplace_back(suit, n, "card_" + std::to_string(n), Platform::Color{});
        for (const WorkTrumpSpriteMaster& row : rows) cards.push_back(&row);
    }
};

// Same colour and number, or same suit and a number one away; never the card itself.
inline bool Similar(const WorkTrumpSpriteMaster& a, const WorkTrumpSpriteMaster& b) {
    if (&a == &b) return false;
    return (a.ColorType() == b.ColorType() && a.Number() == b.Number()) || (a.GetTrumpType() == b.GetTrumpType() && std::abs(a.Number() - b.Number()) == 1);
}

// The message of Controller::Check's failure on the one row; empty when it passes.
template <class Controller>
std::string Refusal(const std::string& rule, const WorkTrumpPattern1Master& row, const CardTable& table, int maxCards = 6) {
    try {
        const std::vector<WorkTrumpPattern1Master> rows{row};
        Controller::Check("Master/t", rule, rows, table.cards, maxCards);
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

// A shipped work's row, read once.
inline const TestSupport::ShippedWorkRow& Shipped(const std::string& workId) {
    static std::map<std::string, std::unique_ptr<TestSupport::ShippedWorkRow>> rows;
    auto& row = rows[workId];
    if (!row) row = std::make_unique<TestSupport::ShippedWorkRow>(workId);
    return *row;
}

// The controller of the work's template for its rule, on the board.
template <class Controller>
Controller* MakeScreen(AdditionCoreTest::Board& b, const std::string& workId) {
    const TestSupport::ShippedWorkRow& shipped = Shipped(workId);
    const std::string templatePath = shipped.Row().Kind().templatePath;
    return b.Make<Controller>(templatePath.substr(0, templatePath.find("{rule}")) + shipped.Row().String("rule"));
}

// Task taskId of the work set up and played in; nullptr without the controller.
template <class Controller>
Controller* SetUpTask(AdditionCoreTest::Board& b, const std::string& workId, int taskId) {
    Controller* screen = MakeScreen<Controller>(b, workId);
    if (!screen) return nullptr;
    auto setup = screen->SetupAsync(Shipped(workId).Attach(
        WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber((taskId - 1) / 5 + 1), taskId, (taskId - 1) % 5 + 1, false, false)));
    b.Await(setup);
    b.Seconds(1.0f);
    return screen;
}

using TestSupport::Spoken;

// Checks that the shipped work has a row for every task its missions play, each passing Controller::Check
// against the most cards its template's controller takes (most(controller)), and that every voice its
// title can say, with each suit named, is spoken.
template <class Controller, class Most>
void ExpectShippedTasksPlayable(const std::string& workId, Most most) {
    SCOPED_TRACE(workId);
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow& shipped = Shipped(workId);
    Controller* screen = MakeScreen<Controller>(b, workId);
    ASSERT_NE(screen, nullptr);
    WorkRowTables tables(shipped.Row());
    const auto& rows = tables.Get<WorkTrumpPattern1Master>("tasks").All();
    // The missions play tasks 1 to 50.
    std::set<int> ids;
    for (const WorkTrumpPattern1Master& row : rows) ids.insert(row.TaskId());
    for (int id = 1; id <= 50; ++id) EXPECT_TRUE(ids.count(id)) << "no row for task " << id;
    const auto cards = WorkTrumpSpriteMasterExtensionMethods::AsCards(tables.Get<WorkTrumpSpriteMaster>("cards").All());
    // The works draw look-alikes one number away: a 0 of a suit in the table would stand beside its 1.
    for (const WorkTrumpSpriteMaster* card : cards) EXPECT_TRUE(card->Number() >= 1 && card->Number() <= 13) << "no deck holds the card " << card->SpriteFileName();
    EXPECT_NO_THROW(Controller::Check(shipped.Row().TablePath("tasks"), shipped.Row().String("rule"), rows, cards, most(*screen)));
    for (TrumpType suit : TrumpTypeUtils::All) {
        const std::string suitVoice = TrumpTypeExtensionMethods::GetVoiceFileName(suit);
        EXPECT_TRUE(Spoken(suitVoice)) << suitVoice;
        const WorkTitle title = shipped.Title({{"suit", TrumpTypeExtensionMethods::GetName(suit), suitVoice}});
        EXPECT_FALSE(title.voices.empty());
        for (const std::string& voice : title.voices) EXPECT_TRUE(Spoken(voice)) << voice << " is not spoken";
    }
}

}  // namespace MyProject::TrumpPatternTest
