/*
 * Draws whole-sentence questions: a right sentence with its picture and voice, and the voice of a
 * wrong one, all handed to the picture screen. Each source finds its task row, asks the controller
 * for the screen, draws, sets the title and starts the screen, in that order. While finding the
 * task row, a checker goes over the whole task table. The draws dereference their lookups without
 * a test and rely on that checker having covered every row they can reach, so a change to a draw
 * needs the same change in its check.
 */
#include <string>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMasterExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Master/Generated/Scripts/Runtime/WorkParticleMasters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSprite/Master/Generated/Scripts/Runtime/WorkSentenceSprite1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectRowChecks.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectSources.h"

namespace MyProject {

namespace {

// Every "  " of a sentence starts a line: the label stands beside the picture, narrow and tall.
std::string WithLineBreaks(const std::string& sentence) {
    // The scan runs left to right and takes two spaces as one unit: "a  b c" becomes "a", a line
    // break, "b c". Three spaces give a break and one space, four give two breaks. A single space
    // stays as it is.
    std::string text;
    for (size_t at = 0; at < sentence.size();) {
        // At the last character, compare sees just one character, which can't equal two spaces, so
        // it is copied and the scan stays within the string.
        if (sentence.compare(at, 2, "  ") == 0) {
            text += '\n';
            at += 2;
        } else {
            text += sentence[at++];
        }
    }
    return text;
}

using ListenSelectRowChecks::CheckVoices;
using ListenSelectRowChecks::Refuse;
using ListenSelectRowChecks::Where;

// The check and the draw both build their candidates here, so what was checked is what can be
// drawn. Ids without a row and the verb's own id are dropped silently: verb 5 with the wrong ids
// 5, 8 and 99, where 99 has no row, leaves just 8. An id listed twice stays in twice. The result
// may be empty.
std::vector<const WorkVerbPatternMaster*> WrongVerbs(const WorkVerbPatternMaster& right) {
    std::vector<const WorkVerbPatternMaster*> wrongs;
    for (int id : right.IncorrectVerbPatternIds())
        if (const WorkVerbPatternMaster* row = WorkVerbPatternMasterTable::FindByVerbPatternId(id); row && id != right.VerbPatternId())
            wrongs.push_back(row);
    return wrongs;
}

}  // namespace

// Goes over every verb of the task and every wrong verb of each, since the draw may pair a verb
// with any of them.
void ListenSelectSources::CheckSentenceBasic(const WorkTaskPatternMaster& task, const std::string& where) {
    if (task.PatternIds().empty()) Refuse(where, "no verb ids");
    for (int id : task.PatternIds()) {
        const WorkVerbPatternMaster* right = WorkVerbPatternMasterTable::FindByVerbPatternId(id);
        if (!right) Refuse(where, "no verb row " + std::to_string(id));
        const std::vector<const WorkVerbPatternMaster*> wrongs = WrongVerbs(*right);
        // SentenceBasic dereferences a random element of this list, so it must hold at least one.
        if (wrongs.empty()) Refuse(where, "verb " + std::to_string(id) + " has no wrong verb");
        for (const WorkVerbPatternMaster* wrong : wrongs) CheckVoices(right->LongVoiceFileName(), wrong->LongVoiceFileName(), where);
    }
}

// The draw picks a particle first and then one of its sentences, so every particle needs a
// sentence and every such sentence needs two different voices. The wrong voice stands in the same
// row as the right one, so there is no wrong row to look up.
void ListenSelectSources::CheckParticle(const WorkParticle1Master& task, const MasterTableObject<WorkParticle1PatternMaster>& patterns,
                                        const std::string& where) {
    if (task.Particles().empty()) Refuse(where, "no particles");
    for (const std::string& particle : task.Particles()) {
        const auto rows = WorkParticle1PatternMasterExtensionMethods::FindAllByParticle(patterns.All(), particle);
        if (rows.empty()) Refuse(where, "no sentence of the particle " + particle);
        for (const WorkParticle1PatternMaster* row : rows) CheckVoices(row->VoiceFileName(), row->IncorrectVoiceFileName(), where);
    }
}

// Each sentence names exactly one wrong sentence by id, looked up in the same patterns table. That
// partner need not be among the task's own ids.
void ListenSelectSources::CheckSentenceSprite(const WorkTaskPatternMaster& task, const MasterTableObject<WorkSentenceSprite1PatternMaster>& patterns,
                                              const std::string& where) {
    if (task.PatternIds().empty()) Refuse(where, "no pattern ids");
    for (int id : task.PatternIds()) {
        const WorkSentenceSprite1PatternMaster* right = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
        if (!right) Refuse(where, "no sentence " + std::to_string(id));
        const WorkSentenceSprite1PatternMaster* wrong = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), right->IncorrectPatternId());
        // Comparing the pointers is enough to find a sentence that names itself, because both come
        // from the same table: sentence 12 with the wrong id 12 yields the same row twice.
        if (!wrong || wrong == right) Refuse(where, "sentence " + std::to_string(id) + " names no other sentence as its wrong one");
        CheckVoices(right->VoiceFileName(), wrong->VoiceFileName(), where);
    }
}

Platform::Task<> ListenSelectSources::SentenceSprite(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData) {
    // Fetched before the task row because the check below captures it by reference.
    const auto& patterns = setupData.Tables().Get<WorkSentenceSprite1PatternMaster>("patterns");
    const WorkTaskPatternMaster& task =
        KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& rows, const std::string& path) {
            // The loop visits all rows of the task table, so a bad row is refused even when
            // another task is being set up.
            for (const WorkTaskPatternMaster& row : rows) CheckSentenceSprite(row, patterns, Where(setupData, path, row.TaskId()));
        });
    // Asked for before anything is drawn, so a template without a picture screen throws before a
    // pattern id is picked.
    SentenceSpriteListenSelectCore1Controller& core = work.SentenceCore(setupData.Row());
    // A row is always heard against the one wrong sentence it names; only the order is drawn.
    const auto& right = *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), UsedPatternIds::GetUnusedPatternId(task));
    // Neither lookup can give null here: CheckSentenceSprite refused tasks with an id that has no
    // sentence and sentences whose wrong partner is missing.
    const auto& wrong = *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), right.IncorrectPatternId());
    setupData.SetRowTitle({});
    return core.SetupAsync(setupData, WithLineBreaks(right.Sentence()), right.SpritePath(), right.VoiceFileName(), wrong.VoiceFileName());
}

Platform::Task<> ListenSelectSources::SentenceBasic(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData) {
    const WorkTaskPatternMaster& task =
        KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& rows, const std::string& path) {
            for (const WorkTaskPatternMaster& row : rows) CheckSentenceBasic(row, Where(setupData, path, row.TaskId()));
        });
    SentenceSpriteListenSelectCore1Controller& core = work.SentenceCore(setupData.Row());
    // CheckSentenceBasic found a row for every id of the task, which is what this dereference
    // rests on.
    const WorkVerbPatternMaster& right = *WorkVerbPatternMasterTable::FindByVerbPatternId(UsedPatternIds::GetUnusedPatternId(task));
    // The vector of candidates is gone after this line, but its elements point at rows of the verb
    // table, so the reference stays valid.
    const WorkVerbPatternMaster& wrong = *Sorvel::EnumerableExtensionMethods::ElementAtRandom(WrongVerbs(right));
    setupData.SetRowTitle({});
    // Both voices are the long ones, the same pair the check compared. Taking another voice here
    // would leave the comparison in CheckSentenceBasic without effect.
    return core.SetupAsync(setupData, WithLineBreaks(right.ConnectedText()), right.SpritePath(), right.LongVoiceFileName(),
                           wrong.LongVoiceFileName());
}

Platform::Task<> ListenSelectSources::Particle(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData) {
    const auto& patterns = setupData.Tables().Get<WorkParticle1PatternMaster>("patterns");
    const WorkParticle1Master& task =
        KanaTaskTable::FindTaskRow<WorkParticle1Master>(setupData, [&](const MasterTableObject<WorkParticle1Master>& rows, const std::string& path) {
            for (const WorkParticle1Master& row : rows) CheckParticle(row, patterns, Where(setupData, path, row.TaskId()));
        });
    SentenceSpriteListenSelectCore1Controller& core = work.SentenceCore(setupData.Row());
    // A particle comes back only once the task's others have been asked in this work scene; a sentence
    // only once its particle's others have been heard in this run of the app.
    const std::string particle = UsedCharacters::UnusedElementAtRandom(task.Particles());
    // CheckParticle made sure that every particle of the task has at least one sentence, so the
    // list given to the picker is not empty.
    const WorkParticle1PatternMaster& row =
        *UsedPatternMasters::Get(WorkParticle1PatternMasterExtensionMethods::FindAllByParticle(patterns.All(), particle));
    setupData.SetRowTitle({});
    // The line break is set by hand after the particle: Text1 "A", particle "b" and Text2 "C" show
    // as "Ab" above "C". WithLineBreaks is not applied, so double spaces inside the texts would
    // stay.
    return core.SetupAsync(setupData, row.Text1() + row.Particle() + "\n" + row.Text2(), row.SpritePath(), row.VoiceFileName(),
                           row.IncorrectVoiceFileName());
}

}  // namespace MyProject
