/*
 * Turns a task row into the money that a money kanji work asks about, the choices offered with it
 * and a picture that speaks its name. The row comes first: AskedMoney draws from it, and Choices
 * and SetupPicture then take the money that was drawn. No state is kept here; the values already
 * asked are tracked through UsedValuesStatic.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/Common/KanjiMoneyTask.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyTask {

const WorkKanjiMoneyCoin1Master& TaskRow(const WorkMixPatternSetupData& setupData,
                                         const std::shared_ptr<const MasterTableObject<WorkKanjiMoneyCoin1Master>>& given) {
    return KanaTaskTable::FindTaskRow<WorkKanjiMoneyCoin1Master>(given, setupData, KanjiNumberTables::CheckMoneyCoinRows);
}

// The draw is made on the plain values, and the drawn value is then looked up as its money row.
const MoneyMaster& AskedMoney(const WorkKanjiMoneyCoin1Master& row) { return MoneyMasterTable::FindByValue(UsedValuesStatic::Get(row.CorrectValues())); }

std::vector<const MoneyMaster*> Choices(const WorkKanjiMoneyCoin1Master& row, const MoneyMaster& asked, int wrongCount) {
    // The asked value is filtered out before the draw and added once after it. With values 10, 50
    // and 100, 50 asked and wrongCount 1, the draw is from 10 and 100, so 50 cannot come up twice.
    std::vector<int> others;
    std::copy_if(row.Values().begin(), row.Values().end(), std::back_inserter(others), [&](int v) { return v != asked.Value(); });
    std::vector<int> values = Sorvel::EnumerableExtensionMethods::RandomElements(others, wrongCount);
    values.push_back(asked.Value());
    std::vector<const MoneyMaster*> moneys = MoneyMasterTable::FindByValues(values);
    // The asked value was appended last, so without this shuffle its place could give the answer
    // away.
    Sorvel::EnumerableExtensionMethods::Shuffle(moneys);
    return moneys;
}

void SetupPicture(SpriteButton* button, const MoneySpriteSetting& pictures, const MoneyMaster& money, std::shared_ptr<WorkVoicePlayer> player) {
    // The tap handler runs long after this call, so it holds a pointer to the money itself, which
    // must outlive the button.
    const MoneyMaster* shown = &money;
    button->Setup(pictures.SharedSprite(money.GetMoneyType()), [player = std::move(player), shown] { player->Play(shown->KanjiVoiceFileName()); });
    button->RefitBoxCollider2D();
}

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyTask
