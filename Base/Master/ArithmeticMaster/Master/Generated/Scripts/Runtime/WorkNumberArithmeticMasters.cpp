/*
 * Works out what arithmetic problem rows show and speak, and loads their tables from resources. An
 * Import method starts from a row's plain numbers and fills the lists, texts and voice names
 * derived from them. The voice builders in the base class read the row back through its virtual
 * getters, so the operand list has to be filled before they run. Load goes from resource text to
 * parsed rows to a named table, and reports a missing or a malformed table by exception.
 */
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
// Voices for the symbols only; the voices of the numbers come from VoiceNumberUtils.
const char* const PLUS_VOICE = "common/040_common.ogg";
const char* const EQUAL_VOICE = "common/041_common.ogg";
const char* const MINUS_VOICE = "common/064_common.ogg";

// Puts the symbol between neighbours only: {2, 3} with "+" gives "2+3", one number gives just
// itself, and an empty list gives an empty string.
std::string Join(const std::vector<int>& numbers, const char* symbol) {
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) out += symbol;
        out += std::to_string(numbers[i]);
    }
    return out;
}
}  // namespace

// Works for any operand count through the virtual NumbersWithoutResult and IsSubtract: n operands
// give 2n-1 names, so 2+3 gives voice of 2, plus, voice of 3. An operand list that is still empty
// gives an empty result, not an error.
std::vector<std::string> WorkNumberAddition1PatternMasterBase::GetVoiceFileNamesWithoutResult() const {
    std::vector<std::string> out;
    const std::vector<int>& numbers = NumbersWithoutResult();
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) out.emplace_back(IsSubtract() ? MINUS_VOICE : PLUS_VOICE);
        out.push_back(VoiceNumberUtils::GetVoiceFileName(numbers[i]));
    }
    return out;
}

// Adds two names to the list above, so 2+3=5 gives five names in speaking order.
std::vector<std::string> WorkNumberAddition1PatternMasterBase::GetVoiceFileNames() const {
    std::vector<std::string> out = GetVoiceFileNamesWithoutResult();
    out.emplace_back(EQUAL_VOICE);
    out.push_back(VoiceNumberUtils::GetVoiceFileName(ResultNumber()));
    return out;
}

// The total is summed here, so (2, 3) becomes the row 2, 3, 5.
WorkNumberAddition1PatternMaster::WorkNumberAddition1PatternMaster(int leftNumber, int rightNumber)
    : WorkNumberAddition1PatternMaster(leftNumber, rightNumber, leftNumber + rightNumber) {}

// The total is not summed again: from 2+3=5, giving only a left number of 4 yields 4, 3, 5. Pass
// the total as well when it has to follow a changed operand.
WorkNumberAddition1PatternMaster::WorkNumberAddition1PatternMaster(const WorkNumberAddition1PatternMaster& source, std::optional<int> leftNumber,
                                                                   std::optional<int> rightNumber, std::optional<int> totalNumber)
    : WorkNumberAddition1PatternMaster(leftNumber.value_or(source.a), rightNumber.value_or(source.b), totalNumber.value_or(source.c)) {}

// The order matters: c1 and both voice lists read b1, and d1 extends c1. With 2, 3, 5 the texts
// become "2+3" and "2+3=5".
void WorkNumberAddition1PatternMaster::Import() {
    a1 = {a, b, c};
    b1 = {a, b};
    c1 = Join(b1, "+");
    d1 = c1 + "=" + std::to_string(c);
    e1 = GetVoiceFileNamesWithoutResult();
    f1 = GetVoiceFileNames();
}

// Same order of steps as for the addition. The result c is used as stored, not worked out from a
// and b; 5, 2, 3 gives "5-2" and "5-2=3".
void WorkNumberSubtract1PatternMaster::Import() {
    a1 = {a, b, c};
    b1 = {a, b};
    c1 = Join(b1, "-");
    d1 = c1 + "=" + std::to_string(c);
    e1 = GetVoiceFileNamesWithoutResult();
    f1 = GetVoiceFileNames();
}

// The lists are built from the parameters and resultNumber is kept as passed, with no check
// against the sum.
WorkNumberAdditionThree1PatternMaster::WorkNumberAdditionThree1PatternMaster(int firstNumber, int secondNumber, int thirdNumber, int resultNumber)
    : a(firstNumber), b(secondNumber), c(thirdNumber), d(resultNumber), e{firstNumber, secondNumber, thirdNumber},
      f{firstNumber, secondNumber, thirdNumber, resultNumber} {}

// Joined anew at each call, as this row stores no text; 1, 2, 3 gives "1+2+3".
std::string WorkNumberAdditionThree1PatternMaster::FormulaText() const { return Join({a, b, c}, "+"); }
std::string WorkNumberAdditionThree1PatternMaster::FormulaTextWithResultNumber() const { return FormulaText() + "=" + std::to_string(d); }

const std::vector<std::string>& WorkNumberAdditionThree1PatternMaster::VoiceFileNamesWithoutResult() const {
    throw Platform::InvalidOperationException("WorkNumberAdditionThree1PatternMaster has no voice list (not implemented)");
}
const std::vector<std::string>& WorkNumberAdditionThree1PatternMaster::VoiceFileNames() const {
    throw Platform::InvalidOperationException("WorkNumberAdditionThree1PatternMaster has no voice list (not implemented)");
}

// Here a1 holds the operands alone and a2 adds the result, whereas in the two-number rows a1
// already includes the result.
void WorkNumberSubtractThree1PatternMaster::Import() {
    a1 = {a, b, c};
    a2 = {a, b, c, d};
}

// Relies on a1 leaving out the result: 9, 3, 2 gives "9-3-2".
std::string WorkNumberSubtractThree1PatternMaster::FormulaText() const { return Join(a1, "-"); }
std::string WorkNumberSubtractThree1PatternMaster::FormulaTextWithResultNumber() const { return FormulaText() + "=" + std::to_string(d); }

const std::vector<std::string>& WorkNumberSubtractThree1PatternMaster::VoiceFileNamesWithoutResult() const {
    throw Platform::InvalidOperationException("WorkNumberSubtractThree1PatternMaster has no voice list (not implemented)");
}
const std::vector<std::string>& WorkNumberSubtractThree1PatternMaster::VoiceFileNames() const {
    throw Platform::InvalidOperationException("WorkNumberSubtractThree1PatternMaster has no voice list (not implemented)");
}

// Only the two number lists are derived; this row has no text or voice fields.
void WorkNumberFormula1FormulaMaster::Import() {
    a1 = {a, b, c};
    b1 = {a, b};
}

// ---- problem tables ------------------------------------------------------------------------

template <class Row>
std::shared_ptr<WorkNumberPatternMasterTableObject<Row>> WorkNumberPatternMasterTableObject<Row>::Load(const std::string& resourceName) {
    // A null pointer means no text was found, which is kept apart from text that fails to parse.
    std::shared_ptr<std::string> text = MasterTableDetail::LoadTableText(resourceName);
    if (!text) throw MasterTableMissingException(resourceName + " のマスタが見つかりません");
    // The parser gets only the part after the last slash, so "Dir/Table" becomes "Table"; a name
    // with no slash is passed whole.
    const size_t slash = resourceName.rfind('/');
    const std::string tableName = slash == std::string::npos ? resourceName : resourceName.substr(slash + 1);
    try {
        auto table = std::make_shared<WorkNumberPatternMasterTableObject<Row>>(Row::ParseTable(*text, tableName));
        // The table itself carries the full resource path, not the short name.
        table->SetName(resourceName);
        return table;
    } catch (const MasterDataException& e) {
        // Logged here, then rethrown unchanged so that the caller still sees the failure. The
        // missing-table exception is thrown before the try and does not pass through this log
        // call.
        MasterTableDetail::LogError(e.what());
        throw;
    }
}
// The body of Load is in this source file, so a row type used with it elsewhere needs its own line
// here or the program will not link.
template class WorkNumberPatternMasterTableObject<WorkNumberAddition1PatternMaster>;
template class WorkNumberPatternMasterTableObject<WorkNumberSubtract1PatternMaster>;
template class WorkNumberPatternMasterTableObject<WorkNumberAdditionThree1PatternMaster>;
template class WorkNumberPatternMasterTableObject<WorkNumberSubtractThree1PatternMaster>;

}  // namespace MyProject
