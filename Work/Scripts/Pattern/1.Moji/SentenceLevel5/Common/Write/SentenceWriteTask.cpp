/*
 * Counts, picks and hides characters for the sentence sources and completes their tasks.
 * Everything goes through SplitByOneCharacter, so counts and places agree with each other whatever
 * a character's length in bytes.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteTask.h"

#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject::SentenceWrite {

using Sorvel::StringExtensionMethods::SplitByOneCharacter;

int CharacterCount(const std::string& text) { return static_cast<int>(SplitByOneCharacter(text).size()); }

// number starts at 1, while HideAt's index starts at 0: number 3 of a word is its index 2.
std::string CharacterAt(const std::string& word, int number, const std::string& what) {
    const std::vector<std::string> characters = SplitByOneCharacter(word);
    if (characters.empty()) throw Platform::ArgumentException(what + " is empty");
    if (number < 1 || static_cast<size_t>(number) > characters.size())
        throw Platform::ArgumentException(what + " " + word + " has no character " + std::to_string(number));
    return characters[static_cast<size_t>(number - 1)];
}

std::string FirstCharacter(const std::string& word, const std::string& what) { return CharacterAt(word, 1, what); }

// An empty word passes 1 here and is refused by CharacterAt as empty.
std::string LastCharacter(const std::string& word, const std::string& what) { return CharacterAt(word, std::max(CharacterCount(word), 1), what); }

std::string HideAt(const std::string& text, int index) {
    std::vector<std::string> characters = SplitByOneCharacter(text);
    if (index < 0 || static_cast<size_t>(index) >= characters.size())
        throw Platform::ArgumentOutOfRangeException("no character " + std::to_string(index) + " in " + text);
    characters[static_cast<size_t>(index)] = SentenceLevel5Utils::AquaCircle();
    std::string out;
    for (const std::string& c : characters) out += c;
    return out;
}

WriteTask Finish(WriteTask task) {
    if (!task.wrongCharacter.empty() && task.wrongCharacter == task.correctCharacter)
        throw Platform::ArgumentException("the wrong character " + task.wrongCharacter + " is the right one");
    // A source that filled hiddenSentence itself keeps it, and circleIndex is then not checked
    // against the sentence; otherwise HideAt throws for a place outside it.
    if (task.hiddenSentence.empty()) task.hiddenSentence = HideAt(task.correctSentence, task.circleIndex);
    return task;
}

}  // namespace MyProject::SentenceWrite
