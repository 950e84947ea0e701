/*
 * Gives the shared choice class the texts of one problem: digits as the question, the kanji word
 * as the right answer and other words as the wrong ones.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/KanjiNumberChange1/KanjiNumberChange1Controller.h"

#include "Platform/Core/TypeRegistry.h"

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange1 {

PLATFORM_REGISTER_COMPONENT(KanjiNumberChange1Controller, KanjiNumberChange1Controller);

KanjiNumberChangeChoice::Sides KanjiNumberChange1Controller::SidesOf(const Problem& problem) const {
    return {std::to_string(problem.number), problem.kanjiWord, WrongKanjiWords(problem)};
}

}  // namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange1
