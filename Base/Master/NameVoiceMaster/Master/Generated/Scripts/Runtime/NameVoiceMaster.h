/*
 * Holds rows that pair a name with a voice file name. A row shows its two strings read-only
 * through interfaces, so callers can use either without knowing this type, while the table class
 * is a static entry point that cannot be instantiated.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"

namespace MyProject {

// The voice that speaks a name no picture carries.
class NameVoiceMaster final : public IHasName, public IHasVoiceFileName {
public:
    NameVoiceMaster(std::string name, std::string voiceFileName) : a(std::move(name)), b(std::move(voiceFileName)) {}
    const std::string& Name() const override { return a; }
    const std::string& VoiceFileName() const override { return b; }
    std::string ToString() const;

private:
    friend struct MasterRowAccess;
    NameVoiceMaster() = default;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // Self is deduced, so one list serves const and non-const rows.
        v("a", s.a), v("b", s.b);
    }

    std::string a;
    std::string b;
};

// "Master/name_voice", without a key.
class NameVoiceMasterTable final {
public:
    NameVoiceMasterTable() = delete;
    static const std::vector<NameVoiceMaster>& All();
};

}  // namespace MyProject
