#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class SpriteButton;
class WorkKanjiMissionMaster;
class WorkVoicePlayer;
}  // namespace MyProject

// The screens that show the picture of one word of a task row beside that word and other words of the
// row: the row's words are those that may be asked, its wrong kanji the other words.
namespace MyProject::Kanji::KanjiPictureWords {

using Table = MasterTableObject<WorkKanjiMissionMaster>;

struct Drawn {
    const KanjiWordMaster* asked = nullptr;
    // The others and the asked word, shuffled.
    std::vector<const KanjiWordMaster*> choices;
    int AskedIndex() const;
};

// MasterDataException "<table>: task N: ..." at the first row without a word to ask, with a word or a
// wrong word that has no kanji_word row, or with fewer than `others` wrong words beside an asked one
// (a choice would be blank). Where `distinctReadings`, wrong words reading as the asked one count
// for none, as the choices show readings.
void Check(const Table& table, const std::string& name, int others, bool distinctReadings = false);

// A random word of the row and `others` different wrong words that are not it.
Drawn Draw(const WorkKanjiMissionMaster& row, int others, bool distinctReadings = false);

// The asked word's picture on the button, scaled by its own size and its tap area fitted; a tap reads
// the word and never judges.
Platform::Task<> ShowPictureAsync(SpriteButton& button, const KanjiWordMaster& asked, std::shared_ptr<WorkVoicePlayer> player,
                                  Platform::Component* owner);

// A tap on the button of a chosen word, under one tap block: the verdict's sound, the picture and the
// button hop or shake, the chosen word is read; a wrong one is one miss once its voice has started, the
// right one gets its checkmark (and turns red where markRed) and the task is answered once the word has
// been read and the correct delay has passed.
struct Answer {
    Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> player;
    SpriteButton* picture = nullptr;
    bool markRed = false;
};
Platform::Task<> AnswerAsync(Answer answer, Platform::Component* button, const KanjiWordMaster* chosen, bool isCorrect);

// Button i shows choice i (show(button, word, onTap)); its tap is AnswerAsync's.
template <class Button, class Show>
void WireChoices(const std::vector<Button*>& buttons, const Drawn& drawn, const Answer& answer, Show show) {
    for (size_t i = 0; i < buttons.size() && i < drawn.choices.size(); ++i) {
        Button* button = buttons[i];
        const KanjiWordMaster* choice = drawn.choices[i];
        show(*button, *choice, [answer, button, choice, isCorrect = choice == drawn.asked] { AnswerAsync(answer, button, choice, isCorrect).Forget(); });
    }
}

}  // namespace MyProject::Kanji::KanjiPictureWords
