/*
 * Reads from a row which set of pictures a screen uses, and draws and loads pictures from the
 * picture table. ChooseAsync checks the table's size first, then draws rows, copies their names
 * and voices, and last loads the sprites. Entries and sprites are matched by index alone, so the
 * order of the drawn rows has to stay the same throughout.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHundredPictures.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include <tuple>
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::NumberAdditionHundredPictures {

Source SourceOf(const WorkRow& row) {
    if (row.Is("pictures", "hundred_tens")) return Source::Tens;
    if (row.Is("pictures", "hundred_tens_and_ones")) return Source::TensAndOnes;
    // A value other than the two above ends here without an error, not just "catalogue".
    return Source::Catalogue;
}

Platform::Task<std::vector<Picture>> ChooseAsync(const Platform::Component* core, const WorkMixPatternSetupData& setupData, int count, bool withOne) {
    std::vector<const UpToHundredSpriteMaster*> all;
    for (const UpToHundredSpriteMaster& row : UpToHundredSpriteMasterTable::All()) all.push_back(&row);
    // Checked before the draw, so a short table fails before a row is marked or a sprite loaded. A
    // work without a row is named "?" in the message.
    if (static_cast<int>(all.size()) < count)
        throw Platform::InvalidOperationException("addition work " + (setupData.HasRow() ? setupData.Row().Id() : std::string("?")) + " task " +
                                                  std::to_string(setupData.TaskId()) + ": " + std::to_string(count) +
                                                  " different things are drawn, the picture table has " + std::to_string(all.size()));
    const std::vector<const UpToHundredSpriteMaster*> rows = UsedPatternMasters::Get(all, count);
    std::vector<Picture> out;
    for (const UpToHundredSpriteMaster* row : rows) out.push_back({row->Name(), row->VoiceFileName(), nullptr, nullptr});
    if (withOne) {
        std::vector<UpToHundredSpriteMaster::SpritePair> sprites = co_await UpToHundredSpriteMasterExtensionMethods::LoadSpritesAllAsync(rows, core);
        // sprites[i] belongs to rows[i] and so to out[i].
        for (size_t i = 0; i < out.size(); ++i) std::tie(out[i].ten, out[i].one) = std::move(sprites[i]);
    } else {
        // On this path one stays null in each picture.
        std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await UpToHundredSpriteMasterExtensionMethods::LoadTenSpritesAsync(rows, core);
        for (size_t i = 0; i < out.size(); ++i) out[i].ten = std::move(sprites[i]);
    }
    co_return out;
}

}  // namespace MyProject::NumberAdditionHundredPictures
