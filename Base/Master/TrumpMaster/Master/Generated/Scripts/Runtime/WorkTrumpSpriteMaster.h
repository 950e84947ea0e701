#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColor.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/Master/TrumpMaster/TrumpType.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// One playing-card picture; each suit and number once per table.
class WorkTrumpSpriteMaster final : public ILoadableSprite, public IHasColor {
public:
    WorkTrumpSpriteMaster(TrumpType trumpType, int number, std::string spriteFileName, Platform::Color color);

    TrumpType GetTrumpType() const { return a; }
    int Number() const { return b; }
    const std::string& SpriteFileName() const { return c; }
    Platform::Color Color() const override { return d; }
    const std::string& SpritePath() const override { return a1; }
    CommonSpriteColorType ColorType() const { return TrumpTypeExtensionMethods::GetColorType(a); }

    std::string ToString() const;
    static std::vector<WorkTrumpSpriteMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkTrumpSpriteMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkTrumpSpriteMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("a1", s.a1);
    }

    TrumpType a = TrumpType::NONE;
    int b = 0;
    std::string c;
    Platform::Color d;
    std::string a1;
};
using WorkTrumpSpriteMasterTableObject = MasterTableObject<WorkTrumpSpriteMaster>;

// Card lookups over any list of cards. The Find forms fail with InvalidOperationException when no card matches.
namespace WorkTrumpSpriteMasterExtensionMethods {
using Cards = std::span<const WorkTrumpSpriteMaster* const>;
std::vector<TrumpType> GetTrumpType(Cards cards);
std::vector<const WorkTrumpSpriteMaster*> FindAllByTrumpType(Cards cards, TrumpType trumpType);
std::vector<const WorkTrumpSpriteMaster*> FindAllByNumber(Cards cards, int number);
const WorkTrumpSpriteMaster* FindByNumber(Cards cards, int number);
const WorkTrumpSpriteMaster* FindByTrumpTypeAndNumber(Cards cards, TrumpType trumpType, int number);
std::vector<const WorkTrumpSpriteMaster*> FindAllByNumbers(Cards cards, std::span<const int> numbers);
std::vector<const WorkTrumpSpriteMaster*> FindAllByTrumpTypes(Cards cards, std::span<const TrumpType> trumpTypes);
// A random card per number, never one picked before in the call; nullptr where none is left.
std::vector<const WorkTrumpSpriteMaster*> FindAllByNumbersUnique(Cards cards, std::span<const int> numbers);
// Same colour and number, or same suit and a neighbouring number; never the card itself.
std::vector<const WorkTrumpSpriteMaster*> WhereSimilar(Cards cards, const WorkTrumpSpriteMaster& card);
const WorkTrumpSpriteMaster* SimilarElementAtRandom(Cards cards, const WorkTrumpSpriteMaster& card);
// The rows of a table as the card list the lookups take.
std::vector<const WorkTrumpSpriteMaster*> AsCards(std::span<const WorkTrumpSpriteMaster> rows);
}  // namespace WorkTrumpSpriteMasterExtensionMethods

}  // namespace MyProject
