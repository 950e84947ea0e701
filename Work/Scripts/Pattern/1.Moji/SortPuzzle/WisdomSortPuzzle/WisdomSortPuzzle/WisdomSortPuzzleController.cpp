/*
 * Chooses a word for the spelling puzzle, loads its picture and voice, and passes them to the core
 * controller, which runs the play. The row's "words" setting selects one of two sources: verbs, or
 * common pictures named in hiragana or katakana. Patterns refer to both by name, so FindVerb and
 * FindPicture serve CheckRows, which refuses unusable data, as well as SetupAsync, which uses
 * their results without testing them again.
 */
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/WisdomSortPuzzle/WisdomSortPuzzle/WisdomSortPuzzleController.h"

#include <algorithm>
#include <utility>
#include "Base/Master/SortPuzzleMaster/Master/Generated/Scripts/Runtime/WorkWisdomSortPuzzle1PatternMaster.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::SortPuzzle {

PLATFORM_REGISTER_COMPONENT(WisdomSortPuzzleController, WisdomSortPuzzleController);

// Compares the name in the script asked for, so a word written in katakana is found only with
// isKatakana set. The first match wins; null means no picture bears the name.
const CommonSpriteMaster* WisdomSortPuzzleController::FindPicture(const std::string& name, bool isKatakana) {
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        if (picture->GetName(isKatakana) == name) return picture;
    return nullptr;
}

// The whole text must match; the first such verb is returned, or null.
const WorkVerbPatternMaster* WisdomSortPuzzleController::FindVerb(const std::string& text) {
    for (const WorkVerbPatternMaster& verb : WorkVerbPatternMasterTable::All())
        if (verb.Text() == text) return &verb;
    return nullptr;
}

// Throws at the first fault, naming the task, the patterns table and the pattern id. Each test
// relies on the ones before it: the pattern must exist before its name is read, and the picture
// must be found before its category is asked for.
void WisdomSortPuzzleController::CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName, const Patterns& patterns,
                                           const std::string& patternsName, bool isVerb) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksName + ": task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw MasterDataException(where + "no patterns");
        for (int id : task.PatternIds()) {
            const WorkWisdomSortPuzzle1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id);
            const std::string named = where + patternsName + " pattern " + std::to_string(id) + ": ";
            if (!pattern) throw MasterDataException(named + "no row");
            if (isVerb ? !FindVerb(pattern->Name()) : !FindPicture(pattern->Name(), pattern->IsKatakana()))
                throw MasterDataException(named + "no " + (isVerb ? "verb" : "picture") + " named " + pattern->Name());
            // SetupAsync reads the category's name and voice for the row title. Verbs are exempt
            // because their title names no category.
            if (!isVerb && !FindPicture(pattern->Name(), pattern->IsKatakana())->CategoryMaster())
                throw MasterDataException(named + "the picture " + pattern->Name() + " has no category to name");
            // The core controller refuses the same words by the same test; checking here reports
            // them with their table and pattern id.
            if (!SortPuzzleCore1::SortPuzzleCore1Controller::IsSortable(Sorvel::StringExtensionMethods::SplitByOneCharacter(pattern->Name())))
                throw MasterDataException(named + "the word " + pattern->Name() + " has no other order to sort");
        }
    }
}

Platform::Task<> WisdomSortPuzzleController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const bool isVerb = setupData.Row().Is("words", "verb");
    const Patterns& patterns = setupData.Tables().Get<WorkWisdomSortPuzzle1PatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) { CheckRows(table, name, patterns, patternsName, isVerb); });
    // The id comes from the chosen task's patterns, for which CheckRows demands a row, so
    // m_pattern is used below without a null test.
    m_pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, UsedPatternIds::GetUnusedPatternId(task));
    const std::vector<int>& hintTasks = setupData.Row().Ints("hint_tasks");
    // The drag hint is shown only for tasks listed in the row's hint_tasks: with {1, 4}, task 4
    // gets it and task 2 does not.
    const bool isDragTutorial = std::find(hintTasks.begin(), hintTasks.end(), setupData.TaskId()) != hintTasks.end();

    // This component may be destroyed while the files load; the reference is tested after the
    // waits, before the title is set and the core controller is used.
    const Platform::Ref<Platform::Component> alive(this);
    if (isVerb) {
        const WorkVerbPatternMaster* verb = FindVerb(m_pattern->Name());
        m_word = verb->Text();
        // Both loads are requested before either is awaited, so the second need not wait for the
        // first to finish. The voice is awaited too, because the core is given only its file name
        // and plays it later.
        auto sprite = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*verb, this);
        auto voice = VoicePlayer::LoadAsync(this, *verb);
        std::shared_ptr<Platform::Sprite> picture = co_await std::move(sprite);
        co_await std::move(voice);
        if (!alive) co_return;
        // Verbs take the hiragana title whatever the pattern's IsKatakana says, and leave the list
        // of title words empty.
        setupData.SetRowTitle("hiragana", {});
        co_await m_coreController->SetupAsync(setupData, m_word, std::move(picture), verb->VoiceFileName(), isDragTutorial);
        co_return;
    }
    const bool isKatakana = m_pattern->IsKatakana();
    const CommonSpriteMaster* pictureRow = FindPicture(m_pattern->Name(), isKatakana);
    const CommonSpriteCategoryMaster* category = pictureRow->CategoryMaster();
    // The name is taken in the script by which the picture was found, so m_word equals the
    // pattern's name.
    m_word = pictureRow->GetName(isKatakana);
    auto sprite = CommonSpriteLoader::LoadAsyncFromMaster(this, pictureRow);
    auto voice = VoicePlayer::LoadAsync(this, *pictureRow);
    std::shared_ptr<Platform::Sprite> picture = co_await std::move(sprite);
    co_await std::move(voice);
    if (!alive) co_return;
    // The script picks the title and the category fills it in, with its text and its voice. The
    // title is set before the core builds the cards.
    setupData.SetRowTitle(isKatakana ? "katakana" : "hiragana", {{"category", category->Name(), category->VoiceFileName()}});
    co_await m_coreController->SetupAsync(setupData, m_word, std::move(picture), pictureRow->VoiceFileName(), isDragTutorial);
}

}  // namespace MyProject::SortPuzzle
