/*
 * Mixes two kinds of picture from one category and asks which kind appears a given number of
 * times. SetupAsync splits a total into the asked count and the rest, and kind 0 is the asked one
 * throughout: in the touch counters, the sprites, the groups and the values the answer buttons
 * pass on. Only places are shuffled, never the kinds, which is why AnswerAsync can judge by
 * testing for index 0. A miss leaves the question open, while a right answer plays a closing
 * effect over both kinds before the scene is told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectCount/Scripts/NumberSelectCount4/NumberSelectCount4Controller.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberSelectCount4 {

PLATFORM_REGISTER_COMPONENT(NumberSelectCount4Controller, NumberSelectCount4Controller);

namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;
namespace Seq = Sorvel::EnumerableExtensionMethods;

namespace {
// A total of 2 splits only into 1 and 1, while 3 gives 1 and 2, the smallest unequal split.
constexpr int kLeastTotal = 3;
using NumberCountRows::SizeIndex;

// IsUsable and SetupAsync both go through this filter, so a category that passes the one has
// enough pictures for the other's draw.
std::vector<const CommonSpriteMaster*> PicturesOf(const CommonSpriteCategoryMaster& category) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* master : CommonSpriteMasterTable::DistinctAll())
        if (master && master->IsUseWorkNumber() && master->SpriteCategoryId() == category.CommonSpriteCategoryId()) out.push_back(master);
    return out;
}
}  // namespace

// Lists each count from 1 to total - 1 except exactly half, where both kinds would be right. A
// total of 6 gives 1, 2, 4 and 5; a total of 5 gives 1 to 4; a total of 2 gives nothing.
std::vector<int> NumberSelectCount4Controller::AskedCounts(int total) {
    std::vector<int> out;
    for (int n = 1; n < total; ++n)
        if (total % 2 != 0 || n != total / 2) out.push_back(n);
    return out;
}

bool NumberSelectCount4Controller::IsUsable(const CommonSpriteCategoryMaster& category) {
    // Two pictures are the least that can form two kinds.
    return category.CommonSpriteCategoryId() != EXCLUDED_CATEGORY_ID && PicturesOf(category).size() >= 2;
}

void NumberSelectCount4Controller::Check(const std::string& path, std::span<const WorkNumberSelectObject1Master> rows,
                                         std::span<const MyProject::Number::NumberLayoutArea> grids) {
    for (const WorkNumberSelectObject1Master& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId());
        // An empty list would leave SetupAsync no total to draw.
        if (row.TotalCounts().empty()) throw Platform::InvalidOperationException(where + ": no totals");
        for (int total : row.TotalCounts()) {
            if (total < kLeastTotal)
                throw Platform::InvalidOperationException(where + ": a total of " + std::to_string(total) + " leaves no unequal kinds");
            // The grid is chosen by the same SizeIndex rule as in SetupAsync, so each total is
            // tested against the grid it will be laid out in.
            NumberCountRows::CheckLayout(where, total, grids[SizeIndex(total)].Data());
        }
    }
}

Platform::Task<> NumberSelectCount4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because the title is set after the sprite load, when the caller's object may no
    // longer exist.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    // The answer buttons must number exactly two, one for each kind, as each takes the sprite at
    // its own index.
    if (m_spriteScales.size() < 2 || m_spriteLayoutSpacings.size() < 2 || m_maxColumnRowDatas.size() < 2 || m_spriteButtons.size() != 2)
        throw Platform::InvalidOperationException("select the kind: the template needs two size classes and two answer buttons");
    const std::vector<MyProject::Number::NumberLayoutArea> grids = m_maxColumnRowDatas;
    const auto& table = TaskTable::Load<WorkNumberSelectObject1Master>(
        setup, [grids](const std::string& path, std::span<const WorkNumberSelectObject1Master> rows) { Check(path, rows, grids); });
    const WorkNumberSelectObject1Master& row = TaskTable::TaskRow(table.All(), setup);

    const int total = Seq::ElementAtRandom(row.TotalCounts());
    // With a total of 7 and 3 asked, the kinds hold 3 and 4 pictures.
    const int asked = UsedValuesStatic::Get(AskedCounts(total));
    const CommonSpriteCategoryMaster* category = UsedCommonSpriteCategoryMasterManager::Find(&IsUsable);
    if (!category) throw Platform::InvalidOperationException("select the kind: no category with two counting pictures");
    // Kept in a field because AnswerAsync needs it for the closing effect, long after the total
    // has gone out of scope.
    m_isLarge = total > 5;
    // The order matters from here on: the first picture belongs to the asked kind, the second to
    // the rest.
    const std::vector<const CommonSpriteMaster*> pictures = Seq::RandomElements(PicturesOf(*category), 2);
    // Each kind has its own counter, so touching one kind does not advance the numbers of the
    // other.
    std::vector<std::shared_ptr<TouchNumbers>> touches{std::make_shared<TouchNumbers>(asked), std::make_shared<TouchNumbers>(total - asked)};
    const size_t index = SizeIndex(total);
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(total, grids[index].Data());
    const auto sprites = co_await CommonSpriteLoader::LoadAsyncFromMasters(this, pictures);

    m_allSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(),
                                                                                  layout->GetLocalPositions(m_spriteLayoutSpacings[index]));
    // Shuffling the placed copies before the split scatters both kinds over the layout; otherwise
    // each kind would fill one unbroken run of places.
    const std::vector<SpriteButtonWithNumberSimple*> mixed = Seq::ShuffleSafe(m_allSpriteButtons);
    // With 7 copies and 3 asked, the first three form kind 0 and the other four kind 1. The asked
    // count lies between 1 and total - 1, so neither kind is empty.
    m_kinds = {std::vector<SpriteButtonWithNumberSimple*>(mixed.begin(), mixed.begin() + asked),
               std::vector<SpriteButtonWithNumberSimple*>(mixed.begin() + asked, mixed.end())};
    IWorkMixScene* scene = m_scene;
    for (size_t kind = 0; kind < m_kinds.size(); ++kind) {
        const std::shared_ptr<TouchNumbers> counter = touches[kind];
        Sprites::Setup(m_kinds[kind], sprites[kind], [counter, scene](int i, SpriteButtonWithNumberSimple* button) {
            IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
            button->PlayNumber(counter->Get(i));
        });
    }
    // On the holder: the entrance brings the copies' own scale to 1.
    for (SpriteButtonWithNumberSimple* button : m_allSpriteButtons) button->SetSpriteLocalScale(m_spriteScales[index]);

    std::vector<SpriteButtonWithCheckmark*> buttons;
    for (const auto& button : m_spriteButtons) buttons.push_back(button.Get());
    // The buttons are shuffled, not the kinds, so the right answer changes sides while still
    // passing 0.
    buttons = Seq::ShuffleSafe(buttons);
    for (size_t i = 0; i < buttons.size(); ++i) {
        SpriteButtonWithCheckmark* button = buttons[i];
        const int kind = static_cast<int>(i);
        // The sprite and the captured kind come from the same index, so the picture on a button
        // always matches the kind it answers for.
        button->Setup(sprites[i], [this, kind, button] { AnswerAsync(kind, button).Forget(); });
    }

    Sorvel::TextExtensionMethods::SetText(m_numberText.Get(), asked);
    m_numberDotLayout->Setup(asked);
    std::string message = m_messageFormat;
    // Works on a copy, so the format field keeps its placeholder. The 3 is the length of "{0}";
    // only its first occurrence is replaced, and a format without it is shown unchanged.
    if (const size_t at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, category->Name());
    Sorvel::TextExtensionMethods::SetText(m_messageText.Get(), message);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_allSpriteButtons);
    setup.SetRowTitle({{"count", std::to_string(asked), VoiceUtils::GetVoiceFileName(asked)}, {"category", category->Name(), category->VoiceFileName()}});
}

Platform::Task<> NumberSelectCount4Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    auto block = TapBlocker::Block("NumberSelectCount4.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // The index is the kind, not the button's position on screen, and kind 0 has the asked count.
    const bool isCorrect = index == 0;
    SeTypeExtensionMethods::Play(isCorrect);
    // Clears the whole group first, since an earlier miss may still be animating the other kind.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_allSpriteButtons);
    // The effect plays on every picture of the chosen kind, so the child sees which ones the
    // answer stood for.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_kinds.at(static_cast<size_t>(index)), isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Awaited, so the scene receives the answer only once this effect has finished.
    co_await m_tweenCorrect->PlayAsync(m_allSpriteButtons, m_kinds, m_isLarge);
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelectCount4
