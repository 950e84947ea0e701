/*
 * Holds the clip path and volume of one sound effect; the constructor puts PATH_PREFIX before the
 * file name and reduces two platform volumes to one.
 */
#pragma once
#include <string>

namespace MyProject {

// One sound effect.
class SeMaster final {
public:
    static constexpr const char* PATH_PREFIX = "Audio/SE/";

    SeMaster(const std::string& fileName, float iosCorrectionVolume, float androidCorrectionVolume);

    const std::string& AudioClipPath() const { return m_audioClipPath; }
    float CorrectionVolume() const { return m_correctionVolume; }

private:
    std::string m_audioClipPath;
    float m_correctionVolume;
};

}  // namespace MyProject
