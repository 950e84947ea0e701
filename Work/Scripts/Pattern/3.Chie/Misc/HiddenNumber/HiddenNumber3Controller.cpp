#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumber3Controller.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/ThinkingHiddenNumberMaster/Master/Generated/Scripts/Runtime/WorkWisdomHiddenNumber1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Common/TaskPatternRows.h"

namespace MyProject::HiddenNumber {

namespace HiddenNumberRows {

const CommonSpriteMaster* FindPicture(const WorkWisdomHiddenNumber1PatternMaster& row) {
    return CommonSpriteMasterExtensionMethods::FindByName(CommonSpriteMasterExtensionMethods::AsPictures(CommonSpriteMasterTable::All()),
                                                          row.CommonSpriteName());
}

std::string MarkNumber(const std::string& name, const std::string& numberText) {
    if (numberText.empty()) return name;
    const std::string marked = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, numberText);
    std::string out;
    size_t from = 0;
    for (size_t at = name.find(numberText); at != std::string::npos; at = name.find(numberText, from)) {
        out.append(name, from, at - from).append(marked);
        from = at + numberText.size();
    }
    return out.append(name, from, std::string::npos);
}

std::vector<int> WrongNumbers(const WorkWisdomHiddenNumber1PatternMaster& row) {
    std::vector<int> out;
    const auto& excluded = row.ExcludeNumbers();
    for (int n = kMinNumber; n <= kMaxNumber; ++n)
        if (n != row.Number() && std::find(excluded.begin(), excluded.end(), n) == excluded.end()) out.push_back(n);
    return out;
}

void Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, int wrongCount) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId());
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + ": no pattern to draw");
        for (int patternId : task.PatternIds()) {
            const std::string at = where + ", pattern " + std::to_string(patternId) + ": ";
            const WorkWisdomHiddenNumber1PatternMaster* row = TaskPatternRows::Find(patterns, patternId);
            if (!row) throw Platform::InvalidOperationException(at + "no pattern row");
            const CommonSpriteMaster* picture = FindPicture(*row);
            if (!picture) throw Platform::InvalidOperationException(at + "no picture named " + row->CommonSpriteName());
            if (row->Number() < kMinNumber || row->Number() > kMaxNumber)
                throw Platform::InvalidOperationException(at + "number " + std::to_string(row->Number()) + " outside 1 to 9");
            if (row->NumberText().empty() || picture->Name().find(row->NumberText()) == std::string::npos)
                throw Platform::InvalidOperationException(at + "the name " + picture->Name() + " does not hold " + row->NumberText());
            if (static_cast<int>(WrongNumbers(*row).size()) < wrongCount)
                throw Platform::InvalidOperationException(at + "fewer than " + std::to_string(wrongCount) + " wrong numbers left");
        }
    }
}

}  // namespace HiddenNumberRows

namespace HiddenNumber3 {

PLATFORM_REGISTER_COMPONENT(HiddenNumber3Controller, HiddenNumber3Controller);

std::vector<int> HiddenNumber3Controller::ChoiceNumbers(const WorkWisdomHiddenNumber1PatternMaster& row) {
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(HiddenNumberRows::WrongNumbers(row), kWrongCount);
    choices.push_back(row.Number());
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

void HiddenNumber3Controller::PlayName() {
    if (m_picture) m_workVoicePlayer->Play(m_picture->VoiceFileName());
}

Platform::Task<> HiddenNumber3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(m_masterTable);
    const auto patterns = WorkWisdomHiddenNumber1PatternMaster::LoadTableObject(m_patternMasterTable);
    HiddenNumberRows::Validate(*tasks, m_masterTable, *patterns, kWrongCount);
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(m_masterTable + ": no task row for task id " + std::to_string(setupData.TaskId()));
    const WorkWisdomHiddenNumber1PatternMaster& row = *TaskPatternRows::Find(*patterns, UsedPatternIds::GetUnusedPatternId(*task));

    m_correctNumber = row.Number();
    m_picture = HiddenNumberRows::FindPicture(row);
    m_correctName = HiddenNumberRows::MarkNumber(m_picture->Name(), row.NumberText());
    m_choices = ChoiceNumbers(row);

    const auto sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, m_picture);
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    if (auto* button = m_spriteRenderer->GetNode()->GetComponent<ButtonEvent>()) button->SetOnClick([this] { PlayName(); });
    if (auto* button = m_nameText->AsComponent()->GetNode()->GetComponent<ButtonEvent>()) button->SetOnClick([this] { PlayName(); });
    m_nameText->SetText(m_picture->Name());

    NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), m_choices, 1, m_numberButtonLayoutSpacing,
                                                 [this](int index, NumberButton* button) { return AnswerAsync(index, button); });

    IWorkMixSceneExtensionMethods::SetTitleText(*m_scene, "なまえに  かくれている  <style=em>すうじ</style>は  どれかな？",
                                                std::string("work_header_2/992_work_header_2.ogg"));
}

Platform::Task<> HiddenNumber3Controller::AnswerAsync(int index, NumberButton* button) {
    auto block = TapBlocker::Block("HiddenNumber3.Answer");
    const int number = m_choices[static_cast<size_t>(index)];
    for (const auto& hop : m_correctHops) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(hop.Get(), number == m_correctNumber);
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, m_scene, number, m_correctNumber, button, {}, m_nameText->AsComponent()))
        co_return;

    m_nameText->SetText(m_correctName);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace HiddenNumber3
}  // namespace MyProject::HiddenNumber
