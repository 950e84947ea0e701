#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPictureWord.h"

namespace Platform {
class Component;
class TextMesh;
}  // namespace Platform

namespace MyProject {
class ClickableCharacterText;
class IWorkMixScene;
class KanjiWordMaster;
class SpriteButton;
class WorkKanjiMistake1PatternMaster;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiMistake {

// A word written with one of its kanji replaced by a wrong one, as both wrong-kanji works draw it.
struct KanjiMistakeProblem {
    std::string right;
    std::string wrong;
    const KanjiWordMaster* word = nullptr;
    // The word's characters with every occurrence of the right kanji written wrong.
    std::vector<std::string> shown;
    // The first occurrence of the right kanji: the one place that answers.
    int answerPlace = -1;

    // The setup's task row of the work row's "tasks", a pattern of it not drawn before in the work
    // scene ("patterns"), its right and wrong kanji drawn apart and a word of it drawn without repeats
    // in the work scene. Both tables are checked once per work scene (CheckPatternRows and the task
    // rows' check).
    static KanjiMistakeProblem Draw(const WorkMixPatternSetupData& setupData);
};

// Every pattern has right kanji, wrong kanji none of which is right, and words with a kanji_word row
// that each hold every right kanji (the right kanji and the word are drawn apart); no id twice.
// MasterDataException "<table>: pattern N: ..." at the first that does not hold up.
void CheckPatternRows(const MasterTableObject<WorkKanjiMistake1PatternMaster>& table, const std::string& name);

// The two works' screen around the problem, owned by the controller: the picture and the hiragana word.
struct KanjiMistakeScreen : KanjiPictureWord {
    // The shared close of a right answer: the answer button red, 1 s, the right kanji pops in, 1 s,
    // the word read while the buttons and the hiragana word hop, the picture hops, 1 s.
    Platform::Task<> RevealAsync(const KanjiMistakeProblem& problem, const std::vector<ClickableCharacterText*>& buttons) const;
};

}  // namespace MyProject::Kanji::KanjiMistake
