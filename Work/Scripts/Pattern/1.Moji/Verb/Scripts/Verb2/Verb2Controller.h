#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Verb2/VerbPanel.h"

namespace MyProject {
class CommonSpriteMaster;
class IHasSprite;
class IWorkMixScene;
class WorkVerbPatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Verb2 {

// Two picture panels, a movement word and a thing whose name is as long; the child taps the panel
// that shows the movement word.
class Verb2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // A catalogue picture that may stand beside a verb of `length` characters.
    static bool IsThingFor(const CommonSpriteMaster& thing, size_t length);
    // The picture's scale on its panel by the item's size class.
    static float ScaleOf(int sizeId) { return sizeId == 2 ? 0.75f : 0.875f; }
    // Load check of a verb the rows name: the catalogue has a thing whose name is as long.
    static void CheckVerb(const WorkVerbPatternMaster& verb, const std::string& where);

    std::vector<Platform::Ref<MoneyCoinSelectLarge2::VerbPanel>> m_panels;

private:
    Platform::Task<> AnswerAsync(MoneyCoinSelectLarge2::VerbPanel* panel, const IHasSprite* item);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const WorkVerbPatternMaster* m_verb = nullptr;

public:
    PLATFORM_FIELDS(Verb2Controller, m_panels)
};

}  // namespace MyProject::Verb2
