// The host's own windows that ask the user something and wait for the answer.

#pragma once

#include "host/viewer/alerts.h"

namespace plenavo {

// An AlertPresenter. Enter gives the first answer, and Escape the last.
int32_t ShowAlertWindow(Alert& alert);

void ProvideFileChooser();

}  // namespace plenavo
