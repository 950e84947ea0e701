#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class ClickableCharacterText;
class CommonSpriteMaster;
class IWorkVoicePlayer;
class WorkMixPatternSetupData;
class WorkRaccoonDog1Master;

namespace RaccoonDog {

using Table = MasterTableObject<WorkRaccoonDog1Master>;

// The task row of the setup in the row's "tasks", its rows checked once per work scene by validate.
const WorkRaccoonDog1Master& TaskRow(const WorkMixPatternSetupData& setupData, const std::function<void(const Table&, const std::string&)>& validate);

// The load checks of the three games' rows (InvalidOperationException naming the table and task).
void ValidateChoice(const Table& table, const std::string& tableName);
void ValidateTaps(const Table& table, const std::string& tableName);
void ValidateWriting(const Table& table, const std::string& tableName);

// A picture of a category whose hiragana name has no "ー" and no small kana, has nameLength
// characters and passes keep, drawn without repeating a picture group; none left fails.
const CommonSpriteMaster& PickPicture(int nameLength, const std::function<bool(const CommonSpriteMaster&)>& keep);

// The 46 basic hiragana the name does not hold.
std::vector<std::string> KanaNotIn(const std::string& name);

// The kana inserted into the name's characters: once per character anywhere; once each at any
// place; once, never first or last. Places come from the engine random.
void InsertEverywhere(std::vector<std::string>& characters, const std::string& kana, int times);
// The place of each kana's first occurrence in the result, in the order of kanas.
std::vector<int> InsertEach(std::vector<std::string>& characters, const std::vector<std::string>& kanas);
void InsertInside(std::vector<std::string>& characters, const std::string& kana);

// One button per character in a centred row, each showing its character; onTap(index, button).
std::vector<ClickableCharacterText*> CloneCharacterButtons(ClickableCharacterText* source, const std::vector<std::string>& characters, float layoutSpacing,
                                                           const std::function<void(int, ClickableCharacterText*)>& onTap);

// The buttons of the slipped-in kana and the others, each in list order.
struct SplitButtons {
    std::vector<ClickableCharacterText*> removed;
    std::vector<ClickableCharacterText*> kept;
};
SplitButtons Split(const std::vector<ClickableCharacterText*>& buttons, const std::function<bool(size_t)>& isRemoved);

// The end of every game once the answer is right: the kept buttons slide together into one centred
// row, hop one after another along the picture's name voice, the picture hops, and the correct delay.
Platform::Task<> CloseWordAsync(const Platform::Component* owner, std::vector<ClickableCharacterText*> kept, float layoutSpacing,
                                IWorkVoicePlayer* voicePlayer, const CommonSpriteMaster& picture, const Platform::Component* pictureButton);

}  // namespace RaccoonDog
}  // namespace MyProject
