/*
 * Prepares the data that the sound-word screens share and builds their sentences. Begin collects
 * the scene, a voice player and the sound-word table, and passes Validate to the task lookup as
 * its check. The resulting struct then turns pattern ids into rows through Row and Rows. The two
 * sentence functions work on plain strings and need none of that state.
 */
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Common/OnomatopoeiaTask.h"

#include <set>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/StringSplitter/SmallCharacterUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::Onomatopoeia {

// The reference points at the table's own row, so it must not outlive the table. An unknown id
// throws, so callers need no null check.
const WorkOnomatopoeia1PatternMaster& OnomatopoeiaTask::Row(int patternId) const {
    const WorkOnomatopoeia1PatternMaster* row = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns->All(), patternId);
    if (!row) throw Platform::InvalidOperationException("no sound word " + std::to_string(patternId));
    return *row;
}

// Keeps the order of the ids and repeats a row for a repeated id. Callers rely on this to match
// rows with pictures by index.
std::vector<const WorkOnomatopoeia1PatternMaster*> OnomatopoeiaTask::Rows(const std::vector<int>& patternIds) const {
    std::vector<const WorkOnomatopoeia1PatternMaster*> rows;
    rows.reserve(patternIds.size());
    for (int id : patternIds) rows.push_back(&Row(id));
    return rows;
}

void Validate(const TaskTable& table, const std::string& tableName, const PatternTable& patterns, size_t minIds, Words rule) {
    for (const WorkTaskPatternMaster& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        // This counts listed ids, not different words: two ids with the same word satisfy a
        // minimum of 2.
        if (row.PatternIds().size() < minIds)
            throw Platform::InvalidOperationException(where + std::to_string(row.PatternIds().size()) + " sound words, fewer than " + std::to_string(minIds));
        // A fresh set for each task, so the same word in two different tasks is no conflict.
        std::set<std::string> words;
        for (int id : row.PatternIds()) {
            const WorkOnomatopoeia1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
            if (!pattern) throw Platform::InvalidOperationException(where + "no sound word " + std::to_string(id));
            // The insert has to come first in the condition, since it must run under every rule.
            // Behind the rule test it would be skipped for NotAllSame, the set would stay empty
            // and the check after the loop would reject every task.
            if (!words.insert(pattern->Onomatopoeia()).second && rule == Words::AllDifferent)
                throw Platform::InvalidOperationException(where + "the sound word " + pattern->Onomatopoeia() + " twice");
        }
        // Two different words are enough: the words A, A, B leave a set of two and pass, while A,
        // A, A leave one and throw.
        if (rule == Words::NotAllSame && words.size() < 2) throw Platform::InvalidOperationException(where + "every sound word is the same");
    }
}

OnomatopoeiaTask Begin(const WorkMixPatternSetupData& setupData, Platform::Component* owner, size_t minIds, Words words,
                       const std::shared_ptr<const TaskTable>& given) {
    OnomatopoeiaTask out;
    out.scene = setupData.WorkMixScene();
    out.voicePlayer = WorkVoicePlayer::Create(owner, out.scene);
    // Set before the checks below, because both of them dereference it. The struct borrows this
    // table and the task row and owns neither.
    out.patterns = &setupData.Tables().Get<WorkOnomatopoeia1PatternMaster>("patterns");
    // A table handed in is checked whole, before any task is looked up in it, and errors name it
    // by kGivenTable.
    if (given) Validate(*given, KanaTaskTable::kGivenTable, *out.patterns, minIds, words);
    out.task = &KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        given, setupData, [&](const TaskTable& table, const std::string& name) { Validate(table, name, *out.patterns, minIds, words); });
    return out;
}

// Returns string literals, so the pointer stays valid for the whole run and may be kept across an
// await.
const char* TitleCase(const WorkOnomatopoeia1PatternMaster& row) { return row.IsAnimal() ? "animal" : "other"; }

// With text1 "A", word "b", an empty text2 and text3 "C" the result is "A  b  C". Blank text is
// still copied: a text2 of one space gives three spaces before text3.
std::string SentenceText(const std::string& text1, const std::string& word, const std::string& text2, const std::string& text3) {
    std::string out = text1;
    if (Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(text1)) out += "  ";
    out += word;
    out += text2;
    if (Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(text2)) out += "  ";
    return out + text3;
}

WrittenSentence WriteSentence(const std::string& text1, const std::string& word, const std::string& text2, const std::string& text3,
                              const std::string& circle) {
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
    int index = -1;
    // Searches from the end, so the last fitting kana wins: in "ドカー" the mark at 2 is passed over
    // and "カ" at 1 is taken.
    for (int i = static_cast<int>(characters.size()) - 1; i >= 0; --i) {
        const std::string& c = characters[static_cast<size_t>(i)];
        if (!MyProjectUtils::IsProlongedSoundMark(c) && !SmallCharacterUtils::HasSmallCharacter(c)) {
            index = i;
            break;
        }
    }
    // Reached with -1 when the word is empty or consists of nothing but long marks and small kana.
    if (index < 0) throw Platform::InvalidOperationException("the sound word " + word + " has no kana to write");
    WrittenSentence out;
    const bool breakAfterText1 = Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(text1);
    out.sentence = text1 + (breakAfterText1 ? "\n" : "") + word + text2 + "\n" + text3;
    out.character = characters[static_cast<size_t>(index)];
    // Shifts the place in the word by what precedes it in the sentence. For text1 "いぬが" and word
    // "ワンワン" the index is 3, plus 3 characters, plus 1 for the line break, so 7. The line break
    // must be counted under the same condition that inserts it above.
    out.hiddenPosition = index + static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(text1).size()) + (breakAfterText1 ? 1 : 0);
    const std::vector<std::string> all = Sorvel::StringExtensionMethods::SplitByOneCharacter(out.sentence);
    // Compares positions rather than characters, so the earlier "ン" of "ワンワン" stays visible.
    for (size_t i = 0; i < all.size(); ++i) out.circled += static_cast<int>(i) == out.hiddenPosition ? circle : all[i];
    return out;
}

}  // namespace MyProject::Onomatopoeia
