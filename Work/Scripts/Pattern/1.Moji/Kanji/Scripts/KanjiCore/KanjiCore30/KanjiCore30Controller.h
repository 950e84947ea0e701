#pragma once
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordChoice/KanjiWordChoiceCore.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore30 {

// A word's picture, the word under it with one kanji behind the circle, and up to three kanji buttons
// in one column, each in the colour of its place; the child taps the kanji for the circle.
// KanjiWordChoiceCore has what it takes of the task row and what it refuses.
class KanjiCore30Controller final : public KanjiWordChoiceCore<KanjiRubyWordText> {
protected:
    const char* Kind() const override { return "KanjiCore30"; }
    const char* Name() const override { return "kanji core 30"; }
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore30
