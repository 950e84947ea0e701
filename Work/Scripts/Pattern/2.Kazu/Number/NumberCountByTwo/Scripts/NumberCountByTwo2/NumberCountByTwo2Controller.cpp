/*
 * Asks for the total of several equal groups and replays the count after a right answer.
 * SetupAsync multiplies a group count by a group size, copies one panel per group onto shuffled
 * places, sorts the copies into counting order and gives each number button a choice. AnswerAsync
 * compares the clicked choice with the total: a wrong one reports a miss and leaves the task open,
 * a right one walks through m_panels in that sorted order, reading the running totals, before it
 * answers the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/NumberCountByTwo2/NumberCountByTwo2Controller.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Master/Generated/WorkNumberCountByTwoTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/Common/NumberCountByTwoRows.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberCountByTwo {

PLATFORM_REGISTER_COMPONENT(NumberCountByTwo2Controller, NumberCountByTwo2Controller);

UsedValues NumberCountByTwo2Controller::USED_BASE_COUNTS{"NumberCountByTwo2 groups"};
UsedValues NumberCountByTwo2Controller::USED_UNIT_COUNTS{"NumberCountByTwo2 group sizes"};

namespace {
// Selects the wording of the title by group size; a size other than 2 or 5 gets the wording for
// ten.
const char* TitleCase(int unit) { return unit == 2 ? "by2" : unit == 5 ? "by5" : "by10"; }
}  // namespace

// For a total of 15 in fives the candidates are 5, 10, 20 and 25; two of them join 15. Leaving out
// the total keeps the three choices distinct, and at least four candidates remain, so the first
// two always exist. The unit must not be zero, or the choices would repeat.
std::vector<int> NumberCountByTwo2Controller::Choices(int total, int unit) {
    std::vector<int> others;
    for (int k = 1; k <= 5; ++k)
        if (k * unit != total) others.push_back(k * unit);
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    std::vector<int> choices{others[0], others[1], total};
    // Shuffled a second time because the total was placed last and would otherwise always be on
    // the same button.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

Platform::Task<> NumberCountByTwo2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy, since the record is read again after the loads have suspended this coroutine.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const std::string& path = setup.Row().TablePath("tasks");
    const auto& table = setup.Tables().Get<WorkNumberCountByTwo2Master>("tasks");
    const int places = static_cast<int>(m_spritePanelTargets.size());
    setup.Tables().CheckOnce([&] { Check(path, table.All(), places); });
    const auto* row = &TaskTable::TaskRow(table.All(), setup);
    // The two draws are independent: 3 groups and a size of 5 give a total of 15.
    const int groups = USED_BASE_COUNTS.Get(row->BaseCounts(), 0);
    m_unit = USED_UNIT_COUNTS.Get(row->UnitCounts(), 0);
    m_total = groups * m_unit;
    // Division rounded up: for 15 in fives, 14 / 5 + 1 = 3 panels. The unit must be above zero.
    const int panelCount = (m_total - 1) / m_unit + 1;

    const CommonSpriteMaster* picture = NumberUsedCommonSpriteIds::Get();
    if (!picture) throw Platform::InvalidOperationException("count by groups: no counting picture");
    m_choices = Choices(m_total, m_unit);
    auto loadSprite = CommonSpriteLoader::LoadAsyncFromMaster(this, picture);
    auto loadVoice = VoicePlayer::LoadAsync(this, *static_cast<const IHasVoiceFileName*>(picture));
    const std::shared_ptr<Platform::Sprite> sprite = co_await loadSprite;
    co_await loadVoice;

    // The sources are only templates. They are hidden before copying, so each copy has to be
    // switched on itself.
    for (const auto& source : m_spritePanelSources) source->GetNode()->SetActive(false);
    // The group size decides which template is copied; at() throws if the scene has none at that
    // index.
    SpritePanel* source = m_spritePanelSources.at(static_cast<size_t>(UnitIndex(m_unit))).Get();
    std::vector<glm::vec2> spots;
    for (const auto& target : m_spritePanelTargets) spots.push_back(glm::vec2(target->LocalPosition()));
    // Shuffling the places before taking the first panelCount of them varies which ones are filled
    // when there are more places than groups.
    Sorvel::EnumerableExtensionMethods::Shuffle(spots);
    m_panels.clear();
    for (int k = 0; k < panelCount; ++k) {
        Platform::Node* copy = Platform::Instantiate(source->GetNode(), source->GetNode()->Parent());
        copy->SetActive(true);
        copy->SetLocalPosition({spots.at(static_cast<size_t>(k)), 0.0f});
        m_panels.push_back(copy->GetComponent<SpritePanel>());
    }
    // Counted top row first, left to right.
    std::stable_sort(m_panels.begin(), m_panels.end(), [](SpritePanel* a, SpritePanel* b) {
        // Larger y is higher up and comes first. Copies at (1, 2), (-1, 2) and (0, -1) are counted
        // as (-1, 2), (1, 2), (0, -1). Places meant as one row need exactly equal y values, or x
        // no longer decides their order.
        const glm::vec3 p = a->GetNode()->LocalPosition(), q = b->GetNode()->LocalPosition();
        return p.y != q.y ? p.y > q.y : p.x < q.x;
    });
    for (SpritePanel* panel : m_panels) panel->Setup(sprite);

    // Stops at the shorter list, so a button beyond the three choices is left without a Setup call
    // here.
    for (size_t i = 0; i < m_numberButtons.size() && i < m_choices.size(); ++i) {
        ClickableCharacterText* button = m_numberButtons[i].Get();
        const int index = static_cast<int>(i);
        button->Setup(m_choices[i], [this, index, button] { AnswerAsync(index, button).Forget(); });
    }
    // Stays blank until a right answer starts the replay.
    m_countText->SetText("");
    setup.SetRowTitle(TitleCase(m_unit), {{"picture", picture->Name(), picture->VoiceFileName()}});
}

Platform::Task<> NumberCountByTwo2Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    auto block = TapBlocker::Block("NumberCountByTwo2.Answer");
    const Platform::Ref<NumberCountByTwo2Controller> self(this);
    const int chosen = m_choices.at(static_cast<size_t>(index));
    const bool isCorrect = chosen == m_total;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceNumberTypeExtensionMethods::Play(this, chosen);
    // Ends the effects of an earlier wrong answer before new ones start on the same panels.
    for (SpritePanel* panel : m_panels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(panel);
    if (!isCorrect) {
        for (SpritePanel* panel : m_panels) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(panel, false);
        m_scene->Miss();
        // Returning here gives up the tap block, so another button can be tried.
        co_return;
    }
    std::vector<CorrectPlayerBase*> players;
    for (const auto& player : m_correctPlayers)
        if (player) players.push_back(player.Get());
    CorrectPlayerBaseExtensionMethods::Play(players);
    AnswerButtonAnimationExtensionMethods::PlayAnswerButtonAnimation(button);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_panels);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    // Panel k stands for k + 1 groups: with fives, three panels read 5, 10 and 15, and the last
    // number equals the total.
    for (size_t k = 0; k < m_panels.size(); ++k) {
        const int count = m_unit * static_cast<int>(k + 1);
        VoiceNumberTypeExtensionMethods::Play(this, count);
        m_countText->SetText(std::to_string(count));
        if (auto* pulse = m_countTextTween.Get()) ITweenOneShotExtensionMethods::Play(pulse);
        // The last panel waits zero seconds here because the closing delay follows directly after
        // the loop.
        co_await m_panels[k]->PlayJumpAsync(k + 1 == m_panels.size() ? 0.0f : m_jumpInterval);
        // Checked after every wait, since the next round reads members of a component that may
        // have been destroyed meanwhile.
        if (!self.Get()) co_return;
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberCountByTwo
