#pragma once

// The rows of a table test are structs whose first member is `const char* Name`. A test file says
// `using TestCases::operator<<;` in its namespace, so that GoogleTest prints a row by its name, and
// names the rows with CaseName:
//
//     INSTANTIATE_TEST_SUITE_P(Codes, GlyphEditorToggle, ::testing::ValuesIn(Toggles), CaseName);

#include <ostream>
#include <string>

namespace TestCases {

template <class TCase>
requires requires(const TCase& Case) {
    Case.Name;
}
std::ostream& operator<<(std::ostream& Out, const TCase& Case) {
    return Out << Case.Name;
}

inline constexpr auto CaseName = [](const auto& Info) { return std::string(Info.param.Name); };

} // namespace TestCases
