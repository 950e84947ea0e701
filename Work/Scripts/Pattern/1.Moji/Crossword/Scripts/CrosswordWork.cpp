/*
 * Supplies the shared steps of the crossword setups. Draw fixes the row, the script flags and the
 * crossword in one Task, and the other steps read that Task instead of deciding again, so it has
 * to be made first. The word loader returns labels, pictures and voice names as parallel lists,
 * and the title and the spoken character follow the same flags.
 */
#include "Work/Scripts/Pattern/1.Moji/Crossword/Scripts/CrosswordWork.h"

#include <utility>
#include "Base/Master/KanaCrosswordMaster/Master/Generated/Scripts/Runtime/KanaCrosswordMasters.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordUsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::CrosswordWork {

namespace {

// Marked noreturn because callers dereference the missing entry right after the null test and rely
// on control not coming back.
[[noreturn]] void ThrowUnknownWord(const std::string& word, const char* where) {
    throw Platform::InvalidOperationException("crossword: the word " + word + " is not in " + where);
}

}  // namespace

Task Draw(const WorkMixPatternSetupData& setupData) {
    const auto& patterns = setupData.Tables().Get<WorkCrosswordPatternMaster>("patterns");
    Task task;
    // The check runs against the same pattern table the crossword is drawn from below, so a grade
    // it accepts is one the draw can serve.
    task.row = &KanaTaskTable::FindTaskRow<WorkCrossword1Master>(setupData, [&patterns](const WorkCrossword1MasterTableObject& rows, const std::string& name) {
        Crossword::CheckGrades(rows, name, patterns);
    });
    task.isKanji = setupData.Row().Is("words", "kanji");
    // The row's katakana flag is ignored for kanji words, so at most one of the two flags is true
    // and both false means hiragana.
    task.isKatakana = !task.isKanji && task.row->IsKatakana();
    // The picker's memory lasts the app's run, so turning over mid-mission it can hand out a crossword
    // this mission asked; the grid with its gap is the question, the gap's character the answer.
    const auto drawn = [&] { return &Crossword::UsedCharacters::Get(patterns, task.row->Grade()); };
    // The first function proposes a crossword, the second gives the key of its question, the third
    // its answer.
    task.crossword = AskedInScene::DrawNew(
        drawn,
        [&](const WorkCrosswordPatternMaster* crossword) {
            // The script is part of the key, so one grid asked in hiragana and in katakana counts
            // as two questions. A grid text T with its gap at 3 gives "crossword:T#3", or
            // "crossword:katakana:T#3" in katakana. The gap index keeps apart two crosswords that
            // share a grid but hide different characters.
            const std::string kana = task.isKatakana ? "crossword:katakana:" : "crossword:";
            return kana + crossword->Text() + "#" + std::to_string(crossword->EmptyIndex());
        },
        [](const WorkCrosswordPatternMaster* crossword) { return crossword->CorrectCharacter(); });
    return task;
}

Platform::Task<Words> LoadWordsAsync(const Platform::Component* owner, const Task& task) {
    Words words;
    if (task.isKanji) {
        std::vector<const KanjiWordMaster*> rows = KanjiWordMasterTable::FindAllByKanjiWord(task.crossword->CommonSpriteNames());
        // Shuffled before anything is read from the rows, so labels, voice names and pictures are
        // all taken from the same order. Shuffling one of the lists later would pair a picture
        // with another word's label.
        Sorvel::EnumerableExtensionMethods::Shuffle(rows);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i]) ThrowUnknownWord(task.crossword->CommonSpriteNames()[i], "kanji_word");
            words.names.push_back(rows[i]->KanjiWord());
            words.voiceFileNames.push_back(rows[i]->VoiceFileName());
        }
        std::vector<const ILoadableSprite*> loadable = ILoadableSpriteExtensionMethods::AsLoadable(rows);
        Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading = ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(loadable), owner);
        words.sprites = co_await loading;
        co_return words;
    }
    const std::vector<const CommonSpriteMaster*> pictures = task.crossword->ShuffledCommonSpriteMasters();
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The list arrives already in random order, so a null entry does not tell which of the two
        // names failed; the message gives both.
        if (!pictures[i]) ThrowUnknownWord(task.crossword->CommonSpriteName1() + " / " + task.crossword->CommonSpriteName2(), "the picture catalogue");
        // The katakana label is the hiragana name turned, as the grid is, not the picture's own katakana name.
        words.names.push_back(Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakanaIf(pictures[i]->Name(), task.isKatakana));
        words.voiceFileNames.push_back(pictures[i]->VoiceFileName());
    }
    // Unlike the kanji branch, this load fetches the audio clips along with the pictures.
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(owner, pictures);
    words.sprites = co_await loading;
    co_return words;
}

void SetTitle(const WorkMixPatternSetupData& setupData, const Task& task) {
    setupData.SetRowTitle(task.isKanji ? "kanji" : task.isKatakana ? "katakana" : "hiragana", {});
}

// The returned function keeps the raw core and scene pointers, so both must outlive it. The setup
// data is read here and not captured.
std::function<void(const std::string&)> CharacterVoice(const Platform::Component* core, const WorkMixPatternSetupData& setupData, const Task& task) {
    // An empty std::function throws when called, so whoever holds the result has to test it first.
    if (task.isKanji) return {};
    IWorkMixScene* scene = setupData.WorkMixScene();
    return [core, scene](const std::string& character) { VoiceUtils::Play(core, character, scene); };
}

bool IsTutorial(const WorkMixPatternSetupData& setupData) { return setupData.TaskId() == setupData.Row().Int("tutorialTask"); }

}  // namespace MyProject::CrosswordWork
