/*
 * Builds the screen shared by the fill works, from the drawn group to the empty row of boxes.
 * SetupAsync finds the task row, draws a group, splits its sides into given and answer word, loads
 * pictures and voices, clones the boxes and then calls SetupCards for the part that differs per
 * work. The derived class can therefore rely on the rows, characters, boxes and voice player being
 * ready. A replacement table only takes effect when set before SetupAsync.
 */
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareFill/CompareFillControllerBase.h"

#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCompareMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/Common/CompareTasks.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/Common/UsedCompareSpriteGroupIdManager.h"

namespace MyProject {

Platform::Task<> CompareFillControllerBase::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkCompareSelectMaster& row = CompareTasks::FindTaskRow(setupData, CompareTasks::Need::Fill, m_masterTable);
    const int group = UsedCompareSpriteGroupIdManager::Get(row.CompareSpriteGroupIds());
    const std::vector<const CompareSpriteMaster*> sides = CompareTasks::SidesOf(group);
    if (sides.size() < 2) throw Platform::InvalidOperationException("CompareFill: group " + std::to_string(group) + " has fewer than two sides");
    const int n = static_cast<int>(sides.size());
    const int given = Sorvel::RandomUtils::Range(n);
    m_givenRow = sides[static_cast<size_t>(given)];
    // The mirrored index picks the opposite side: with n = 2, given 0 leads to answer 1 and given
    // 1 to answer 0. This rests on the group having exactly two sides, which the Fill check
    // demands.
    m_answerRow = sides[static_cast<size_t>(n - 1 - given)];
    m_characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(m_answerRow->Name());

    auto givenSprite = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_givenRow, this);
    auto answerSprite = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_answerRow, this);
    auto voices = VoicePlayer::LoadAsync(this, std::vector<const IHasVoiceFileName*>(sides.begin(), sides.end()));
    // The sprites are awaited in separate variables, so each stays with its row whichever load
    // ends first.
    std::shared_ptr<Platform::Sprite> sprite1 = co_await std::move(givenSprite);
    std::shared_ptr<Platform::Sprite> sprite2 = co_await std::move(answerSprite);
    co_await std::move(voices);

    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer1.Get(), sprite1);
    m_spriteButton1->SetOnClick([this] { m_workVoicePlayer->Play(*m_givenRow); });
    m_nameText1->SetText(m_givenRow->Name());
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer2.Get(), sprite2);
    m_spriteButton2->SetOnClick([this] { m_workVoicePlayer->Play(*m_answerRow); });

    // One box per entry of m_characters in the same order, so a box index is also the index of its
    // kana in the answer word.
    m_boxes = CloneExtensionMethods::Clone(m_characterIconSource.Get(), m_characters, m_iconLayoutSpacing);
    // Has to follow the loads and the cloning, since the derived work reads m_boxes and
    // m_characters.
    SetupCards(setupData);
    setupData.SetRowTitle({});
}

// Checks before storing: a table that fails throws and the earlier one stays. The pointer must not
// be null.
void CompareFillControllerBase::SetMasterTable(std::shared_ptr<const MasterTableObject<WorkCompareSelectMaster>> table) {
    CompareTasks::Validate(*table, "the given task table", CompareTasks::Need::Fill);
    m_masterTable = std::move(table);
}

void CompareFillControllerBase::PlayPictures(bool isCorrect) {
    // Unset entries in the list are passed over, so a screen may leave slots empty.
    for (const auto& tween : m_tweenSpriteCorrects)
        if (tween) tween->PlayAnswer(isCorrect);
}

}  // namespace MyProject
