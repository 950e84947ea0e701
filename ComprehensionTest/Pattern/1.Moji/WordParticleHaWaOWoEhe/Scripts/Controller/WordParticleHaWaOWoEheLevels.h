#pragma once
#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterLevels.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHaWaOWoEhe/Scripts/SetupData/WordParticleHaWaOWoEheSetupData.h"

// The family's drawer: the shared particle-test drawer over its sentence table, registered under the family's
// name. Its level screens, cells and dialog are the shared ChoiceCharacterController1 to 5,
// ChoiceCharacterResultCell1, 3, 4 and 5 and ChoiceCharacterResultDialog1 (a screen told its table by the level
// row, a cell by its result).
namespace MyProject::WordParticleHaWaOWoEhe {

using Creator = ChoiceCharacterQuestions::SetupDataCreator<Row>;

}  // namespace MyProject::WordParticleHaWaOWoEhe
