#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Core/TraceCharacterCore/TraceCharacterCoreController.h"

namespace MyProject {

class CommonLayoutMaster;
class CommonSpriteMaster;
class IWorkMixScene;

namespace DakutenHandakutenTrace {

// The marked kana the task id numbers, traced beside up to three pictures whose names hold it; with
// none, two buttons speak the marked and the plain kana. The tracing core owns the task from there.
class DakutenHandakutenTraceController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The title case of a kana: its mark and its script.
    static std::string TitleCase(bool isHandakuten, bool isKatakana);
    // Up to three pictures of groups not shown before in this run whose names in the script hold the kana.
    static std::vector<const CommonSpriteMaster*> Pictures(const std::string& kana, bool isKatakana);

    // The core's setup callback when no picture holds the kana: the buttons show the marked and the
    // plain kana in random order, placed by layout; a tap stops the core's voice and the title's, then
    // speaks its kana.
    void ShowKanaButtons(const std::string& marked, const std::string& plain, const CommonLayoutMaster* layout, std::function<void()> stopCore);

    std::vector<Platform::Ref<ClickableCharacterText>> m_hiraganaButtons;
    Platform::Ref<TraceCharacterCore::TraceCharacterCoreController> m_coreController;
    float m_hiraganaButtonLayoutSpacing = 2.4f;

private:
    IWorkMixScene* m_scene = nullptr;

public:

    PLATFORM_FIELDS(DakutenHandakutenTraceController, m_hiraganaButtons, m_coreController, m_hiraganaButtonLayoutSpacing)
};

}  // namespace DakutenHandakutenTrace

}  // namespace MyProject
