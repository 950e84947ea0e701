#pragma once
#include <array>

namespace MyProject {

class WorkKanjiMissionData;
class WorkKanjiMissionMaster;

namespace WorkKanjiMissionMasterExtensionMethods {

// The row's first two kanji, each with a word of the row that holds it, the word drawn without
// repeats in the work scene (UsedCharacters). InvalidOperationException naming the task for a row of
// fewer than two kanji, or a kanji that no word of the row holds.
std::array<WorkKanjiMissionData, 2> GetDatasAtRandom(const WorkKanjiMissionMaster& master);

}  // namespace WorkKanjiMissionMasterExtensionMethods

}  // namespace MyProject
