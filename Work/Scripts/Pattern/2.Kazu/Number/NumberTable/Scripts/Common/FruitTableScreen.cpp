/*
 * Sets up a question about a table of two fruits and plays the feedback to its answers. SetupAsync
 * leads: it reads the task row, draws two fruits with their counts, clones the numbers and cells,
 * loads the pictures, then fills and centres the screen. What it draws stays in m_screen, which
 * CountRowAsync reads, so setup has to come first. Throughout, index 0 or 1 means the same fruit
 * in the ids, colours, pictures, counts and cells.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/FruitTableScreen.h"
#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentCollectionExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Master/Generated/Scripts/Runtime/CommonSpriteMainColorMaster.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Master/Generated/Scripts/Runtime/WorkNumberTable2Master.h"

namespace MyProject::NumberTable {

// Draws two picture ids and looks up the colour and catalogue entry of each. An id without a
// catalogue entry throws here, before any picture is loaded.
FruitPair DrawFruits(const WorkMixPatternSetupData& setupData) {
    const auto& colors = setupData.Tables().Get<CommonSpriteMainColorMaster>("colors").All();
    const std::string& path = setupData.Row().TablePath("colors");
    const std::vector<std::string> ids = UsedCharacters::UnusedElementsAtRandom(NumberTableUtils2::CommonSpriteIds(), 2);
    FruitPair pair;
    for (size_t k = 0; k < 2; ++k) {
        pair.ids[k] = ids[k];
        pair.colors[k] = NumberTableUtils2::MainColor(path, colors, ids[k]);
        pair.pictures[k] = CommonSpriteMasterTable::FindByCommonSpriteId(ids[k]);
        if (!pair.pictures[k]) throw Platform::InvalidOperationException("fruit table: the catalogue has no picture " + ids[k]);
    }
    return pair;
}

const WorkNumberTable2Master& TaskRow(const WorkMixPatternSetupData& setupData, FruitRowRule rule) {
    // The rule is captured by value, so the check holds its own copy and does not depend on this
    // call's parameter.
    const auto& table = TaskTable::Load<WorkNumberTable2Master>(
        setupData, [rule](const std::string& path, std::span<const WorkNumberTable2Master> rows) { CheckFruitRows(path, rows, rule); });
    return TaskTable::TaskRow(table.All(), setupData);
}

// Moves the offset node sideways until the visible sprites below it are centred on its parent's x;
// y and z stay as they are.
void CentreContent(Platform::Node* offset) {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (Platform::SpriteRenderer* renderer : offset->GetComponentsInChildren<Platform::SpriteRenderer>()) {
        // Hidden cells and renderers without a sprite must not widen the span, or a short row
        // would be centred as if it were full.
        if (!renderer->GetNode()->ActiveInHierarchy() || !renderer->sprite()) continue;
        const auto bounds = renderer->bounds();
        left = std::min(left, bounds.center.x - bounds.extents.x);
        right = std::max(right, bounds.center.x + bounds.extents.x);
    }
    // With no visible sprite the two limits keep their start values, left above right, and the
    // node stays where it is.
    if (left > right) return;
    const glm::vec3 local = offset->LocalPosition();
    // World x less local x is the parent's world x, provided no parent scales or rotates the node.
    // With local x 1, world x 3 and sprites from 2 to 8, the parent is at 2 and the middle at 5,
    // so the new local x is 1 - (5 - 2) = -2, which brings the middle to 2.
    const float parentX = offset->Position().x - local.x;
    offset->SetLocalPosition({local.x - ((left + right) * 0.5f - parentX), local.y, local.z});
}

std::string FillQuestion(const std::string& text, const std::vector<WorkTitleValue>& values) {
    return WorkRowTitleFormat::Format({text, {}}, values).text;
}

std::vector<Platform::SpriteRenderer*> CloneRow(Platform::SpriteRenderer* source, int count, Platform::Node* parent, float spacing) {
    return CloneExtensionMethods::CloneLeftTop(source, count, parent, spacing);
}

Platform::Task<> FruitReadingControllerBase::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The copy lives in the coroutine's frame. The caller's object may be gone once the picture
    // loading has suspended, and the row and the title are still needed after that.
    const WorkMixPatternSetupData setup = setupData;
    const WorkRow& workRow = setup.Row();
    m_screen.scene = setup.WorkMixScene();
    const FruitRowRule rule = Rule(workRow);
    const WorkNumberTable2Master& row = TaskRow(setup, rule);
    m_screen.maxCount = row.MaxCount();
    m_screen.isLarge = row.IsLarge();
    // Two fruits with the same counts, in either row, ask the same: a low mission's few totals make few
    // splits, so the mission asks each table once while its row has another.
    std::tie(m_screen.fruits, m_screen.fruitCounts) = AskedInScene::DrawNew(
        [&] {
            // Fruits and counts are drawn together, so a repeated table is replaced as a whole,
            // not just in its numbers.
            FruitPair fruits = DrawFruits(setup);
            const int total = UsedValuesStatic::Get(row.TotalCounts());
            const auto [first, second] = NumberTableUtils2::GetFruitCounts(total, m_screen.maxCount, rule.canSame);
            return std::pair{std::move(fruits), std::array<int, 2>{first, second}};
        },
        [](const std::pair<FruitPair, std::array<int, 2>>& table) {
            // The key is made of id and count pairs such as "applex3" and "pearx5". Colours are
            // left out because they follow from the ids.
            std::vector<std::string> rows;
            for (size_t k = 0; k < 2; ++k) rows.push_back(table.first.ids[k] + "x" + std::to_string(table.second[k]));
            return "fruit-table:" + AskedInScene::Unordered(std::move(rows));
        });

    m_screen.numberTexts = CloneExtensionMethods::CloneLeftTop(m_sampleNumberTextSource.Get(), m_screen.maxCount, m_cellLayoutSpacing);
    // Each row gets the full number of cells, whatever its fruit count; the surplus is hidden
    // further down.
    for (size_t k = 0; k < 2; ++k) m_screen.cells[k] = CloneRow(m_cellSpriteRendererSource.Get(), m_screen.maxCount, m_parents[k].Get(), m_cellLayoutSpacing);
    SetupQuestion(setup);
    // The background clones are not kept, as nothing later in the setup changes them.
    for (size_t k = 0; k < 2; ++k) CloneRow(m_backgroundSpriteRendererSource.Get(), m_screen.maxCount, m_parents[k].Get(), m_cellLayoutSpacing);

    const std::vector<const CommonSpriteMaster*> pictures(m_screen.fruits.pictures.begin(), m_screen.fruits.pictures.end());
    // The only suspension in this setup: the draw and the cloning are done before it, while
    // pictures, texts and buttons are filled in after it.
    const std::vector<std::shared_ptr<Platform::Sprite>> loaded = co_await CommonSpriteLoader::LoadAsyncFromMasters(this, pictures);
    // Sprite k must belong to fruit k, so the loader's order matters. Fewer than two results make
    // at() throw.
    const std::array<std::shared_ptr<Platform::Sprite>, 2> sprites{loaded.at(0), loaded.at(1)};

    Sorvel::TextExtensionMethods::SetText(m_questionText.Get(), Question(workRow));
    for (size_t k = 0; k < 2; ++k) m_sampleSpriteRenderers[k]->SetSprite(sprites[k]);
    for (size_t j = 0; j < m_screen.numberTexts.size(); ++j) Sorvel::TextExtensionMethods::SetText(m_screen.numberTexts[j], static_cast<int>(j) + 1);
    SetupButtons(sprites);
    for (size_t k = 0; k < 2; ++k) {
        for (size_t j = 0; j < m_screen.cells[k].size(); ++j) {
            // Cells count from zero: a count of 3 in a row of 10 leaves cells 0 to 2 visible and
            // hides 3 to 9.
            m_screen.cells[k][j]->GetNode()->SetActive(static_cast<int>(j) < m_screen.fruitCounts[k]);
            m_screen.cells[k][j]->SetColor(m_screen.fruits.colors[k]);
        }
    }
    setup.SetRowTitle({});
    // Comes last because centring measures only active cells with a sprite, so visibility and
    // pictures have to be settled.
    CentreContent(m_offsetTransform.Get());
}

// The block is taken before any sound or effect starts and is returned to the caller, who decides
// how long to hold it. The running voice is stopped first so that it does not talk over the answer
// sound.
std::shared_ptr<void> FruitReadingControllerBase::Judge(bool isCorrect, const std::vector<const Platform::Component*>& feedback) {
    auto block = TapBlocker::Block("FruitTable.Answer");
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(feedback, isCorrect);
    return block;
}

// Plays the counting effect on the first cells of a row, where row must be 0 or 1.
Platform::Task<> FruitReadingControllerBase::CountRowAsync(int row, int count, bool isVoice) {
    const auto& cells = m_screen.cells[static_cast<size_t>(row)];
    // A count beyond the row is cut to its length: 12 in a row of 10 gives 10. The count must not
    // be negative, since the cast would make it huge and the whole row would be counted.
    const std::vector<Platform::SpriteRenderer*> counted(cells.begin(), cells.begin() + std::min<size_t>(static_cast<size_t>(count), cells.size()));
    CorrectNumberEffectExtensionMethods::Effects effects;
    for (Platform::SpriteRenderer* cell : counted) effects.push_back(cell->GetNode()->GetComponentInChildren<CorrectNumberEffect>(true));
    CorrectNumberEffectExtensionMethods::SequenceOptions options;
    // The option has the opposite sense of the parameter, hence the negation.
    options.isSkipVoice = !isVoice;
    options.isForce = true;
    co_await CorrectNumberEffectExtensionMethods::PlaySequenceAsync(effects, this, m_tweenJumpSetting, options);
}

}  // namespace MyProject::NumberTable
