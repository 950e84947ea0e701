#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

ComprehensionTestCharacterSimilarMaster::ComprehensionTestCharacterSimilarMaster(std::string character, std::string similarString)
    : a(std::move(character)), b(std::move(similarString)) {
    Import();
}

void ComprehensionTestCharacterSimilarMaster::Import() {
    a1 = MasterText::Characters(b);
    a2 = KatakanaUtils::IsKatakana(a);
}

std::string ComprehensionTestCharacterSimilarMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<ComprehensionTestCharacterSimilarMaster> ComprehensionTestCharacterSimilarMaster::ParseTable(const std::string& text,
                                                                                                         const std::string& tableName) {
    return MasterJson::ParseRows<ComprehensionTestCharacterSimilarMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<ComprehensionTestCharacterSimilarMaster>> ComprehensionTestCharacterSimilarMaster::LoadTableObject(
    const std::string& resourceName) {
    return LoadReferencedMasterTable<ComprehensionTestCharacterSimilarMaster>(resourceName, &ParseTable);
}

const ComprehensionTestCharacterSimilarMaster* ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(
    std::span<const ComprehensionTestCharacterSimilarMaster> rows, const std::string& character) {
    for (const auto& row : rows)
        if (row.Character() == character) return &row;
    return nullptr;
}

std::vector<std::string> ComprehensionTestCharacterSimilarMasterExtensionMethods::GetChoiceCharacters(
    std::span<const ComprehensionTestCharacterSimilarMaster> rows, const std::string& character, int choiceCount) {
    const ComprehensionTestCharacterSimilarMaster* row = FindByCharacter(rows, character);
    if (!row) throw Platform::InvalidOperationException("Sequence contains no matching element (" + character + ")");
    return Sorvel::EnumerableExtensionMethods::RandomElements2(row->SimilarCharacters(), character, choiceCount);
}

HandwritingRecognitionResultType WorkHandwritingRecognitionPatternMaster::ParseResult(const std::string& result) {
    if (result == "SUCCESS") return HandwritingRecognitionResultType::SUCCESS;
    if (result == "ERROR_ORDER") return HandwritingRecognitionResultType::ERROR_ORDER;
    if (result == "ERROR_MIRROR") return HandwritingRecognitionResultType::ERROR_MIRROR;
    if (result == "ERROR_MATCHING") return HandwritingRecognitionResultType::ERROR_MATCHING;
    throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'result') Actual value was " +
                                                result + ".");
}

WorkHandwritingRecognitionPatternMaster::WorkHandwritingRecognitionPatternMaster(std::string character, std::string jsonFileName, std::string result)
    : a(std::move(character)), b(std::move(jsonFileName)), c(std::move(result)) {
    Import();
}

void WorkHandwritingRecognitionPatternMaster::Import() {
    a1 = "TextAsset/handwriting_recognition/" + b + ".json";
    b1 = ParseResult(c);
}

std::string WorkHandwritingRecognitionPatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkHandwritingRecognitionPatternMaster> WorkHandwritingRecognitionPatternMaster::ParseTable(const std::string& text,
                                                                                                         const std::string& tableName) {
    return MasterJson::ParseRows<WorkHandwritingRecognitionPatternMaster>(text, tableName);
}

const std::vector<WorkHandwritingRecognitionPatternMaster>& WorkHandwritingRecognitionPatternMasterTable::All() {
    static ResourceMasterTable<WorkHandwritingRecognitionPatternMaster> table("work_handwriting_recognition_pattern",
                                                                              &WorkHandwritingRecognitionPatternMaster::ParseTable);
    return table.All();
}

WorkStrokeOrderPatternMaster::WorkStrokeOrderPatternMaster(std::string character, float offsetX, float offsetY)
    : a(std::move(character)), b(offsetX), c(offsetY) {
    Import();
}

std::string WorkStrokeOrderPatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkStrokeOrderPatternMaster> WorkStrokeOrderPatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkStrokeOrderPatternMaster>(text, tableName);
}

namespace {
KeyedResourceMasterTable<WorkStrokeOrderPatternMaster, std::string>& StrokeOrder() {
    static KeyedResourceMasterTable<WorkStrokeOrderPatternMaster, std::string> table(
        "work_stroke_order_pattern", "character", &WorkStrokeOrderPatternMaster::ParseTable,
        [](const WorkStrokeOrderPatternMaster& r) { return r.Character(); });
    return table;
}
}  // namespace

const std::vector<WorkStrokeOrderPatternMaster>& WorkStrokeOrderPatternMasterTable::All() { return StrokeOrder().All(); }
const std::vector<std::string>& WorkStrokeOrderPatternMasterTable::Characters() { return StrokeOrder().Keys(); }
const WorkStrokeOrderPatternMaster* WorkStrokeOrderPatternMasterTable::FindByCharacter(const std::string& character) {
    return StrokeOrder().FindBy(character);
}
std::vector<const WorkStrokeOrderPatternMaster*> WorkStrokeOrderPatternMasterTable::FindAllByCharacter(std::span<const std::string> characters) {
    return StrokeOrder().FindAllBy(characters);
}

}  // namespace MyProject
