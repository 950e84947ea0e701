/*
 * Carries a particle task from its tables to a drawn sentence, shown pictures and a spoken answer.
 * Begin comes first: it finds and checks the tables, picks the task row, a particle and a
 * sentence, and returns them in a ParticleTask. The load and reading steps then work from that
 * object's sentence and controller, so they need a finished Begin. The two families differ in
 * their row types, so small overloads hide the difference and shared templates do the work.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

#include <string>
#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/LoadableExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Master/Generated/Scripts/Runtime/WorkParticleMasters.h"

namespace MyProject::Particle {

namespace {
// These overloads give the two generated lookups one name, which lets the templates below call
// either by the table's type.
std::vector<const WorkParticle1PatternMaster*> FindAll(const MasterTableObject<WorkParticle1PatternMaster>& patterns, const std::string& particle) {
    return WorkParticle1PatternMasterExtensionMethods::FindAllByParticle(patterns.All(), particle);
}
std::vector<const WorkParticle2PatternMaster*> FindAll(const MasterTableObject<WorkParticle2PatternMaster>& patterns, const std::string& particle) {
    return WorkParticle2PatternMasterExtensionMethods::FindAllByParticle(patterns.All(), particle);
}

// An empty function means that no sentence check is wanted.
template <class Pattern>
using CheckOf = std::function<std::string(const Pattern&)>;

// Stops at the first fault, going through the tasks in table order. For each particle the number
// of sentences is tested before their content. A table with no tasks passes.
template <class TaskRow, class Pattern>
void Validate(const MasterTableObject<TaskRow>& tasks, const MasterTableObject<Pattern>& patterns, const std::string& name, int minRowsPerParticle,
              const CheckOf<Pattern>& checkSentence) {
    for (const TaskRow& row : tasks) {
        const std::string where = name + ": task " + std::to_string(row.TaskId()) + ": ";
        if (row.Particles().empty()) throw MasterDataException(where + "no particle");
        for (const std::string& particle : row.Particles()) {
            const std::vector<const Pattern*> sentences = FindAll(patterns, particle);
            // With a minimum of 3 and two sentences in the table, this throws and the message
            // gives both numbers. The cast expects a minimum that is not negative, since a
            // negative one would become a huge count.
            if (sentences.size() < static_cast<size_t>(minRowsPerParticle))
                throw MasterDataException(where + "the particle " + particle + " needs " + std::to_string(minRowsPerParticle) +
                                          " sentences, the table has " + std::to_string(sentences.size()));
            if (!checkSentence) continue;
            // The check returns a description of the fault; an empty string means the sentence
            // will do.
            for (const Pattern* sentence : sentences)
                if (std::string fault = checkSentence(*sentence); !fault.empty())
                    throw MasterDataException(where + "the sentence \"" + sentence->Text1() + sentence->Particle() + " " + sentence->Text2() + "\": " + fault);
        }
    }
}

// Leaves both table slots filled whichever way it goes, because BeginTask reads the pattern table
// through its slot right afterwards. The returned row is a reference into the task table.
template <class TaskRow, class Pattern>
const TaskRow& ResolveAndFindTaskRow(const WorkMixPatternSetupData& setupData, Table<TaskRow>& masterTable, Table<Pattern>& patternMasterTable,
                                     int minRowsPerParticle, const CheckOf<Pattern>& checkSentence) {
    // Both slots must be filled to count as given; if only one is, the row's tables replace both.
    // The slots filled at the end of this function also bring a later call with the same slots
    // into this branch.
    if (masterTable && patternMasterTable) {
        Validate(*masterTable, *patternMasterTable, KanaTaskTable::kGivenTable, minRowsPerParticle, checkSentence);
        return KanaTaskTable::TaskRowIn(*masterTable, KanaTaskTable::kGivenTable, setupData);
    }
    WorkRowTables& rowTables = setupData.Tables();
    const MasterTableObject<TaskRow>& tasks = rowTables.Get<TaskRow>("tasks");
    const MasterTableObject<Pattern>& patterns = rowTables.Get<Pattern>("patterns");
    const std::string path = setupData.Row().TablePath("tasks");
    // Runs on every call that gets here, ahead of the row lookup by id, whereas the walk over the
    // sentences goes through CheckOnce.
    KanaTaskTable::CheckUniqueTaskIds(tasks, path);
    rowTables.CheckOnce([&] { Validate(*KanaTaskTable::OwnTasks(tasks, path, setupData), patterns, path, minRowsPerParticle, checkSentence); });
    masterTable = KanaTaskTable::Held(tasks);
    patternMasterTable = KanaTaskTable::Held(patterns);
    return KanaTaskTable::TaskRowIn(tasks, path, setupData);
}

// The order matters: the voice player needs the scene, and the sentence lookup needs the table
// slot that ResolveAndFindTaskRow fills. A fault in the tables leaves as an exception, so no
// half-filled task is returned.
template <class TaskRow, class Pattern>
std::shared_ptr<ParticleTask<Pattern>> BeginTask(Platform::Component* controller, const WorkMixPatternSetupData& setupData,
                                                 Table<TaskRow>& masterTable, Table<Pattern>& patternMasterTable, int minRowsPerParticle,
                                                 const CheckOf<Pattern>& checkSentence = {}) {
    auto task = std::make_shared<ParticleTask<Pattern>>();
    task->controller = controller;
    task->workMixScene = setupData.WorkMixScene();
    task->workVoicePlayer = WorkVoicePlayer::Create(controller, task->workMixScene);
    const TaskRow& row = ResolveAndFindTaskRow(setupData, masterTable, patternMasterTable, minRowsPerParticle, checkSentence);
    task->particle = UsedCharacters::UnusedElementAtRandom(row.Particles());
    // The validated minimum, 1 by default, is what keeps this list from being empty; a caller that
    // passes 0 gives up that guarantee.
    task->patternMaster = UsedPatternMasters::Get(FindAll(*patternMasterTable, task->particle));
    return task;
}

}  // namespace

// Family 1 has no sentence check, so its validation only looks at the particle lists and the
// number of sentences.
std::shared_ptr<Particle1Task> Begin(Platform::Component* controller, const WorkMixPatternSetupData& setupData, Table<WorkParticle1Master>& masterTable,
                                     Table<WorkParticle1PatternMaster>& patternMasterTable, int minRowsPerParticle) {
    return BeginTask(controller, setupData, masterTable, patternMasterTable, minRowsPerParticle);
}
// SentenceCheck is the same std::function type as CheckOf for family 2's pattern, which lets the
// template deduce its parameters; a bare lambda passed to BeginTask would not deduce.
std::shared_ptr<Particle2Task> Begin(Platform::Component* controller, const WorkMixPatternSetupData& setupData, Table<WorkParticle2Master>& masterTable,
                                     Table<WorkParticle2PatternMaster>& patternMasterTable, int minRowsPerParticle, const SentenceCheck& checkSentence) {
    return BeginTask(controller, setupData, masterTable, patternMasterTable, minRowsPerParticle, checkSentence);
}

int Family(const WorkMixPatternSetupData& setupData) { return setupData.Row().Int("family"); }

std::string WrongParticle(const WorkParticle1PatternMaster& pattern) { return pattern.IncorrectParticle(); }
// The row's list may contain the right particle too, as it is left out of the draw: from は, が and
// を with が right, the result is は or を. Two calls can differ, so a caller must keep the value it
// got.
std::string WrongParticle(const WorkParticle2PatternMaster& pattern) {
    return Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(pattern.IncorrectParticles(), pattern.Particle());
}

// Wraps the single picture in a list so that ShowPictures gets one shape for both families. The
// task is held by reference across the wait, so the caller must keep it alive until the load ends,
// as SetupFamilyAsync does with its own shared_ptr.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadAllPictures(const Particle1Task& task) {
    std::shared_ptr<Platform::Sprite> sprite = co_await LoadPicture(task);
    co_return std::vector<std::shared_ptr<Platform::Sprite>>{std::move(sprite)};
}
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadAllPictures(const Particle2Task& task) { return LoadPictures(task); }

// A renderer in screen.one takes precedence over the template. The template way sets no limit on
// the number of pictures, since it makes as many copies as there are sprites.
std::vector<Platform::SpriteRenderer*> ShowPictures(const PictureScreen& screen, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
                                                    const WorkMixPatternSetupData& setupData) {
    if (!screen.one) return SetPictures(screen.source, sprites, screen.spacing);
    // Refuses an empty list as well as two or more, which is what makes front() below valid.
    if (sprites.size() != 1)
        throw MasterDataException("work row " + setupData.Row().Id() + ": its screen shows one picture, the sentence has " + std::to_string(sprites.size()));
    SetPicture(screen.one, sprites.front());
    return {screen.one};
}

// Gives code outside this unit access to FindAll, which is local to it.
std::vector<const WorkParticle1PatternMaster*> RowsOfParticle(const MasterTableObject<WorkParticle1PatternMaster>& patterns, const std::string& particle) {
    return FindAll(patterns, particle);
}
std::vector<const WorkParticle2PatternMaster*> RowsOfParticle(const MasterTableObject<WorkParticle2PatternMaster>& patterns, const std::string& particle) {
    return FindAll(patterns, particle);
}

Platform::Task<std::shared_ptr<Platform::Sprite>> LoadPicture(const Particle1Task& task) {
    return LoadableExtensionMethods::LoadSpriteAndAudioClipAsync(*task.patternMaster, task.controller);
}

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadPictures(const Particle2Task& task) {
    return ILoadableSpritesExtensionMethods::LoadSpritesAsync(*task.patternMaster, task.controller);
}

void SetPicture(Platform::SpriteRenderer* renderer, const std::shared_ptr<Platform::Sprite>& sprite) {
    SpriteRendererExtensionMethods::SetSpriteAndScale(renderer, sprite);
}

// The number of copies comes from the sprites, so renderers and sprites have equal length and
// match by position.
std::vector<Platform::SpriteRenderer*> SetPictures(Platform::SpriteRenderer* source, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
                                                   float spacing) {
    std::vector<Platform::SpriteRenderer*> renderers = CloneExtensionMethods::Clone(source, static_cast<int>(sprites.size()), spacing);
    SpriteRendererExtensionMethods::SetSpriteAndScale(renderers, sprites);
    return renderers;
}

// The voice player is taken by value, so the coroutine shares its ownership through both waits.
// The result is false as soon as the controller or the text is gone after the first wait;
// otherwise it is what StandsAfterAsync reports.
Platform::Task<bool> ReadWithJumpsAsync(Platform::Component* controller, std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const IHasVoiceFileName& sentence,
                                        const Platform::Component* text, float jumpRate) {
    // Either component can be destroyed during a wait, so both are held as Refs that can be tested
    // afterwards instead of being used through a stale pointer.
    const Platform::Ref<Platform::Component> alive(controller);
    const Platform::Ref<const Platform::Component> jumping(text);
    const float length = co_await workVoicePlayer->PlayAsync(sentence);
    if (!alive || !jumping) co_return false;
    // Started without waiting, so the jumps run beside the voice; the length from PlayAsync
    // spreads them over the clip.
    CharTweenerJumpExtensionMethods::PlayCharTweenerJump(text, length, jumpRate);
    // Task() is asked for after PlayAsync has returned, so that the wait is for the voice just
    // started.
    Platform::Task<bool> stands = WorkMiss::StandsAfterAsync(controller, workVoicePlayer->Task());
    const bool standing = co_await std::move(stands);
    co_return standing;
}

}  // namespace MyProject::Particle
