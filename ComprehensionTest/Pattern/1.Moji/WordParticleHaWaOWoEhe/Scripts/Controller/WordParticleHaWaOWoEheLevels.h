#pragma once
#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterLevels.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHaWaOWoEhe/Scripts/SetupData/WordParticleHaWaOWoEheSetupData.h"

// The family's screens, drawer, cells and dialog: the shared particle-test pieces over its sentence table,
// registered under the family's names.
namespace MyProject::WordParticleHaWaOWoEhe {

using Creator = ChoiceCharacterQuestions::SetupDataCreator<Row>;
using WordParticleHaWaOWoEheController1 = ChoiceCharacterQuestions::Controller1<Row>;
using WordParticleHaWaOWoEheController2 = ChoiceCharacterQuestions::Controller2<Row>;
using WordParticleHaWaOWoEheController3 = ChoiceCharacterQuestions::Controller3<Row>;
using WordParticleHaWaOWoEheController4 = ChoiceCharacterQuestions::Controller4<Row>;
using WordParticleHaWaOWoEheController5 = ChoiceCharacterQuestions::Controller5<Row>;
using ResultCell1 = ChoiceCharacterQuestions::ResultCell1<Row>;
using ResultCell3 = ChoiceCharacterQuestions::ResultCell3<Row>;
using ResultCell4 = ChoiceCharacterQuestions::ResultCell4<Row>;
using ResultCell5 = ChoiceCharacterQuestions::ResultCell5<Row>;
using ResultDialog1 = ChoiceCharacterQuestions::ResultDialog1<Row>;

}  // namespace MyProject::WordParticleHaWaOWoEhe
