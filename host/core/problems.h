// Trouble that the user should hear of, although the work goes on.

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace plenavo {

// The subject is a file's name, or empty for whatever is being worked on.
void ReportProblem(std::string_view subject, std::string_view reason);

// Without a listener, problems are printed.
using ProblemListener = std::function<void(std::string_view subject, std::string_view reason)>;
void SetProblemListener(ProblemListener listener);

// Writes "plenavo: SUBJECT: REASON" as one line to standard error.
void PrintProblem(std::string_view subject, std::string_view reason);

// Replaces control characters and bytes that are no UTF-8, which a terminal might obey.
std::string Printable(std::string_view text);

}  // namespace plenavo
