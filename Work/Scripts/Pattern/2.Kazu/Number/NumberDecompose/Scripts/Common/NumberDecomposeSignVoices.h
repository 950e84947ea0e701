#pragma once
#include <string>

namespace MyProject {
class WorkRow;
}

namespace MyProject::NumberDecompose::NumberDecomposeReplay {

// The voices of the equals and the and sign: the row's "equal_voice" and "and_voice".
struct SignVoices {
    std::string equal;
    std::string and_;
};
SignVoices SignVoicesOf(const WorkRow& row);

}  // namespace MyProject::NumberDecompose::NumberDecomposeReplay
