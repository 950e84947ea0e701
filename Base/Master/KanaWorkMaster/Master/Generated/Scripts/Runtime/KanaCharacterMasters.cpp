/*
 * Fills the derived fields of kana rows and builds the choices for a look-alike question. The
 * Import methods turn raw columns into ready values, and GetChoiceCharacters finds the row of a
 * character before it mixes that row's look-alikes with the character itself. Characters without a
 * row and unknown result names both end in an exception instead of a default.
 */
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

void WorkStrokeOrderPatternMaster::Import() { a1 = glm::vec2(b, c); }

void ComprehensionTestCharacterSimilarMaster::Import() {
    // Split once here, so that SimilarCharacters can return a stored list by reference.
    a1 = MasterText::Characters(b);
    a2 = KatakanaUtils::IsKatakana(a);
}

// Scans from the front with exact string comparison, so the first of several rows for one
// character wins.
const ComprehensionTestCharacterSimilarMaster* ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(
    std::span<const ComprehensionTestCharacterSimilarMaster> rows, const std::string& character) {
    for (const auto& row : rows)
        if (row.Character() == character) return &row;
    return nullptr;
}

std::vector<std::string> ComprehensionTestCharacterSimilarMasterExtensionMethods::GetChoiceCharacters(
    std::span<const ComprehensionTestCharacterSimilarMaster> rows, const std::string& character, int choiceCount) {
    const ComprehensionTestCharacterSimilarMaster* row = FindByCharacter(rows, character);
    // FindByCharacter reports a miss as nullptr, so this check must stay ahead of the dereference
    // below.
    if (!row) throw Platform::InvalidOperationException("Sequence contains no matching element (" + character + ")");
    return Sorvel::EnumerableExtensionMethods::RandomElements2(row->SimilarCharacters(), character, choiceCount);
}

HandwritingRecognitionResultType WorkHandwritingRecognitionPatternMaster::ParseResult(const std::string& result) {
    if (result == "SUCCESS") return HandwritingRecognitionResultType::SUCCESS;
    if (result == "ERROR_ORDER") return HandwritingRecognitionResultType::ERROR_ORDER;
    if (result == "ERROR_MIRROR") return HandwritingRecognitionResultType::ERROR_MIRROR;
    if (result == "ERROR_MATCHING") return HandwritingRecognitionResultType::ERROR_MATCHING;
    // NONE has no text form: the string "NONE", an empty string and "success" in lower case all
    // end here.
    throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'result') Actual value was " +
                                                result + ".");
}

void WorkHandwritingRecognitionPatternMaster::Import() {
    // b is a bare name without folder or extension: "a_01" becomes
    // "TextAsset/handwriting_recognition/a_01.json".
    a1 = "TextAsset/handwriting_recognition/" + b + ".json";
    // An unknown name in c throws out of Import, so the row is not completed with a wrong result.
    b1 = ParseResult(c);
}

}  // namespace MyProject
