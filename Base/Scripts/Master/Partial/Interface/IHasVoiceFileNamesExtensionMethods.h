#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNames.h"

// New arrays of one member per item, in list order.
namespace MyProject::IHasVoiceFileNamesExtensionMethods {

template <class R>
std::vector<std::vector<std::string>> GetVoiceFileNamesArray(const R& items) {
    std::vector<std::vector<std::string>> out;
    out.reserve(std::size(items));
    for (const auto& item : items) out.push_back(MasterDetail::Deref(item).VoiceFileNames());
    return out;
}

}  // namespace MyProject::IHasVoiceFileNamesExtensionMethods
