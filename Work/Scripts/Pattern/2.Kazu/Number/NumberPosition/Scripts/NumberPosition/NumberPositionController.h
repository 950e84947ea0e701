#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Data/Enum/DirectionType.h"

namespace MyProject {

class CommonSpriteCategoryMaster;
class CommonSpriteMaster;
class IWorkMixScene;
class WorkRow;
class WorkVoicePlayer;

namespace NumberPosition {

// Which place words a row of pictures is labelled with: front and back (two pictures), leftmost,
// middle and rightmost, or frontmost, middle and backmost.
enum class Places { FRONT_BACK, LEFT_RIGHT, FRONT_BACK_MOST };

Places PlacesOf(const WorkRow& row);
int PictureCount(Places places);
// Front and back turn round in the last missions; left and right are the screen's.
bool IsFrontLeft(Places places, int missionNumber);

// One task's row: the label of each button and the button of the asked place. asked is 0 for the
// front (or left) end, 1 for the middle and 2 for the back (or right) end.
struct PositionPlan {
    std::vector<NumberSelectOrder::DirectionType> words;
    int askedIndex = 0;
    bool isFrontLeft = true;
};
PositionPlan Plan(Places places, int missionNumber, int asked);
// Every category the front-and-back rows may draw holds count different row pictures; InvalidDataException
// naming the pattern and the category otherwise.
void CheckOrderCategories(const std::string& patternId, int count);
// The title case of the asked word: "front", "most_left", "center" ...
std::string TitleCase(NumberSelectOrder::DirectionType word);

// Pictures of one category side by side, each labelled with its place; the child taps the one the
// title names by place. The tapped label pops and is read aloud; a wrong tap is one miss.
class NumberPositionController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const PositionPlan& CurrentPlan() const { return m_plan; }
    const std::vector<SpriteButtonWithCheckmark*>& Buttons() const { return m_buttons; }
    const CommonSpriteCategoryMaster* Category() const { return m_category; }
    const std::vector<const CommonSpriteMaster*>& Pictures() const { return m_pictures; }

    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;
    // The first shows while the front is on the left, the second while it is on the right.
    std::vector<Platform::Ref<Platform::Node>> m_messageBases;

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    PositionPlan m_plan;
    const CommonSpriteCategoryMaster* m_category = nullptr;
    std::vector<const CommonSpriteMaster*> m_pictures;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;

public:
    PLATFORM_FIELDS(NumberPositionController, m_spriteButtons, m_messageBases)
};

}  // namespace NumberPosition
}  // namespace MyProject
