#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkOnomatopoeia1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;

namespace Onomatopoeia {

using PatternTable = MasterTableObject<WorkOnomatopoeia1PatternMaster>;
using TaskTable = MasterTableObject<WorkTaskPatternMaster>;

// What every sound-word screen starts from: the scene, the task's own voice player, its task row and
// the sound-word rows (the row's "tasks" and "patterns").
struct OnomatopoeiaTask {
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    const WorkTaskPatternMaster* task = nullptr;
    const PatternTable* patterns = nullptr;

    const WorkOnomatopoeia1PatternMaster& Row(int patternId) const;
    std::vector<const WorkOnomatopoeia1PatternMaster*> Rows(const std::vector<int>& patternIds) const;
};

// What a screen needs of the words of a task's rows.
enum class Words {
    Any,
    // Cards of one word could never be put out of the pictures' order.
    NotAllSame,
    // A screen may show any of them together, and a tap is judged by the row: two rows of one word
    // would make a right picture a miss.
    AllDifferent,
};

// minIds: the fewest pattern ids a task must list for the screen (the picker draws distinct ids).
// given: a task table handed in (by a test) in place of the row's "tasks", checked when handed.
OnomatopoeiaTask Begin(const WorkMixPatternSetupData& setupData, Platform::Component* owner, size_t minIds, Words words = Words::Any,
                       const std::shared_ptr<const TaskTable>& given = {});

// InvalidOperationException naming the table and the first task with fewer than minIds ids, an id
// without a sound-word row, or words the screen cannot take.
void Validate(const TaskTable& table, const std::string& tableName, const PatternTable& patterns, size_t minIds, Words words);

// The title's case: an animal's cry or any other sound word.
const char* TitleCase(const WorkOnomatopoeia1PatternMaster& row);

// The choice sentence: text1, two spaces unless text1 is blank, the word, text2, two spaces when
// text2 is blank, text3.
std::string SentenceText(const std::string& text1, const std::string& word, const std::string& text2, const std::string& text3);

// The writing screen's sentence, its lines text1 (when not blank), word + text2, text3, and the kana
// of the word the child writes: the last that is neither "ー" nor small.
struct WrittenSentence {
    std::string sentence;
    std::string character;
    // The character's place among the sentence's characters.
    int hiddenPosition = 0;
    // The sentence with that character replaced by circle.
    std::string circled;
};
// InvalidOperationException when the word has no such kana.
WrittenSentence WriteSentence(const std::string& text1, const std::string& word, const std::string& text2, const std::string& text3,
                              const std::string& circle);

}  // namespace Onomatopoeia
}  // namespace MyProject
