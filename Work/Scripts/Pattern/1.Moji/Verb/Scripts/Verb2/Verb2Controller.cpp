/*
 * Shows a verb beside a catalogue thing whose name has as many characters, and judges which of the
 * two panels is tapped. SetupAsync draws both items, shuffles them, loads their pictures and
 * voices, and gives each panel its callbacks through VerbPanel::Setup. A tap on the answer button
 * runs AnswerAsync, which compares the tapped item with m_verb and reports a miss or an answer to
 * the scene. The check at load time and the draw in SetupAsync share IsThingFor, so they agree on
 * what counts as a match.
 */
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Verb2/Verb2Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Common/VerbTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MoneyCoinSelectLarge2::VerbPanel, MoneyCoinSelectLarge2VerbPanel);

void MoneyCoinSelectLarge2::VerbPanel::Setup(const std::string& text, std::shared_ptr<Platform::Sprite> sprite, float scale,
                                             std::function<void()> onClickVoiceButton, std::function<void()> onClickAnswerButton) {
    m_nameText->SetText(text);
    m_spriteRenderer->SetSprite(std::move(sprite));
    Platform::Node* picture = m_spriteRenderer->GetNode();
    const glm::vec3 local = picture->LocalScale();
    // Only x and y take the new scale; z keeps its present value. ScaleOf supplies 0.75 for size
    // class 2 and 0.875 for any other.
    picture->SetLocalScale({scale, scale, local.z});
    m_answerButton->SetOnClick(std::move(onClickAnswerButton));
    // The voice callback is copied to each button, not moved, because a move at the first button
    // would leave nothing for the next ones.
    for (const auto& button : m_voiceButtons) button->SetOnClick(onClickVoiceButton);
}

namespace Verb2 {

PLATFORM_REGISTER_COMPONENT(Verb2Controller, Verb2Controller);

namespace {
std::vector<const CommonSpriteMaster*> ThingsFor(size_t length) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* thing : CommonSpriteMasterTable::DistinctAll())
        if (Verb2Controller::IsThingFor(*thing, length)) out.push_back(thing);
    return out;
}
}  // namespace

bool Verb2Controller::IsThingFor(const CommonSpriteMaster& thing, size_t length) {
    // Length is counted in split characters, not bytes: a three-kana verb needs a three-kana name,
    // although each kana takes three bytes in UTF-8.
    return !thing.IsIndependent() && thing.IsUseWorkNumber() && Sorvel::StringExtensionMethods::SplitByOneCharacter(thing.Name()).size() == length;
}

void Verb2Controller::CheckVerb(const WorkVerbPatternMaster& verb, const std::string& where) {
    // The picker finds no wrong item for a length the catalogue lacks.
    if (ThingsFor(VerbTask::CharactersOf(verb).size()).empty())
        throw Platform::InvalidOperationException(where + "no catalogue picture with a name of that length");
}

Platform::Task<> Verb2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkVerb2Master& row = VerbTask::FindTaskRow(setupData, CheckVerb);
    m_verb = &VerbTask::ChooseVerb(row);
    const CommonSpriteMaster* thing = UsedCommonSpriteManager::UnusedElementAtRandom(
        CommonSpriteMasterTable::DistinctAll(), [length = VerbTask::CharactersOf(*m_verb).size()](const CommonSpriteMaster& sprite) {
            return IsThingFor(sprite, length);
        });
    // CheckVerb has already required a matching thing for each verb of the table, so this guards
    // the draw itself before the pointer is used.
    if (!thing) throw Platform::InvalidOperationException(setupData.Row().Id() + ": no catalogue picture for " + m_verb->Text());

    std::vector<const IHasSprite*> items{thing, m_verb};
    // The shuffle keeps the verb from always standing on the same panel. It must come before the
    // loads, since sprites are later matched to items by index.
    Sorvel::EnumerableExtensionMethods::Shuffle(items);
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> spriteLoads;
    for (const IHasSprite* item : items) spriteLoads.push_back(ILoadableSpriteExtensionMethods::LoadSpriteAsync(*item, this));
    auto voiceLoad = VoicePlayer::LoadAsync(this, std::vector<const IHasVoiceFileName*>(items.begin(), items.end()));
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // Awaiting in list order keeps sprites[i] the picture of items[i], whichever load finishes
    // first.
    for (auto& load : spriteLoads) sprites.push_back(co_await std::move(load));
    co_await std::move(voiceLoad);

    std::vector<const Platform::Component*> bases;
    // Stops at the shorter of the two lists, so a surplus panel is left without a Setup call.
    for (size_t i = 0; i < m_panels.size() && i < items.size(); ++i) {
        MoneyCoinSelectLarge2::VerbPanel* panel = m_panels[i].Get();
        const IHasSprite* item = items[i];
        // The callbacks capture item and panel by value because the items vector and the loop
        // variables are gone by the time a button is tapped.
        panel->Setup(
            item->Text(), sprites[i], ScaleOf(item->SizeId()), [this, item] { m_workVoicePlayer->Play(*item); },
            [this, panel, item] { AnswerAsync(panel, item).Forget(); });
        bases.push_back(panel->Base());
    }
    // The entrance starts only once all panels are filled, with the bases in panel order.
    TweenSequenceInExtensionMethods::TweenSequenceIn(bases, true);
    setupData.SetRowTitle({});
}

Platform::Task<> Verb2Controller::AnswerAsync(MoneyCoinSelectLarge2::VerbPanel* panel, const IHasSprite* item) {
    // As a local of the coroutine, the block lasts across the waits below and ends on whichever
    // co_return is taken.
    auto block = TapBlocker::Block("Verb2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    co_await m_workVoicePlayer->PlayAsync(*item);
    if (!alive) co_return;
    // Compares pointers, not texts. Casting m_verb to IHasSprite gives the same base pointer that
    // SetupAsync stored in items.
    const bool isCorrect = item == static_cast<const IHasSprite*>(m_verb);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isCorrect);
    // A miss leaves the panels and their callbacks as they are, so the child can tap again.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(panel);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace Verb2
}  // namespace MyProject
