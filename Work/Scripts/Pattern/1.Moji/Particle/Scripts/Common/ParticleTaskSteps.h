#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {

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

// The task's closure; its task row (the first of the setup's task id); a particle of the row that this
// work scene has not given out yet; a pattern row of that particle the run has not shown yet.
// The tables are checked once per work scene (handed-in ones on every call): every task row names a
// particle and every particle has minRowsPerParticle pattern rows at least; MasterDataException names
// the table and the task otherwise.
std::shared_ptr<Particle1Task> Begin(Platform::Component* controller, const WorkMixPatternSetupData& setupData, Table<WorkParticle1Master>& masterTable,
                                     Table<WorkParticle1PatternMaster>& patternMasterTable, int minRowsPerParticle = 1);
std::shared_ptr<Particle2Task> Begin(Platform::Component* controller, const WorkMixPatternSetupData& setupData, Table<WorkParticle2Master>& masterTable,
                                     Table<WorkParticle2PatternMaster>& patternMasterTable, int minRowsPerParticle = 1);

// The pattern rows of a particle, in table order.
std::vector<const WorkParticle1PatternMaster*> RowsOfParticle(const MasterTableObject<WorkParticle1PatternMaster>& patterns, const std::string& particle);
std::vector<const WorkParticle2PatternMaster*> RowsOfParticle(const MasterTableObject<WorkParticle2PatternMaster>& patterns, const std::string& particle);

// Family 1: the row's picture, loaded together with its voice clip.
Platform::Task<std::shared_ptr<Platform::Sprite>> LoadPicture(const Particle1Task& task);
// Family 2: every picture of the row, loaded at once, in row order.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadPictures(const Particle2Task& task);

// Family 1: a picture drawn at 100 pixels per unit is shown at half the renderer's scale x (both x
// and y); any other keeps the renderer's scale.
void SetPicture(Platform::SpriteRenderer* renderer, const std::shared_ptr<Platform::Sprite>& sprite);
// Family 2: one copy of the inactive template per picture in a centred row, each with the same rule.
std::vector<Platform::SpriteRenderer*> SetPictures(Platform::SpriteRenderer* source, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
                                                   float spacing);

// A right answer's reading: the sentence's voice starts, the characters of the text under `text` jump
// over its length, and the voice plays to its end. False when the task went meanwhile.
Platform::Task<bool> ReadWithJumpsAsync(const Particle1Task& task, const Platform::Component* text, float jumpRate);
Platform::Task<bool> ReadWithJumpsAsync(const Particle2Task& task, const Platform::Component* text, float jumpRate);

}  // namespace Particle

}  // namespace MyProject
