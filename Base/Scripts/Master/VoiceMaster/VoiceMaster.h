#pragma once
#include <string>

namespace MyProject {

// One common voice; the file is a path under the voice root.
class VoiceMaster final {
public:
    VoiceMaster(std::string audioClipFileName, float iosCorrectionVolume, float androidCorrectionVolume);

    const std::string& AudioClipFileName() const { return m_audioClipFileName; }
    float CorrectionVolume() const { return m_correctionVolume; }

private:
    std::string m_audioClipFileName;
    float m_correctionVolume;
};

}  // namespace MyProject
