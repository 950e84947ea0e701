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

}  // namespace MyProject::Kanji::KanjiPictureWords
