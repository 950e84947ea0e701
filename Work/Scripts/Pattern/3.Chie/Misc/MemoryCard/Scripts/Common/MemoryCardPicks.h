#pragma once
#include <string>
#include <vector>

namespace MyProject {
class WorkMemoryCard1Master;
template <class Row>
class MasterTableObject;
}  // namespace MyProject

// The picture memory draws: one picture set per task ("card_1": the wrong choices are pictures of the
// set on no card) or one look-alike group per card ("card_2": the wrong choices look like the hidden one).
namespace MyProject::MemoryCard {

// The task rows the draw could not play, checked before the first task: every pattern a task may draw
// exists and holds enough pictures of the catalogue. InvalidOperationException naming the work, the
// table, the task and the pattern.
template <class PatternRow>
void CheckPictureTasks(const std::string& where, const MasterTableObject<WorkMemoryCard1Master>& tasks, const MasterTableObject<PatternRow>& patterns,
                       bool groupPerCard);

}  // namespace MyProject::MemoryCard
