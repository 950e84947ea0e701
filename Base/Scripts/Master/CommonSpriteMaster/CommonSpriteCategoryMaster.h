#pragma once
#include <string>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"

namespace MyProject {

// One of the nine picture categories, with its spoken name and the tag seals are filtered by.
class CommonSpriteCategoryMaster final : public IHasVoiceFileName {
public:
    CommonSpriteCategoryMaster(int commonSpriteCategoryId, std::string name, std::string voiceFileName, std::string tag);

    int CommonSpriteCategoryId() const { return m_commonSpriteCategoryId; }
    const std::string& Name() const { return m_name; }
    // Name with each two-space word gap as a line break.
    const std::string& NameWithNewLine() const { return m_nameWithNewLine; }
    const std::string& VoiceFileName() const override { return m_voiceFileName; }
    const std::string& Tag() const { return m_tag; }

private:
    int m_commonSpriteCategoryId;
    std::string m_name, m_nameWithNewLine, m_voiceFileName, m_tag;
};

}  // namespace MyProject
