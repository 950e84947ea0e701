#pragma once
#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterLevels.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleGaHaWoNiDe/Scripts/SetupData/WordParticleGaHaWoNiDeSetupData.h"

// The family's drawer, cells and dialog: the shared particle-test pieces over its sentence table, registered
// under the family's names. Its level screens are the shared ChoiceCharacterController1 to 5, told the table by
// the level row.
namespace MyProject::WordParticleGaHaWoNiDe {

using Creator = ChoiceCharacterQuestions::SetupDataCreator<Row>;
using ResultCell1 = ChoiceCharacterQuestions::ResultCell1<Row>;
using ResultCell3 = ChoiceCharacterQuestions::ResultCell3<Row>;
using ResultCell4 = ChoiceCharacterQuestions::ResultCell4<Row>;
using ResultCell5 = ChoiceCharacterQuestions::ResultCell5<Row>;
using ResultDialog1 = ChoiceCharacterQuestions::ResultDialog1<Row>;

}  // namespace MyProject::WordParticleGaHaWoNiDe
