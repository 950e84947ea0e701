#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {

class IHasVoiceFileName;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkParticle1Master;
class WorkParticle1PatternMaster;
class WorkParticle2Master;
class WorkParticle2PatternMaster;
class WorkVoicePlayer;

// The steps every particle work takes before it builds its screen, for both families: family 1 asks
// one-character particles with one picture, family 2 particles of any length with one or two.
namespace Particle {

// A family's task and pattern tables, as a controller holds them. Left empty, the work takes its row's
// "tasks" and "patterns" and keeps them there; a test hands a controller tables of its own.
template <class Row>
using Table = std::shared_ptr<const MasterTableObject<Row>>;

// What one task keeps for its answer callbacks, which hold it as long as they live.
template <class Pattern>
struct ParticleTask {
    Platform::Component* controller = nullptr;
    IWorkMixScene* workMixScene = nullptr;
    // Owned by the controller; a voice it starts stops the title speech.
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
    std::string particle;
    const Pattern* patternMaster = nullptr;
};
using Particle1Task = ParticleTask<WorkParticle1PatternMaster>;
using Particle2Task = ParticleTask<WorkParticle2PatternMaster>;

// Both families' tables as a core holds them. Left empty, the core takes its row's "tasks" and
// "patterns" of the family its row's "family" names; a test hands it tables of its own.
struct FamilyTables {
    Table<WorkParticle1Master> tasks1;
    Table<WorkParticle1PatternMaster> patterns1;
    Table<WorkParticle2Master> tasks2;
    Table<WorkParticle2PatternMaster> patterns2;
    void Set(Table<WorkParticle1Master> tasks, Table<WorkParticle1PatternMaster> patterns) {
        tasks1 = std::move(tasks);
        patterns1 = std::move(patterns);
    }
    void Set(Table<WorkParticle2Master> tasks, Table<WorkParticle2PatternMaster> patterns) {
        tasks2 = std::move(tasks);
        patterns2 = std::move(patterns);
    }
};

// The row's data family: 1 for one-kana particles, 2 for particles of any length.
int Family(const WorkMixPatternSetupData& setupData);

// What a sentence a task may draw lacks for the work, or nothing; run with the load checks over the
// sentences of every particle the work's tasks ask.
using SentenceCheck = std::function<std::string(const WorkParticle2PatternMaster&)>;

// The task's closure; its task row (the first of the setup's task id); a particle of the row that this
// work scene has not given out yet; a pattern row of that particle the run has not shown yet.
// The tables are checked once per work scene (handed-in ones on every call): every task row names a
// particle and every particle has minRowsPerParticle pattern rows at least; MasterDataException names
// the table and the task otherwise.
std::shared_ptr<Particle1Task> Begin(Platform::Component* controller, const WorkMixPatternSetupData& setupData, Table<WorkParticle1Master>& masterTable,
                                     Table<WorkParticle1PatternMaster>& patternMasterTable, int minRowsPerParticle = 1);
std::shared_ptr<Particle2Task> Begin(Platform::Component* controller, const WorkMixPatternSetupData& setupData, Table<WorkParticle2Master>& masterTable,
                                     Table<WorkParticle2PatternMaster>& patternMasterTable, int minRowsPerParticle = 1,
                                     const SentenceCheck& checkSentence = {});
// The same over the family of the pattern class.
template <class Pattern>
std::shared_ptr<ParticleTask<Pattern>> Begin(Platform::Component* controller, const WorkMixPatternSetupData& setupData, FamilyTables& tables,
                                             int minRowsPerParticle = 1) {
    if constexpr (std::is_same_v<Pattern, WorkParticle1PatternMaster>) return Begin(controller, setupData, tables.tasks1, tables.patterns1, minRowsPerParticle);
    else return Begin(controller, setupData, tables.tasks2, tables.patterns2, minRowsPerParticle);
}

// The wrong particle a task sets against the right one: family 1's one; one of family 2's others.
std::string WrongParticle(const WorkParticle1PatternMaster& pattern);
std::string WrongParticle(const WorkParticle2PatternMaster& pattern);

// The pattern rows of a particle, in table order.
std::vector<const WorkParticle1PatternMaster*> RowsOfParticle(const MasterTableObject<WorkParticle1PatternMaster>& patterns, const std::string& particle);
std::vector<const WorkParticle2PatternMaster*> RowsOfParticle(const MasterTableObject<WorkParticle2PatternMaster>& patterns, const std::string& particle);

// Family 1: the row's picture, loaded together with its voice clip.
Platform::Task<std::shared_ptr<Platform::Sprite>> LoadPicture(const Particle1Task& task);
// Family 2: every picture of the row, loaded at once, in row order.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadPictures(const Particle2Task& task);

// Either family's pictures in row order, each with the family's load.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadAllPictures(const Particle1Task& task);
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadAllPictures(const Particle2Task& task);

// Where a screen shows its pictures: a renderer of its own for one picture, or a template copied once
// per picture in a centred row. A sentence of more pictures than the screen holds is refused naming
// the work row.
struct PictureScreen {
    Platform::SpriteRenderer* one = nullptr;
    Platform::SpriteRenderer* source = nullptr;
    float spacing = 0;
};
std::vector<Platform::SpriteRenderer*> ShowPictures(const PictureScreen& screen, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
                                                    const WorkMixPatternSetupData& setupData);

// Family 1: a picture drawn at 100 pixels per unit is shown at half the renderer's scale x (both x
// and y); any other keeps the renderer's scale.
void SetPicture(Platform::SpriteRenderer* renderer, const std::shared_ptr<Platform::Sprite>& sprite);
// Family 2: one copy of the inactive template per picture in a centred row, each with the same rule.
std::vector<Platform::SpriteRenderer*> SetPictures(Platform::SpriteRenderer* source, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
                                                   float spacing);

// A right answer's reading: the sentence's voice starts, the characters of the text under `text` jump
// over its length, and the voice plays to its end. False when the task went meanwhile.
Platform::Task<bool> ReadWithJumpsAsync(Platform::Component* controller, std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const IHasVoiceFileName& sentence,
                                        const Platform::Component* text, float jumpRate);
template <class Pattern>
Platform::Task<bool> ReadWithJumpsAsync(const ParticleTask<Pattern>& task, const Platform::Component* text, float jumpRate) {
    return ReadWithJumpsAsync(task.controller, task.workVoicePlayer, *task.patternMaster, text, jumpRate);
}

}  // namespace Particle

}  // namespace MyProject
