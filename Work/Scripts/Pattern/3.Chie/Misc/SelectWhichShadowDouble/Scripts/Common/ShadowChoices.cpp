/*
 * Checks task rows, turns picture ids into catalogue entries and lays out a board of picture
 * buttons. Bad table data ends in an exception that names the place, while an owner that
 * disappears during loading gives a null board instead. Choice order is kept all the way through:
 * ids, pictures, sprites and buttons share one index, which is also the index a tap reports.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWhichShadowDouble/Scripts/Common/ShadowChoices.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/SameShadowMaster/Master/Generated/Scripts/Runtime/WorkSelectWhichShadowDoubleMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Platform/Core/Component.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject::SelectWhichShadowDouble {

// Both limits are inclusive: with minChoices 2 and maxBoard 8, rows of 2 to 8 buttons pass. The
// first bad row throws, so later ones are not reported, and an empty table passes.
void CheckTasks(const TaskTable& tasks, const std::string& tableName, int minChoices, int maxBoard) {
    for (const WorkSelectWhichShadowDouble1Master& task : tasks) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.ChoiceCount() < minChoices)
            throw Platform::InvalidOperationException(where + std::to_string(task.ChoiceCount()) + " buttons, fewer than " + std::to_string(minChoices));
        if (task.ChoiceCount() > maxBoard)
            throw Platform::InvalidOperationException(where + std::to_string(task.ChoiceCount()) + " buttons, more than the screen's " +
                                                      std::to_string(maxBoard));
    }
}

// The result has one entry per id, so a repeated id gives the same pointer twice and an empty list
// gives an empty result. The pointers belong to the catalogue, not to the caller.
Pictures PicturesOf(const std::vector<std::string>& ids, const std::string& where) {
    Pictures out;
    for (const std::string& id : ids) {
        const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(id);
        if (!picture) throw Platform::InvalidOperationException(where + "no catalogue picture " + id);
        out.push_back(picture);
    }
    return out;
}

Platform::Task<std::shared_ptr<Board>> LayBoardAsync(Platform::Component* owner, const Pictures& choices, SpriteButtonWithCheckmark* source,
                                                     float spacing, ColumnRowData area,
                                                     std::function<Platform::Task<>(int, SpriteButtonWithCheckmark*)> onClick) {
    // Taken before the first suspension, so that it can tell afterwards whether the owner still
    // exists.
    const Platform::Ref<Platform::Component> alive(owner);
    const int count = static_cast<int>(choices.size());
    // Both tasks are created before either is awaited, so that loading and layout can overlap.
    // choices is a reference and is read only up to here; after the awaits the code relies on
    // count and the loaded sprites.
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> loading = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(owner, choices);
    Platform::Task<const CommonLayoutMaster*> layouting = CommonLayoutLoaderStatic::LoadAsync(count, area, MyProjectConst::ExcludeNames());
    auto board = std::make_shared<Board>();
    board->sprites = co_await loading;
    const CommonLayoutMaster* layout = co_await layouting;
    // Comes before the layout check, so an owner that has gone ends quietly with null and not with
    // an exception, and no buttons are made for it.
    if (!alive) co_return nullptr;
    if (!layout) throw Platform::InvalidOperationException("no layout of " + std::to_string(count) + " pictures");
    board->buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, count, layout->GetLocalPositions(spacing));
    // Button i gets sprite i, so the index given to onClick can be used on the caller's choices as
    // well.
    SpriteButtonWithCheckmarkExtensionMethods::Setup(board->buttons, board->sprites,
                                                     SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(std::move(onClick)));
    co_return board;
}

}  // namespace MyProject::SelectWhichShadowDouble
