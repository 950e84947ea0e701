#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"

namespace MyProject::IHasVoiceFileNameExtensionMethods {

// A voice path that is not blank and whose file name, without directory and extension, is not blank.
bool HasVoiceFileName(std::string_view voiceFileName);
inline bool HasVoiceFileName(const IHasVoiceFileName& self) { return HasVoiceFileName(self.VoiceFileName()); }

template <class R>
std::vector<std::string> GetVoiceFileNames(const R& items) {
    std::vector<std::string> out;
    out.reserve(std::size(items));
    for (const auto& item : items) out.push_back(MasterDetail::Deref(item).VoiceFileName());
    return out;
}

}  // namespace MyProject::IHasVoiceFileNameExtensionMethods
