#pragma once
#include <cstdint>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace MyProject {

// Silences the BGM, sound-effect and voice players for an automatic-play run, and gives them back the
// saved volume settings once, on the first Dispose.
class VolumeScope final : public Sorvel::IDisposable {
public:
    VolumeScope();
    ~VolumeScope() override = default;
    VolumeScope(const VolumeScope&) = delete;
    VolumeScope& operator=(const VolumeScope&) = delete;

    void Dispose() override;

private:
    int32_t m_bgmVolume;
    int32_t m_seVolume;
    int32_t m_voiceVolume;
    bool m_isDisposed = false;
};

}  // namespace MyProject
