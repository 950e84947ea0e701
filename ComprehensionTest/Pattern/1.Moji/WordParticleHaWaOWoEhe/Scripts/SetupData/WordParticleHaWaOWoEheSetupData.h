#pragma once
#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterQuestions.h"

// The question records and their drawer over the sound-alike sentences (は/わ, お/を, え/へ): the shapes the other
// particle test draws over its own table.
namespace MyProject::WordParticleHaWaOWoEhe {

using Row = WorkCorrectHiragana1PatternMaster;
using SetupData1 = ChoiceCharacterQuestions::SetupData1<Row>;
using SetupData3 = ChoiceCharacterQuestions::SetupData3<Row>;
using SetupData4 = ChoiceCharacterQuestions::SetupData4<Row>;
using SetupData5 = ChoiceCharacterQuestions::SetupData5<Row>;
using SetupDataCreator = ChoiceCharacterQuestions::Creator<Row>;

}  // namespace MyProject::WordParticleHaWaOWoEhe
