/*
 * Builds a screen of ten mixed pictures with two answer buttons, judges each tap and, after a
 * right one, has the pictures sort and count themselves. Setup draws two pictures of one category
 * and splits the clones into a group of six and a group of four. One index ties everything
 * together: sprite 0, group 0 and answer index 0 all belong to the six. Answering reads the groups
 * and the coin toss that setup left in the members, so setup must have finished before a button
 * can be tapped.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany3/NumberSelectMany3Controller.h"
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/Common/NumberSelectManyGroups.h"

namespace MyProject::NumberSelectMany3 {

PLATFORM_REGISTER_COMPONENT(NumberSelectMany3Controller, NumberSelectMany3Controller);

namespace Seq = Sorvel::EnumerableExtensionMethods;

namespace {
// Keeps the pictures that are both marked for number works and of this category, compared by
// category id.
std::vector<const CommonSpriteMaster*> NumberPictures(const CommonSpriteCategoryMaster& category) {
    return NumberSelectManyGroups::Pictures(
        [&](const CommonSpriteMaster& sprite) { return sprite.IsUseWorkNumber() && sprite.SpriteCategoryId() == category.CommonSpriteCategoryId(); });
}
}  // namespace

// The limit of two matches the two elements SetupAsync draws from the same list, so a category
// that passes here can fill both groups.
bool NumberSelectMany3Controller::CanUse(const CommonSpriteCategoryMaster& category) { return NumberPictures(category).size() >= 2; }

Platform::Task<> NumberSelectMany3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A coroutine keeps only the reference of a reference parameter, and setup is still needed for
    // the title after the co_awaits, so a copy is held in the frame.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    // There is one button per group, and IsCorrect knows just the indices 0 and 1.
    if (m_spriteButtons.size() != 2) throw Platform::InvalidOperationException("NumberSelectMany3: two answer buttons");
    m_isMore = Sorvel::RandomUtils::FalseOrTrue();
    const CommonSpriteCategoryMaster* category = UsedCommonSpriteCategoryMasterManager::Find(CanUse);
    if (!category) throw Platform::InvalidOperationException("NumberSelectMany3: no category holds two counting pictures");
    // The order of this draw matters: the first picture becomes the one shown six times, the
    // second the one shown four times.
    const std::vector<const CommonSpriteMaster*> masters = Seq::RandomElements(NumberPictures(*category), 2);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading = CommonSpriteLoader::LoadAsyncFromMasters(this, masters);
    Platform::Task<const CommonLayoutMaster*> layouting = CommonLayoutLoaderStatic::LoadAsync(TOTAL, m_maxColumnData.Data());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    const CommonLayoutMaster* layout = co_await layouting;

    m_all = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), TOTAL, layout->GetLocalPositions(m_spriteButtonLayoutSpacing));
    // The first six of a shuffled copy are the one thing, the other four the other: they lie mixed.
    const std::vector<SpriteButtonWithNumberSimple*> mixed = Seq::ShuffleSafe(m_all);
    // Cut at MANY: elements 0 to 5 form group 0 and 6 to 9 form group 1. IsCorrect relies on the
    // larger group being first.
    m_groups = {std::vector<SpriteButtonWithNumberSimple*>(mixed.begin(), mixed.begin() + MANY),
                std::vector<SpriteButtonWithNumberSimple*>(mixed.begin() + MANY, mixed.end())};
    IWorkMixScene* scene = m_scene;
    for (size_t g = 0; g < m_groups.size(); ++g) {
        // One counter per group, shared by the click handlers of its pictures. The handlers
        // outlive this call, so they hold it through a shared_ptr.
        auto touches = std::make_shared<TouchNumbers>(static_cast<int>(m_groups[g].size()));
        for (size_t k = 0; k < m_groups[g].size(); ++k) {
            SpriteButtonWithNumberSimple* picture = m_groups[g][k];
            picture->Setup(sprites[g], [picture, touches, scene, k] {
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
                picture->PlayNumber(touches->Get(static_cast<int>(k)));
            });
        }
    }

    std::vector<SpriteButtonWithCheckmark*> buttons;
    for (const auto& button : m_spriteButtons) buttons.push_back(button.Get());
    // The buttons are shuffled, not the sprites. The picture of the six can thus appear on either
    // button while its answer index stays 0.
    m_answerButtons = Seq::ShuffleSafe(buttons);
    SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync answer = [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_answerButtons, sprites, std::move(answer));
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_all);
    setup.SetRowTitle(m_isMore ? "more" : "fewer", {{"category", category->Name(), category->VoiceFileName()}});
}

// The index names a group, not a place on the screen. When fewer is asked, index 1 (the four) is
// right and index 0 is a miss.
Platform::Task<> NumberSelectMany3Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    auto block = TapBlocker::Block("NumberSelectMany3.Answer");
    const bool isCorrect = IsCorrect(index, m_isMore);
    SeTypeExtensionMethods::Play(isCorrect);
    // Effects left from an earlier answer are stopped on all ten pictures before the chosen group
    // plays its own.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_all);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_groups.at(static_cast<size_t>(index)), isCorrect);
    // A miss changes neither the groups nor the question, so the same task can be answered again.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The groups go in as they were built, so the six are counted before the four, whichever was
    // asked for.
    Platform::Task<> sorted = m_tweenCorrect->PlayAsync(m_all, m_groups);
    co_await sorted;
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelectMany3
