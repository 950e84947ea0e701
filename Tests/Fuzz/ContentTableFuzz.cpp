// The app's other tables of shipped content: the settings record, the list of what each bundle holds,
// the hard parental gate's questions, the pictures' outlines and the vertical text offsets.
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/SpriteOutline/JsonCommonSpriteOutlineData.h"
#include "Base/Scripts/System/SpriteOutline/JsonOffsets.h"
#include "Base/Scripts/UI/ParentalGate/Hard/HardParentalGateDialogMaster.h"
#include "Packages/Sorvel.AssetInAssetBundleDataList/Runtime/AssetInAssetBundleDataList.h"
#include "Tests/Fuzz/FuzzReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(Fuzz::Text(data, size));
    Fuzz::Refusing([&] { MyProject::AppSettings::Parse(text); });
    Fuzz::Refusing([&] { Sorvel::AssetInAssetBundleDataList::FromJson(text, "fuzz_list.json"); });
    Fuzz::Refusing([&] { MyProject::HardParentalGateDialogMasterTableObject::Parse(text, "fuzz_questions.json"); });
    Fuzz::Refusing([&] { MyProject::JsonCommonSpriteOutlineData::FromJson(text); });
    return Fuzz::Refusing([&] { MyProject::JsonOffsets::FromJson(text); });
}
