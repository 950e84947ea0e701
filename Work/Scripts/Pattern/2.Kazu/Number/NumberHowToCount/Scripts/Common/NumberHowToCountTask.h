#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {
class HowToCountSpriteMaster;
class HowToCountTypeNumberMaster;
class ClickableCharacterText;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberHowToCount1Master;
class WorkVoicePlayer;
struct WorkTitleValue;
}  // namespace MyProject

namespace MyProject::NumberHowToCount {

struct TaskRule;

// The task row of a screen on the shared task table (checked against the screen's rule once a work
// scene) and its counter drawn at random. InvalidOperationException for a task id without a row.
struct CounterTask {
    const WorkNumberHowToCount1Master* row = nullptr;
    HowToCountType kind = HowToCountType::NONE;
};
CounterTask FindTask(const WorkMixPatternSetupData& setupData, const TaskRule& rule);

// The pictured thing as the title's "{thing}" value.
WorkTitleValue ThingValue(const std::string& name, const std::string& voice);

// The pictures of the rows and the voices of the readings, loaded together. The caller keeps both lists
// until the load ends.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadAsync(const Platform::Component* owner,
                                                                        const std::vector<const HowToCountSpriteMaster*>& pictures,
                                                                        const std::vector<const HowToCountTypeNumberMaster*>& readings);

// The reading buttons: button i shows choice i and answers with i when tapped.
void SetupReadingButtons(const std::vector<ClickableCharacterText*>& buttons, const std::vector<const HowToCountTypeNumberMaster*>& choices,
                         std::function<Platform::Task<>(int, ClickableCharacterText*)> onTap);

// A tapped reading judged under one tap block: the right or wrong sound, feedback (the screen's hops or
// shakes), the reading spoken and awaited until it starts, afterVoice; a wrong one is one miss and
// the task stays, the right one takes the button's checkmark, onRight runs and after 1 s the task
// ends. The caller keeps the answer until the routine ends.
struct ReadingAnswer {
    const Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voice;
    const HowToCountTypeNumberMaster* choice = nullptr;
    ClickableCharacterText* button = nullptr;
    bool isCorrect = false;
    std::function<void()> feedback;
    std::function<void()> afterVoice;
    std::function<void()> onRight;
};
Platform::Task<> AnswerReadingAsync(const ReadingAnswer& answer);

}  // namespace MyProject::NumberHowToCount
