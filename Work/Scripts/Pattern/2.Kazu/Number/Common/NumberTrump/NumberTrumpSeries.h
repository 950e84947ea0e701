#pragma once
// Included by the card number and card order controllers' sources: the templates need the table classes complete.
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/TrumpMaster/TrumpType.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpCards.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

// What the screens of cards of one suit share, whose numbers are read from a row of numbers (the card
// number and card order works): their task table, suits, card checks and the closing hops of a row.
namespace MyProject::NumberTrumpSeries {

using TaskTable::Path;
using TaskTable::TaskRow;

// The rows of the row's "tasks" with the cards of its "cards", checked once a work scene:
// check(path, rows, cards) throws naming the bad row.
template <class Row, class Check>
const MasterTableObject<Row>& Load(const WorkMixPatternSetupData& setupData, Check check) {
    return TaskTable::Load<Row>(setupData, [&](const std::string& path, const auto& rows) { check(path, rows, NumberTrumpCards::Load(setupData)); });
}

// "<path> task <id>: " for the messages of a row check.
std::string Where(const std::string& path, int taskId);
// Fails with where unless numbers holds at least `least` numbers, all different.
void RequireDistinct(const std::string& where, std::span<const int> numbers, size_t least);
// Fails with where unless every suit has a card of each number: the suit is drawn at play time.
void RequireEverySuit(const std::string& where, const NumberTrumpCards::Cards& cards, std::span<const int> numbers);

// Suits the run's pattern picker has not handed out yet (count of them, all different).
TrumpType PickSuit();
std::vector<TrumpType> PickSuits(int count);
// The first card of the suit with each number, in order; InvalidOperationException naming a number without one.
NumberTrumpCards::Cards SuitCards(const NumberTrumpCards::Cards& cards, TrumpType suit, std::span<const int> numbers);

// The end labels change sides (their x mirrored about the row's centre), for a row from the large end.
void MirrorEndLabels(Platform::Node* smallHeader, Platform::Node* largeHeader);

// Ascending, or descending when isLarge.
std::vector<int> Sorted(std::vector<int> numbers, bool isLarge);

// The end of a finished row: 1 s, each card from the left hops while its number is read, 1 s, the host told.
// Nothing more once the owner has gone.
Platform::Task<> FinishRowAsync(const Platform::Component* owner, std::vector<const Platform::Component*> cards, std::vector<int> numbers,
                                std::shared_ptr<WorkVoicePlayer> voicePlayer, IWorkMixScene* scene);

}  // namespace MyProject::NumberTrumpSeries
