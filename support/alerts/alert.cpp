/*
 * Builds alerts, shows them through the host and remembers which ones the user has silenced.
 * CAlert keeps two things in step: a block with plain pointers to texts, which goes to the host,
 * and owners for the texts that the alert must destroy. Its text setters change both through
 * Store. The static calls compose an alert, skip it if its key is silenced, and otherwise show it
 * and save a ticked check box. Host errors turn into null or 0, so a failed confirmation counts as
 * declined.
 */
#include "support/alerts/alert.h"

#include <tuple>

#include "host/api/viewer.h"
#include "support/errors.h"
#include "support/text/text.h"

namespace quelvix {
namespace {

// Buttons count from 1, since an answer of 0 means that no alert was shown. The block's array
// counts from 0.
constexpr int16_t kAcceptButton = 1;
constexpr int16_t kDeclineButton = 2;
constexpr int16_t kLastButton = 3;

void Store(HXText& field, OwnedText& owner, HXText text, CAlert::textOwn own) {
  // Setting the same text again must not destroy it: without the release, reset would free what
  // field is about to point to. When an owned text comes back as borrowed, the alert gives up its
  // ownership.
  if (owner.get() == text) std::ignore = owner.release();
  owner.reset(own == CAlert::kOwned ? text : nullptr);
  field = text;
}

// Shows an alert that the user may have silenced, and answers whether it counts as accepted.
bool ShowUnlessSilenced(CAlert& alert, const CQVDoc& parent, const char* key, bool canDecline) {
  // A null key gives 0 here, so an alert without a key is not skipped.
  if (CAlert::GetSavedReturnValue(key) == CAlert::kDoNotShowAgain) return true;
  alert.setButton(kAcceptButton);
  if (canDecline) alert.setButton(kDeclineButton);
  if (key) alert.setCheckBox(false);
  const bool accepted = alert.execute(parent) == kAcceptButton;
  // A silenced alert counts as accepted, so a declined one must come back.
  if (alert.getCheckBox() && (accepted || !canDecline)) {
    CAlert::SetSavedReturnValue(key, CAlert::kDoNotShowAgain);
  }
  return accepted;
}

// The alert takes an owned text at once, so the text is destroyed with it even when the alert
// turns out to be silenced.
CAlert Compose(HXText text, CAlert::textOwn own, CAlert::iconType icon, bool beep) {
  CAlert alert;
  alert.setMessage(text, own);
  alert.setIcon(icon);
  alert.setBeep(beep);
  return alert;
}

}  // namespace

HXText HXTextNewFromID(StrIDS id) {
  if (id == IDS_LANGUAGE) return nullptr;
  // detach hands the text over, since the CHXText itself ends with the lambda.
  return GuardedOr(nullptr, [id] { return CHXText(id).detach(); });
}

void CAlert::clear() {
  title_.reset();
  message_.reset();
  for (OwnedText& label : buttonLabels_) label.reset();
  checkBoxLabel_.reset();
  // A new block also drops the pointers to the texts just destroyed, and to borrowed ones, which
  // are left alone.
  block_ = {.size = sizeof block_};
}

void CAlert::setTitle(HXText text, textOwn own) { Store(block_.title, title_, text, own); }

void CAlert::setTitle(StrIDS id) { setTitle(HXTextNewFromID(id), kOwned); }

void CAlert::setMessage(HXText text, textOwn own) { Store(block_.message, message_, text, own); }

void CAlert::setMessage(StrIDS id) { setMessage(HXTextNewFromID(id), kOwned); }

void CAlert::setButton(int16_t number, HXText label, textOwn own) {
  // Turns a number into an index: 2 gives 1, 3 gives 2, and 1 as well as 0 or 7 gives 0, so the
  // index stays within the three buttons.
  const size_t index = number > kAcceptButton && number <= kLastButton ? number - 1 : 0;
  block_.buttons[index].shown = true;
  Store(block_.buttons[index].label, buttonLabels_[index], label, own);
}

void CAlert::setButton(int16_t number, StrIDS label) {
  setButton(number, HXTextNewFromID(label), kOwned);
}

void CAlert::setCheckBox(bool value) { setCheckBox(nullptr, value, kBorrowed); }

void CAlert::setCheckBox(HXText label, bool value, textOwn own) {
  block_.checkBox.shown = true;
  block_.checkBox.value = value;
  Store(block_.checkBox.label, checkBoxLabel_, label, own);
}

void CAlert::setCheckBox(StrIDS label, bool value) {
  setCheckBox(HXTextNewFromID(label), value, kOwned);
}

int32_t CAlert::execute(const CQVDoc& parent) {
  block_.parent = parent.doc;
  return GuardedOr(0, [this] { return host::ShowAlert(&block_); });
}

int32_t CAlert::execute(const CPDDoc& parent) {
  // When looking up the viewer's document fails, the alert is still shown, with a null parent.
  return execute(CQVDoc(GuardedOr(nullptr, [&] { return host::ViewerDocOf(parent.doc); })));
}

int32_t CAlert::GetSavedReturnValue(const char* key) {
  return key ? GuardedOr(0, [key] { return host::RememberedAnswer(key); }) : 0;
}

void CAlert::SetSavedReturnValue(const char* key, int32_t answer) {
  if (key) Guarded([=] { host::RememberAnswer(key, answer); });
}

void CAlert::Message(const CQVDoc& parent, HXText text, const char* key, iconType icon, bool beep,
                     textOwn own) {
  CAlert alert = Compose(text, own, icon, beep);
  ShowUnlessSilenced(alert, parent, key, false);
}

void CAlert::Message(const CQVDoc& parent, StrIDS id, const char* key, iconType icon, bool beep) {
  Message(parent, HXTextNewFromID(id), key, icon, beep, kOwned);
}

bool CAlert::Confirm(const CQVDoc& parent, HXText text, const char* key, iconType icon, bool beep,
                     textOwn own) {
  CAlert alert = Compose(text, own, icon, beep);
  return ShowUnlessSilenced(alert, parent, key, true);
}

bool CAlert::Confirm(const CQVDoc& parent, StrIDS id, const char* key, iconType icon, bool beep) {
  return Confirm(parent, HXTextNewFromID(id), key, icon, beep, kOwned);
}

void CAlert::Error(StrIDS id, const char* key) { Message({}, id, key, kIconError, true); }

void CAlert::Error(HXText text, const char* key, textOwn own) {
  Message({}, text, key, kIconError, true, own);
}

void CAlert::Note(StrIDS id, const char* key) { Message({}, id, key, kIconNote, true); }

void CAlert::Note(HXText text, const char* key, textOwn own) {
  Message({}, text, key, kIconNote, true, own);
}

}  // namespace quelvix
