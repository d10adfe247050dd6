#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/api/alerts.h"

namespace plenavo {

// The title of an alert that does not bring its own.
inline constexpr char kHostTitle[] = "Plenavo";

// An alert with its labels settled. They may hold '&' before an access key.
struct Alert {
  QVAlertIcon icon;
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // The last is the safe answer.
  std::optional<std::string> checkBox;
  bool checked = false;
};

// Shows an alert, may change `checked`, and answers the number of the button pressed, from 1.
using AlertPresenter = std::function<int32_t(Alert& alert)>;

// Without one, an alert is printed to standard error and takes its safe answer.
void SetAlertPresenter(AlertPresenter presenter);

int32_t Present(Alert& alert);

void ProvideAlertCalls();

}  // namespace plenavo
