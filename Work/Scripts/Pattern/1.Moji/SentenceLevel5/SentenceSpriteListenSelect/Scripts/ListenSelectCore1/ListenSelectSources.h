#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace MyProject {

class ListenSelectCore1Controller;
class WorkClockListen1Master;
class WorkClockListen2Master;
class WorkColorListen1Master;
class WorkShapeListen1Master;
class WorkParticle1Master;
class WorkParticle1PatternMaster;
class WorkSentenceSprite1PatternMaster;
class WorkTaskPatternMaster;
template <class Row>
class MasterTableObject;
class WorkMixPatternSetupData;

// The sources of the listen-select rows, by the name a row's "source" gives: each draws the task's
// right and wrong choice from the row's tables (checked once per work scene, a bad row refused naming
// it) and sets up the screen.
namespace ListenSelectSources {

using Source = std::function<Platform::Task<>(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData)>;

// InvalidOperationException for a name no source has.
const Source& Find(std::string_view name);
std::vector<std::string> Names();

// Clock faces: whole or half hours (WorkClockListen1Master tasks), minutes of one hour (WorkClockListen2Master tasks).
Platform::Task<> ClockHours(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData);
Platform::Task<> ClockMinutes(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData);
// What every task row of their tables must hold, so that both draws return and both times are heard:
// MasterDataException beginning with where (the work row, the table and the task) otherwise.
void CheckClockHours(const WorkClockListen1Master& row, const std::string& where);
void CheckClockMinutes(const WorkClockListen2Master& row, const std::string& where);

// Sentences: a verb row's whole sentence and one of its wrong verbs' (WorkTaskPatternMaster tasks of verb
// ids), a particle sentence and the same sentence with a wrong particle (WorkParticle1Master tasks,
// WorkParticle1PatternMaster "patterns").
Platform::Task<> SentenceBasic(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData);
Platform::Task<> Particle(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData);
// A sentence-picture row against the wrong sentence it names (WorkTaskPatternMaster tasks,
// WorkSentenceSprite1PatternMaster "patterns").
Platform::Task<> SentenceSprite(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData);
void CheckSentenceBasic(const WorkTaskPatternMaster& task, const std::string& where);
void CheckSentenceSprite(const WorkTaskPatternMaster& task, const MasterTableObject<WorkSentenceSprite1PatternMaster>& patterns,
                         const std::string& where);
void CheckParticle(const WorkParticle1Master& task, const MasterTableObject<WorkParticle1PatternMaster>& patterns, const std::string& where);

// Words and names, each against one wrong word: a verb (WorkVerbListen1PatternMaster), one of two
// names a sound apart (WorkSimilarNameListen1PatternMaster), a sound or manner word
// (WorkOnomatopoeiaListen1PatternMaster, its pictures in "words"), a catalogue picture's name
// (WorkCommonSpriteListen1PatternMaster, the title by its category), a describing word
// (WorkSentenceSpriteCombine1PatternMaster), all of WorkTaskPatternMaster tasks; a shape's or a
// colour's name (WorkShapeListen1Master, WorkColorListen1Master tasks), drawn for the whole run.
Platform::Task<> Verb(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData);
Platform::Task<> SimilarName(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData);
Platform::Task<> Onomatopoeia(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData);
Platform::Task<> CommonSprite(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData);
Platform::Task<> Adjective(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData);
Platform::Task<> Shape(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData);
Platform::Task<> Color(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData);
void CheckShape(const WorkShapeListen1Master& row, const std::string& where);
void CheckColor(const WorkColorListen1Master& row, const std::string& where);

}  // namespace ListenSelectSources

}  // namespace MyProject
