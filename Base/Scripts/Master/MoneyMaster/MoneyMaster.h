#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Partial/Interface/IHasColor.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Platform/Core/Color.h"

namespace MyProject {

class KanjiWordMaster;

// The kinds of Japanese coins and notes.
enum class MoneyType : int { D_1 = 0, D_5 = 1, D_10 = 2, D_50 = 3, D_100 = 4, D_500 = 5, D_1000 = 6, D_5000 = 7, D_10000 = 8 };

// One kind of money with its names, voices and colour; built in code.
class MoneyMaster final : public IHasVoiceFileName, public IHasColor {
public:
    MoneyMaster(MoneyType moneyType, int value, std::string name, std::string nameHalf, std::string kanjiName, bool isBill, std::string voiceFileName,
                std::string kanjiVoiceFileName, Platform::Color color);

    MoneyType GetMoneyType() const { return m_moneyType; }
    int Value() const { return m_value; }
    const std::string& Name() const { return m_name; }
    const std::string& NameHalf() const { return m_nameHalf; }
    const std::string& KanjiName() const { return m_kanjiName; }
    bool IsBill() const { return m_isBill; }
    const std::string& VoiceFileName() const override { return m_voiceFileName; }
    const std::string& KanjiVoiceFileName() const { return m_kanjiVoiceFileName; }
    Platform::Color Color() const override { return m_color; }
    // Looked up in the kanji word table on every read; nullptr for the 10000-yen note.
    const KanjiWordMaster* GetKanjiWordMaster() const;
    // Empty when the money has no kanji word row.
    const std::vector<KanjiRubyData>& KanjiRubyDatas() const;

private:
    MoneyType m_moneyType;
    int m_value;
    std::string m_name;
    std::string m_nameHalf;
    std::string m_kanjiName;
    bool m_isBill;
    std::string m_voiceFileName;
    std::string m_kanjiVoiceFileName;
    Platform::Color m_color;
};

// The nine kinds of money, built when first used.
class MoneyMasterTable final {
public:
    MoneyMasterTable() = delete;
    static const std::vector<MoneyMaster>& All();
    // InvalidOperationException for a value that is no coin or note.
    static const MoneyMaster& FindByValue(int value);
    static std::vector<const MoneyMaster*> FindByValues(std::span<const int> values);
    static std::vector<std::vector<const MoneyMaster*>> FindByValuesArray(std::span<const std::vector<int>> valuesArray);
};

namespace MoneyMasterExtensionMethods {
std::vector<std::string> GetNameHalf(std::span<const MoneyMaster* const> rows);
std::vector<std::vector<KanjiRubyData>> GetKanjiRubyDatasArray(std::span<const MoneyMaster* const> rows);
}  // namespace MoneyMasterExtensionMethods

}  // namespace MyProject
