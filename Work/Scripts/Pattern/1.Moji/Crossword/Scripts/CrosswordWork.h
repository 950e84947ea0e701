#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {

class WorkCrossword1Master;
class WorkCrosswordPatternMaster;
class WorkMixPatternSetupData;

// What the crossword works prepare alike for their core: the task row, the crossword drawn for it and
// its two words' labels, pictures and voices, and the title of the task's case.
namespace CrosswordWork {

struct Task {
    const WorkCrossword1Master* row = nullptr;
    const WorkCrosswordPatternMaster* crossword = nullptr;
    // The row's words are kanji words (else catalogue picture names); katakana never for kanji.
    bool isKanji = false;
    bool isKatakana = false;
};

struct Words {
    std::vector<std::string> names;
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    std::vector<std::string> voiceFileNames;
};

// The task row of the setup (its table checked once per work scene: every grade it names has
// crosswords) and a crossword of its grade, drawn without repeating recent answers nor a crossword
// the work scene has asked.
Task Draw(const WorkMixPatternSetupData& setupData);

// The two words in random order: kana words by the catalogue's pictures (labels in katakana when the
// task asks), kanji words by the kanji word table; pictures (and for kana the voices) loaded. A word
// that is in neither throws InvalidOperationException naming it.
Platform::Task<Words> LoadWordsAsync(const Platform::Component* owner, const Task& task);

// The title of the task's case (hiragana, katakana or kanji), from the row.
void SetTitle(const WorkMixPatternSetupData& setupData, const Task& task);

// What a kana crossword says of a character (its kana's voice, the scene's voice stopped first),
// spoken by the core; nothing for kanji.
std::function<void(const std::string&)> CharacterVoice(const Platform::Component* core, const WorkMixPatternSetupData& setupData, const Task& task);

// Whether the task shows the hand hint: the row's tutorial task.
bool IsTutorial(const WorkMixPatternSetupData& setupData);

}  // namespace CrosswordWork

}  // namespace MyProject
