#pragma once
#include <array>
#include <string>
#include <string_view>

namespace MyProject {

// Voice clips that say numbers and the small words of spoken sums and comparisons, relative to
// the voice folder. Each constant is named after the word its clip says.
class NumberVoiceConst final {
public:
    NumberVoiceConst() = delete;

    static constexpr std::string_view TASU = "common/040_common.ogg";
    static constexpr std::string_view HIKU = "common/064_common.ogg";
    static constexpr std::string_view HA = "common/041_common.ogg";
    static constexpr std::string_view TO = "common/042_common.ogg";
    static constexpr std::string_view YORI = "work_header_kazu_1/016_work_header_kazu_1.ogg";
    static constexpr std::string_view OOI = "work_header_kazu_1/037_work_header_kazu_1.ogg";
    static constexpr std::string_view SUKUNAI = "work_header_kazu_1/071_work_header_kazu_1.ogg";
    static constexpr std::string_view KARA = "work_header_kazu_1/048_work_header_kazu_1.ogg";
    static constexpr std::string_view TORUTO = "work_header_kazu_1/052_work_header_kazu_1.ogg";
    static constexpr std::string_view NOKORU = "work_header_kazu_1/053_work_header_kazu_1.ogg";
    static constexpr std::string_view GA = "work_header_kazu_1/050_work_header_kazu_1.ogg";
    static constexpr std::string_view DE = "work_header_kazu_1/069_work_header_kazu_1.ogg";
    static constexpr std::string_view NO = "common/106_common.ogg";
    static constexpr std::string_view OBOETA = "common/032_common.ogg";

    // "number_basic/007_number_basic.ogg": at least three digits, zero-filled.
    static std::string GetNumberFileName(int index);
    // "money_coin/107_money_coin.ogg", formatted the same way.
    static std::string GetMoneyCoinFileName(int index);
    // "work_header_kazu_1/048_work_header_kazu_1.ogg": the pieces of the number works' titles.
    static std::string GetWorkHeaderKazuFileName(int index);
    // The hundreds part (money-coin clip number / 100 + 107), then the basic clip of number % 100.
    static std::array<std::string, 2> GetVoiceFileNames(int number);
};

}  // namespace MyProject
