#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

class MoneyMaster;
class SpriteButton;
class WorkKanjiMoneyCoin1Master;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
struct MoneySpriteSetting;

// What the money kanji works share: their task row, the money a task asks and its picture.
namespace Kanji::KanjiMoneyCoin::KanjiMoneyTask {

// The setup's task row in the work row's "tasks", the table checked once per work scene; a table
// handed in (a test's rows) stands in for it.
const WorkKanjiMoneyCoin1Master& TaskRow(const WorkMixPatternSetupData& setupData,
                                         const std::shared_ptr<const MasterTableObject<WorkKanjiMoneyCoin1Master>>& given = nullptr);
// One of the row's asked moneys, none again in the work scene while others are left.
const MoneyMaster& AskedMoney(const WorkKanjiMoneyCoin1Master& row);
// The asked money and wrongCount others of the row's wrong moneys (never the asked one, even when
// listed), in random order.
std::vector<const MoneyMaster*> Choices(const WorkKanjiMoneyCoin1Master& row, const MoneyMaster& asked, int wrongCount);
// The money's picture on the button, which reads the money's kanji name when tapped and never judges.
void SetupPicture(SpriteButton* button, const MoneySpriteSetting& pictures, const MoneyMaster& money, std::shared_ptr<WorkVoicePlayer> player);

}  // namespace Kanji::KanjiMoneyCoin::KanjiMoneyTask

}  // namespace MyProject
