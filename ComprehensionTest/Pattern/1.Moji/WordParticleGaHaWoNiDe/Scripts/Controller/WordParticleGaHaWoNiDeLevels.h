#pragma once
#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterLevels.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleGaHaWoNiDe/Scripts/SetupData/WordParticleGaHaWoNiDeSetupData.h"

// The family's screens, drawer, cells and dialog: the shared particle-test pieces over its sentence table,
// registered under the family's names.
namespace MyProject::WordParticleGaHaWoNiDe {

using Creator = ChoiceCharacterQuestions::SetupDataCreator<Row>;
using WordParticleGaHaWoNiDeController1 = ChoiceCharacterQuestions::Controller1<Row>;
using WordParticleGaHaWoNiDeController2 = ChoiceCharacterQuestions::Controller2<Row>;
using WordParticleGaHaWoNiDeController3 = ChoiceCharacterQuestions::Controller3<Row>;
using WordParticleGaHaWoNiDeController4 = ChoiceCharacterQuestions::Controller4<Row>;
using WordParticleGaHaWoNiDeController5 = ChoiceCharacterQuestions::Controller5<Row>;
using ResultCell1 = ChoiceCharacterQuestions::ResultCell1<Row>;
using ResultCell3 = ChoiceCharacterQuestions::ResultCell3<Row>;
using ResultCell4 = ChoiceCharacterQuestions::ResultCell4<Row>;
using ResultCell5 = ChoiceCharacterQuestions::ResultCell5<Row>;
using ResultDialog1 = ChoiceCharacterQuestions::ResultDialog1<Row>;

}  // namespace MyProject::WordParticleGaHaWoNiDe
