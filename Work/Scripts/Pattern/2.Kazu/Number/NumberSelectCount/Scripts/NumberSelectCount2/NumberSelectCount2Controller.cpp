/*
 * Poses a yes or no question: a group of one picture is shown with a numeral, and the child says
 * whether the two agree. SetupAsync draws the asked number and whether the group matches it, then
 * builds the group and gives each answer button its own verdict in advance. AnswerAsync receives
 * that verdict, so it never compares counts itself. A wrong answer records a miss and leaves the
 * question open, while a right one plays through the group in reading order before the scene is
 * told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectCount/Scripts/NumberSelectCount2/NumberSelectCount2Controller.h"
#include <memory>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberSelectCount2 {

PLATFORM_REGISTER_COMPONENT(NumberSelectCount2Controller, NumberSelectCount2Controller);

namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;
namespace Seq = Sorvel::EnumerableExtensionMethods;

using NumberCountRows::SizeIndex;

void NumberSelectCount2Controller::Check(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows,
                                         std::span<const MyProject::Number::NumberLayoutArea> grids) {
    NumberCountRows::CheckCountRows(path, rows, grids);
}

Platform::Task<> NumberSelectCount2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The parameter is a reference, and the caller's object may be gone once this coroutine
    // resumes from the sprite load. The copy keeps the title call at the end valid.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    // SizeIndex yields 0 or 1, and these three lists are read at that index without a further
    // bounds test.
    if (m_spriteScales.size() < 2 || m_spriteLayoutSpacings.size() < 2 || m_maxColumnRowDatas.size() < 2)
        throw Platform::InvalidOperationException("is it this number: the template needs two size classes");
    const std::vector<MyProject::Number::NumberLayoutArea> grids = m_maxColumnRowDatas;
    const auto& table = TaskTable::Load<WorkNumberBeginnerPatternMaster>(
        setup, [grids](const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows) { Check(path, rows, grids); });
    const WorkNumberBeginnerPatternMaster& row = TaskTable::TaskRow(table.All(), setup);

    const int asked = UsedValuesStatic::Get(row.Numbers());
    m_isSame = Sorvel::RandomUtils::FalseOrTrue();
    // With numbers 3 and 5 and 3 asked, a match shows 3 pictures and a mismatch shows 5. The load
    // check wants two different numbers in a row, so a mismatch has another number to draw.
    const int count = m_isSame ? asked : Seq::ElementAtRandomWithout(row.Numbers(), asked);
    std::vector<const CommonSpriteMaster*> candidates;
    for (const CommonSpriteMaster& master : CommonSpriteMasterTable::All())
        if (master.IsUseWorkNumber()) candidates.push_back(&master);
    // Tested before the random draw, which needs at least one element.
    if (candidates.empty()) throw Platform::InvalidOperationException("is it this number: no picture for number works");
    const CommonSpriteMaster* picture = Seq::ElementAtRandom(candidates);
    // Shared ownership, because the touch callback outlives this method and goes on using the
    // counter.
    auto touches = std::make_shared<TouchNumbers>(count);
    // The size class follows the pictures shown, not the number asked. With 5 asked and 7 shown,
    // index 0 applies: by default scale 0.8, spacing 1.6 and the 4 by 3 grid.
    const size_t index = SizeIndex(count);
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(count, grids[index].Data());

    const auto sprite = co_await CommonSpriteLoader::LoadAsyncFromMaster(this, picture);
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(),
                                                                               layout->GetLocalPositions(m_spriteLayoutSpacings[index]));
    IWorkMixScene* scene = m_scene;
    Sprites::Setup(m_spriteButtons, sprite, [touches, scene](int i, SpriteButtonWithNumberSimple* button) {
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
        button->PlayNumber(touches->Get(i));
    });
    // On the holder: the entrance brings the copies' own scale to 1.
    for (SpriteButtonWithNumberSimple* button : m_spriteButtons) button->SetSpriteLocalScale(m_spriteScales[index]);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons);

    // The numeral and its dots both show the asked number, even when the group holds another
    // count.
    Sorvel::TextExtensionMethods::SetText(m_numberText.Get(), asked);
    m_numberDotLayout->Setup(asked);
    ButtonEvent* yes = m_yesButton.Get();
    ButtonEvent* no = m_noButton.Get();
    // Asked 4 with 6 shown gives isSame false, so the yes button passes false and the no button
    // passes true. Just one of the two can be right.
    const bool isSame = m_isSame;
    yes->SetOnClick([this, isSame, yes] { AnswerAsync(isSame, yes).Forget(); });
    no->SetOnClick([this, isSame, no] { AnswerAsync(!isSame, no).Forget(); });
    setup.SetRowTitle({{"picture", picture->Name(), picture->VoiceFileName()}, {"number", std::to_string(asked), VoiceUtils::GetVoiceFileName(asked)}});
}

Platform::Task<> NumberSelectCount2Controller::AnswerAsync(bool isCorrect, ButtonEvent* button) {
    // Lives in the coroutine frame, so it is held across every await below and released when the
    // method returns, on a miss as well.
    auto block = TapBlocker::Block("NumberSelectCount2.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButtons, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The click handlers stay connected, so the child can answer again after a miss.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The count runs from top left to bottom right, whatever order the layout created the copies
    // in.
    const auto ordered = MyProjectUtils::OrderByTopLeftToBottomRight(m_spriteButtons);
    const Sprites::Items items(ordered.begin(), ordered.end());
    // The sequence is made ready for the same items, in the same order, before it is played.
    Sprites::ReadySequence(items);
    co_await Sprites::PlaySequenceAsync(items, this);
    // The numeral hops only when the group showed its number.
    if (m_isSame) m_tweenSpriteCorrect->Play();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene hears of the answer only after the count and the closing effects
    // have had their time.
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelectCount2
