#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/IChoiceCharacterPatternMaster.h"

// New arrays of one member per item, in list order.
namespace MyProject::IChoiceCharacterPatternMasterExtensionMethods {

template <class R>
std::vector<std::string> GetMultilineSentenceMarkAsRed(const R& items) {
    std::vector<std::string> out;
    out.reserve(std::size(items));
    for (const auto& item : items) out.push_back(MasterDetail::Deref(item).MultilineSentenceMarkAsRed());
    return out;
}

// The item's sentence with each choice put in its blank, in the order of the choices.
inline std::vector<std::string> GetSentence(const IChoiceCharacterPatternMaster& self, const std::vector<std::string>& choiceCharacters) {
    std::vector<std::string> out;
    out.reserve(choiceCharacters.size());
    for (const std::string& c : choiceCharacters) out.push_back(self.GetSentence(c));
    return out;
}

}  // namespace MyProject::IChoiceCharacterPatternMasterExtensionMethods
