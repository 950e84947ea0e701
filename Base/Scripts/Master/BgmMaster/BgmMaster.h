#pragma once
#include <string>

namespace MyProject {

// One piece of music: rows of the same group are the same music to the player.
class BgmMaster final {
public:
    static constexpr const char* PATH_PREFIX = "Audio/BGM/";

    BgmMaster(int groupId, const std::string& introFileName, const std::string& loopFileName, bool isLoop, float iosCorrectionVolume,
              float androidCorrectionVolume);

    int GroupId() const { return m_groupId; }
    const std::string& IntroAudioClipPath() const { return m_introAudioClipPath; }
    const std::string& LoopAudioClipPath() const { return m_loopAudioClipPath; }
    bool IsLoop() const { return m_isLoop; }
    bool HasIntro() const { return m_hasIntro; }
    float CorrectionVolume() const { return m_correctionVolume; }

private:
    int m_groupId;
    std::string m_introAudioClipPath;
    std::string m_loopAudioClipPath;
    bool m_isLoop;
    bool m_hasIntro;
    float m_correctionVolume;
};

}  // namespace MyProject
