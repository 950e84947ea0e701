/*
 * Gives the shared choice class the texts of the opposite direction: the kanji word as the
 * question and digits as the choices.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/KanjiNumberChange2/KanjiNumberChange2Controller.h"

#include "Platform/Core/TypeRegistry.h"

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange2 {

PLATFORM_REGISTER_COMPONENT(KanjiNumberChange2Controller, KanjiNumberChange2Controller);

KanjiNumberChangeChoice::Sides KanjiNumberChange2Controller::SidesOf(const Problem& problem) const {
    std::vector<std::string> wrongs;
    // WrongNumbers has dropped the right number and repeats, and different ints give different
    // digits.
    for (int number : WrongNumbers(problem)) wrongs.push_back(std::to_string(number));
    return {problem.kanjiWord, std::to_string(problem.number), wrongs};
}

}  // namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange2
