#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkSelectAppleMaster;
class WorkVoicePlayer;

namespace SelectAppleCore {

using Order = std::vector<std::string>;

// What one screen type remembers for the whole app run: the order it showed last and the pictures it
// asked. Each controller type holds its own, so the hosts never steer each other's choices.
struct Memory {
    std::optional<Order> previousOrder;
    UsedObjects<const CommonSpriteMaster*> asked{"SelectApple1.UsedCorrectCommonSpriteMasters"};
};

// The orders of the row's three ids a task may show after `previous`: the row's first id not where the
// previous order had it, nor its second. Every order when there is no previous one. Never empty for
// three different ids: the first id has two places left and the second at least one of the other two.
std::vector<Order> AdmissibleOrders(std::span<const std::string> ids, const std::optional<Order>& previous);
// One of them at random.
Order DrawOrder(std::span<const std::string> ids, const std::optional<Order>& previous);

// The picture to ask among the shown ones: the one whose id is `correctId` when that is not blank, else
// one the memory has not asked lately (it forgets all but the last once every one was asked).
const CommonSpriteMaster* ChooseAsked(Memory& memory, const std::vector<const CommonSpriteMaster*>& pictures, const std::string& correctId);

// InvalidOperationException naming the table and task of the first row that does not list three
// different catalogue ids, or that asks for a picture outside them.
void Check(const std::string& path, std::span<const WorkSelectAppleMaster> rows);

// Three pictures on the template's three buttons; the title names one of them and one right tap ends
// the task. A controller type derives from it only to give its own memory.
class SelectApple1Screen : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int BUTTON_COUNT = 3;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;
    PLATFORM_FIELDS(SelectApple1Screen, m_spriteButtons)

protected:
    virtual Memory& RunMemory() = 0;

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<const CommonSpriteMaster*> m_pictures;
    const CommonSpriteMaster* m_asked = nullptr;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
};

}  // namespace SelectAppleCore
}  // namespace MyProject
