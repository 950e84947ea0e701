// Master table files read as rows of a few record types: text, numbers and enums, colours, lists of text
// and the kanji readings with their own JSON form.
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Tests/Fuzz/FuzzReader.h"

namespace {

template <class Row>
void Read(const std::string& text) {
    Fuzz::Refusing([&] { MyProject::MasterJson::ParseRows<Row>(text, "fuzz_table"); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(Fuzz::Text(data, size));
    Read<MyProject::WorkCategoryColorMaster>(text);
    Read<MyProject::KanjiWordMaster>(text);
    Read<MyProject::KanjiVoiceMaster>(text);
    return 0;
}
