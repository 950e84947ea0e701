/*
 * Builds a maze from two catalogue pictures drawn with a line material, where a hit fades the
 * plain picture in. Setup pairs each picture with its colour and threshold, shuffles the two
 * entries and lets entry 0 be the road and the sample. Each cell then gets its own copy of the
 * source material, set to the values of its entry. The controller keeps these copies in step with
 * the cells and lets go of them when it is destroyed.
 */
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/WiredSpriteMaze1/WiredSpriteMaze1Controller.h"

#include <vector>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutRule/IHasWiredMaterialParameterExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WiredSpriteMaze1::MazeCell, WiredSpriteMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(WiredSpriteMaze1Controller, WiredSpriteMaze1Controller);

namespace WiredSpriteMaze1 {

// Both renderers show the same sprite, but only the shadow renderer gets the line material.
void MazeCell::Setup(std::shared_ptr<Platform::Material> material, const std::shared_ptr<Platform::Sprite>& sprite) {
    m_spriteRenderer->SetSprite(sprite);
    m_shadowSpriteRenderer->SetMaterial(std::move(material));
    m_shadowSpriteRenderer->SetSprite(sprite);
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_shadowSpriteRenderer.Get());
    // Only the plain picture fades in; the line drawing is not faded out here.
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_spriteRenderer.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

}  // namespace WiredSpriteMaze1

void WiredSpriteMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                          const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckCataloguePairTasks(table, tableName, patterns, grids);
}

// Gives up the controller's share of the copied materials. A copy lives on while another owner,
// such as a renderer, still holds it.
void WiredSpriteMaze1Controller::OnDestroy() {
    for (std::shared_ptr<Platform::Material>& material : m_materials) material.reset();
    m_materials.clear();
}

Platform::Task<> WiredSpriteMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Keeps a picture together with its own colour and threshold, so that the shuffle cannot mix
    // the values of the two.
    struct Entry {
        const CommonSpriteMaster* picture;
        Platform::Color color;
        float threshold;
    };
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    const WorkWiredSpriteMaze1PatternMaster& pattern = DrawPattern(task);
    std::vector<Entry> entries{{CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId1()), pattern.Color1(), pattern.Threshold1()},
                               {CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId2()), pattern.Color2(), pattern.Threshold2()}};
    // Tested before the shuffle and the loading, both of which would carry a null picture further
    // on.
    for (const Entry& entry : entries)
        if (!entry.picture) throw Platform::InvalidOperationException(m_patternMasterTable + " pattern " + std::to_string(pattern.PatternId()) + ": no catalogue picture");
    // Decides which picture is right. If the pattern gives A and B and the shuffle turns them to
    // B, A, then index 0 is B: the road and the sample show B, the other cells A.
    Sorvel::EnumerableExtensionMethods::Shuffle(entries);
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    // Index 0: the correct entry, on the road; 1: the other.
    const std::vector<int> datas = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas2(grid, 0, 1);
    std::vector<WiredSpriteMaze1::MazeCell*> cells = GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());
    // One slot per cell, so that a material has the index of its cell. Assigning also drops
    // whatever the list held before.
    m_materials.assign(cells.size(), nullptr);

    std::vector<const ILoadableSprite*> pictures;
    // Lists a picture once per cell, repeats included, so that sprites[i] belongs to cells[i].
    // With datas 0, 1, 0 the list is the right picture, the other one, the right one.
    for (int data : datas) pictures.push_back(entries[static_cast<size_t>(data)].picture);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(pictures), this);

    const Platform::Material* source = m_materialSource.Get();
    // Without a source there is nothing to copy, so setup stops before any cell gets its sprite.
    if (!source) throw Platform::InvalidOperationException("WiredSpriteMaze1Controller has no line material");
    for (size_t i = 0; i < cells.size(); ++i) {
        const Entry& entry = entries[static_cast<size_t>(datas[i])];
        // The colour and threshold are written to a copy, because writing them to the source would
        // change it for every later cell.
        std::shared_ptr<Platform::Material> material = Platform::Material::Copy(*source);
        material->SetColor(IHasWiredMaterialParameterExtensionMethods::TARGET_COLOR(), entry.color);
        material->SetFloat(IHasWiredMaterialParameterExtensionMethods::THRESHOLD(), entry.threshold);
        // The material must be stored before the next line moves it away; afterwards the local
        // pointer is empty.
        m_materials[i] = material;
        cells[i]->Setup(std::move(material), sprites[i]);
    }
    // The sample is the road's picture, the first road cell's.
    for (size_t i = 0; i < cells.size(); ++i) {
        // The first match is enough, since all road cells show the same picture.
        if (datas[i] == 0) {
            m_sampleSpriteRenderer->SetSprite(sprites[i]);
            break;
        }
    }
    // No replacements are passed: the sample picture, not the title, tells which picture to
    // follow.
    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // The scale is worked out from the task and the two override values, and the cells are passed
    // as a new vector of base pointers, since the vector types do not convert.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()),
                                            title.text, title.voices, GridMazeWorkFrame::PairScale(task, m_overrideScale32, m_overrideScale43));
}

}  // namespace MyProject
