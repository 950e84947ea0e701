#pragma once
// Included by the card pattern controllers' sources: the table template needs the row class complete.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMasterExtras.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Master/Generated/Scripts/Runtime/WorkTrumpPattern1Master.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {
class ColumnRowData;
class IWorkMixScene;
class SetSpriteComponent;
}  // namespace MyProject

// What every playing-card pattern work shares: the task table and its load check, the task card's draw,
// the card grid and the answer steps of a tapped card.
namespace MyProject::TrumpPattern {

using Cards = std::vector<const WorkTrumpSpriteMaster*>;

// The cards of the row's table "cards" in stored order; they live as long as the work scene's tables.
Cards LoadCards(const WorkMixPatternSetupData& setupData);

// The task's row of the row's "tasks", its table checked once a work scene: check(path, rows, cards)
// throws naming the bad row. InvalidOperationException when the task has no row.
template <class Check>
const WorkTrumpPattern1Master& TaskRow(const WorkMixPatternSetupData& setupData, Check check) {
    const auto& table = TaskTable::Load<WorkTrumpPattern1Master>(
        setupData, [&](const std::string& path, std::span<const WorkTrumpPattern1Master> rows) { check(path, rows, LoadCards(setupData)); });
    return TaskTable::TaskRow(table, setupData);
}

// A controller's row check: throws naming the first row of `rows` that `rule` cannot play on `cards`
// within a screen of at most maxCards.
using RuleCheck = void (*)(const std::string& path, const std::string& rule, std::span<const WorkTrumpPattern1Master> rows,
                           std::span<const WorkTrumpSpriteMaster* const> cards, int maxCards);
// The task's row, its table checked by check(path, rule, rows, cards, maxCards) once a work scene.
const WorkTrumpPattern1Master& CheckedTaskRow(const WorkMixPatternSetupData& setupData, RuleCheck check, const std::string& rule, int maxCards);

// 0 to count - 1: the places a picker may draw.
std::vector<int> Positions(int count);

// "<path> task <id>: " for the messages of a row check.
std::string Where(const std::string& path, int taskId);
// Fails with where unless count lies in [least, most].
void RequireCount(const std::string& where, int count, int least, int most);
// Fails with where unless every suit has a card of each number with at least leastSimilar similar cards:
// the suit is drawn at play time, whatever the number.
void RequireEverySuit(const std::string& where, const Cards& cards, std::span<const int> numbers, size_t leastSimilar);

// A suit the run has not handed out lately (the run's picker, never reset).
TrumpType DrawSuit();
// The cards of a suit with numbers of the row, in table order.
Cards OfSuit(const Cards& cards, TrumpType suit, std::span<const int> numbers);
// Fails with where unless every suit has at least count cards with numbers of the row: a group of the
// suit the run draws is count distinct cards.
void RequireEverySuitFills(const std::string& where, const Cards& cards, std::span<const int> numbers, int count);

// The task card: a number of the row not drawn yet in the work scene, a suit the run has not handed out
// lately, and the card of both (InvalidOperationException when the table has none).
const WorkTrumpSpriteMaster& DrawTaskCard(const WorkTrumpPattern1Master& row, const Cards& cards);

// count copies of the card source on a layout of the shared deck within maxColumnRow, spaced per axis.
std::vector<SetSpriteComponent*> LayOut(SetSpriteComponent* source, int count, glm::vec2 spacing, const ColumnRowData& maxColumnRow);
// Copy i shows picture i and calls onTap(i) when tapped (no onTap: the cards take no taps); the copies
// pop in after the host's play-in.
void Show(const std::vector<SetSpriteComponent*>& copies, const std::vector<std::shared_ptr<Platform::Sprite>>& pictures,
          std::function<void(int)> onTap);

// How a work's tap is answered beyond the common steps.
struct AnswerSteps {
    // The hop or shake before the sound (else the sound first).
    bool feedbackFirst = false;
    // Shaken or hopping with the tapped card, before it.
    std::vector<const Platform::Component*> alsoFeedback;
    // Run after the hop or shake (a word said with it), before the verdict is reported.
    std::function<void()> afterFeedback;
};

// The answer to a tap of `tapped` (a card or an answer button): taps blocked until it ends, the title voice stopped, the answer sound
// and the card's hop or shake; a wrong tap is one miss and leaves the task open, a right one shows the
// checkmark on the card and moves the host on after the correct delay.
Platform::Task<> AnswerAsync(const Platform::Component* owner, IWorkMixScene* scene, const Platform::Component* tapped, bool isCorrect,
                             AnswerSteps steps);

}  // namespace MyProject::TrumpPattern
