#include "host/viewer/alerts.h"

#include "host/core/lasting.h"
#include "host/core/problems.h"
#include "host/core/tables.h"
#include "host/core/text.h"
#include "host/viewer/preferences.h"

namespace plenavo {
namespace {

constexpr char kAnswersSection[] = "RememberedAnswers";

std::string LabelOr(HXText label, std::string fallback) {
  return UnitsOf(label).empty() ? std::move(fallback) : Utf8Of(label);
}

std::vector<std::string> DefaultLabels(const QVAlertParams& params) {
  switch (params.buttonSet) {
    case kButtonsOk: return {"OK"};
    case kButtonsOkCancel: return {"OK", "Cancel"};
    case kButtonsYesNo: return {"&Yes", "&No"};
    case kButtonsYesNoCancel: return {"&Yes", "&No", "Cancel"};
    case kButtonsAsShown: break;
  }
  if (params.buttons[2].shown) return {"&Yes", "&No", "Cancel"};
  if (params.buttons[1].shown) return {"OK", "Cancel"};
  return {"OK"};
}

int32_t ShowAlert(QVAlertParams* params) {
  Alert alert{params->icon, LabelOr(params->title, kHostTitle), Utf8Of(params->message),
              DefaultLabels(*params)};
  for (size_t i = 0; i < alert.buttons.size(); ++i) {
    alert.buttons[i] = LabelOr(params->buttons[i].label, alert.buttons[i]);
  }
  if (params->checkBox.shown) {
    alert.checkBox = LabelOr(params->checkBox.label, "&Don't show this message again");
    alert.checked = params->checkBox.value;
  }
  const int32_t button = Present(alert);
  params->checkBox.value = alert.checked;
  return button;
}

int32_t ShowPlainAlert(QVAlertIcon icon, const char* message, const char* button1,
                       const char* button2, const char* button3, HXBool /*beep*/) {
  Alert alert{icon, kHostTitle, message ? message : "", {button1 ? button1 : "OK"}};
  for (const char* label : {button2, button3}) {
    if (label) alert.buttons.emplace_back(label);
  }
  return Present(alert);
}

}  // namespace

void SetAlertPresenter(AlertPresenter presenter) {
  Lasting<AlertPresenter>() = std::move(presenter);
}

int32_t Present(Alert& alert) {
  if (const AlertPresenter& presenter = Lasting<AlertPresenter>()) return presenter(alert);
  if (alert.icon == kIconError) {
    ReportProblem("", alert.message);
  } else {
    PrintProblem("", alert.message);
  }
  return static_cast<int32_t>(alert.buttons.size());
}

void ProvideAlertCalls() {
  Provide(host::ShowAlert, ShowAlert);
  Provide(host::ShowPlainAlert, ShowPlainAlert);
  Provide(host::RememberAnswer,
          [](const char* key, int32_t answer) { SetPreference(kAnswersSection, key, answer); });
  Provide(host::RememberedAnswer,
          [](const char* key) { return IntegerPreference(kAnswersSection, key, 0); });
  // The host's own labels exist in English only.
  Provide(host::LocalizedLabel, [](void*, const char*, const char* fallback) { return fallback; });
}

}  // namespace plenavo
