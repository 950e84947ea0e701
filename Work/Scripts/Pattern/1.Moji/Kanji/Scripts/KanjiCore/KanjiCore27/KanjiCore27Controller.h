#pragma once
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordChoice/KanjiWordChoiceCore.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore27 {

// A word's picture, the word under it with the readings of every piece but one red kanji, and up to
// three reading buttons in one column, each in the colour of its place; the child taps the red kanji's
// reading, which then shows in the word. The row's wrong kanji are wrong readings here.
// KanjiWordChoiceCore has what it takes of the task row and what it refuses.
class KanjiCore27Controller final : public KanjiWordChoiceCore<KanjiRubyWordText2> {
protected:
    const char* Kind() const override { return "KanjiCore27"; }
    const char* Name() const override { return "kanji core 27"; }
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore27
