#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject {

// A formula: its operands and its result.
class IWorkNumberFormulaMaster {
public:
    virtual ~IWorkNumberFormulaMaster() = default;
    virtual const std::vector<int>& NumbersWithoutResult() const = 0;
    virtual int ResultNumber() const = 0;
};

// A formula that adds or subtracts; Numbers is the operands, then the result.
class IWorkNumberAdditionSubtractFormulaMaster : public IWorkNumberFormulaMaster {
public:
    virtual const std::vector<int>& Numbers() const = 0;
    virtual bool IsSubtract() const = 0;
};

// A two-operand addition or subtraction.
class IWorkNumberAdditionSubtractPatternMaster : public IWorkNumberAdditionSubtractFormulaMaster {
public:
    virtual int FirstNumber() const = 0;
    virtual int SecondNumber() const = 0;
    virtual std::string Symbol() const = 0;
    std::tuple<int, int, int> Deconstruct() const { return {FirstNumber(), SecondNumber(), ResultNumber()}; }
};

// A word problem: a sentence with blanks for the object and three counted numbers.
class IWorkNumberAdditionSubtractSentencePatternMaster {
public:
    virtual ~IWorkNumberAdditionSubtractSentencePatternMaster() = default;
    virtual int PatternId() const = 0;
    virtual int Category() const = 0;
    virtual const std::string& SentenceFormat() const = 0;
    virtual HowToCountType GetHowToCountType() const = 0;
    virtual const std::vector<std::string>& CommonSpriteIds() const = 0;
    virtual bool IsSubtract() const = 0;
    virtual const std::vector<std::string>& VoiceFileNames() const = 0;
};

// The shared face of the addition, subtraction and three-term problem rows.
class WorkNumberAddition1PatternMasterBase : public IWorkNumberAdditionSubtractPatternMaster {
public:
    virtual std::string FormulaText() const = 0;
    virtual std::string FormulaTextWithResultNumber() const = 0;
    virtual const std::vector<std::string>& VoiceFileNamesWithoutResult() const = 0;
    virtual const std::vector<std::string>& VoiceFileNames() const = 0;

protected:
    // Each operand's number voice, the plus or minus voice between two operands.
    std::vector<std::string> GetVoiceFileNamesWithoutResult() const;
    // The above, then the equals voice and the result's number voice.
    std::vector<std::string> GetVoiceFileNames() const;
};

}  // namespace MyProject
