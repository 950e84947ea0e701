#pragma once
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaSame/Common/HiraganaSameController.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject::HiraganaSame::HiraganaSame1 {

// The kana of every circle written by hand; the canvas knows only that kana's own patterns.
class HiraganaSame1Controller final : public HiraganaSameController {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;

private:
    Platform::Task<> PlayCorrectAsync();

public:
    PLATFORM_FIELDS_BASE(HiraganaSame1Controller, HiraganaSameController, m_drawCharacterComponent)
};

}  // namespace MyProject::HiraganaSame::HiraganaSame1
