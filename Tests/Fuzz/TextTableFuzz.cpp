// The text table (Text/text_table.json) and the voice table (Voice/voice_table.json).
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Tests/Fuzz/FuzzReader.h"

// Gives the same text to both table parsers, each inside its own Refusing call, so input that the
// first one refuses still reaches the second.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    Fuzz::Refusing([&] { MyProject::TextTable::Parse(text, "fuzz_text_table.json"); });
    return Fuzz::Refusing([&] { MyProject::VoiceTextTable::Parse(text, "fuzz_voice_table.json"); });
}
