#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {

class WorkMixPatternSetupData;
class WorkSentenceCrossword1PatternMaster;
class WorkTaskPatternMaster;

// What the two descriptive-word crosswords prepare alike before they hand the task to their core.
namespace SentenceCrossword {

using PatternTable = MasterTableObject<WorkSentenceCrossword1PatternMaster>;
using TaskTable = MasterTableObject<WorkTaskPatternMaster>;

// Every task names crosswords of the table, and each crossword holds: its empty cell is a hiragana
// of its grid and, for the drag work (needsCards), two wrong hiragana other than it are there for the
// cards. InvalidOperationException naming the table, the task and the crossword otherwise.
void ValidateTasks(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, const std::string& patternTableName,
                   bool needsCards);

// The crossword of the setup's task, not drawn yet in this work scene; the tables checked once per
// work scene.
const WorkSentenceCrossword1PatternMaster& Draw(const WorkMixPatternSetupData& setupData, bool needsCards);

// Both pictures, loaded together, in random order.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadShuffledSpritesAsync(const WorkSentenceCrossword1PatternMaster& row,
                                                                                      const Platform::Component* owner);

// The title case of the row's word type ("adjective" or "verb"); any other type is
// ArgumentOutOfRangeException.
const char* TitleCase(const WorkSentenceCrossword1PatternMaster& row);

}  // namespace SentenceCrossword

}  // namespace MyProject
