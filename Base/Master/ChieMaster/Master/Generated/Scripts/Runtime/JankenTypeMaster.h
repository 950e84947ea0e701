#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"

namespace MyProject {

// A rock-paper-scissors hand, the hand it beats and the hand that beats it.
class JankenTypeMaster final : public IHasName, public IHasVoiceFileName {
public:
    JankenTypeMaster(JankenType jankenType, std::string name, JankenType winJankenType, JankenType loseJankenType, std::string voiceFileName);

    JankenType GetJankenType() const { return a; }
    const std::string& Name() const override { return b; }
    JankenType WinJankenType() const { return c; }
    JankenType LoseJankenType() const { return d; }
    const std::string& VoiceFileName() const override { return e; }

    // The first partner found is kept in the row and returned from then on, whatever rows are passed.
    const JankenTypeMaster* GetWinJankenTypeMaster(std::span<const JankenTypeMaster> rows) const;
    const JankenTypeMaster* GetLoseJankenTypeMaster(std::span<const JankenTypeMaster> rows) const;
    const JankenTypeMaster* GetJankenTypeMaster(std::span<const JankenTypeMaster> rows, bool isWin) const;
    // The opponent against which this hand has that result; DRAW gives this row.
    // ArgumentOutOfRangeException naming "jankenResultType" for any other value.
    const JankenTypeMaster* GetJankenTypeMaster(std::span<const JankenTypeMaster> rows, JankenResultType jankenResultType) const;

    std::string ToString() const;
    static std::vector<JankenTypeMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<JankenTypeMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    JankenTypeMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e);
    }

    JankenType a = JankenType::NONE;
    std::string b;
    JankenType c = JankenType::NONE;
    JankenType d = JankenType::NONE;
    std::string e;
    mutable const JankenTypeMaster* m_winJankenTypeMaster = nullptr;
    mutable const JankenTypeMaster* m_loseJankenTypeMaster = nullptr;
};
using JankenTypeMasterTableObject = MasterTableObject<JankenTypeMaster>;

// InvalidOperationException when no row has the hand.
namespace JankenTypeMasterExtensionMethods {
const JankenTypeMaster& FindByJankenType(std::span<const JankenTypeMaster> rows, JankenType jankenType);
std::vector<const JankenTypeMaster*> FindAllByJankenType(std::span<const JankenTypeMaster> rows, std::span<const JankenType> jankenTypes);
}  // namespace JankenTypeMasterExtensionMethods

}  // namespace MyProject
