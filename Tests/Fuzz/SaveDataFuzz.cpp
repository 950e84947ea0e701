// Save files of each record. A damaged text is refused with SaveDataFormatException, which the save
// slots catch to put the defaults in its place.
#include "Base/Scripts/System/SaveData/ImportantNewsSaveData.h"
#include "Base/Scripts/System/SaveData/NeedUpdateSaveData.h"
#include "Base/Scripts/System/SaveData/OptionSaveData.h"
#include "Base/Scripts/System/SaveData/PlayerSaveData.h"
#include "Base/Scripts/System/SaveData/SaveData.h"
#include "Tests/Fuzz/FuzzReader.h"

namespace {

template <class Record>
void Read(std::string_view text) {
    Fuzz::Refusing([&] {
        try {
            Record::FromJson(text);
        } catch (const MyProject::SaveDataFormatException&) {
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    Read<MyProject::PlayerSaveData>(text);
    Read<MyProject::OptionSaveData>(text);
    Read<MyProject::NeedUpdateSaveData>(text);
    Read<MyProject::ImportantNewsSaveData>(text);
    return 0;
}
