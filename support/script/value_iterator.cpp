#include "support/script/value_iterator.h"

#include "support/script/object.h"

namespace quelvix::CES {
namespace {

bool IsXml(const Val& value) { return value == kESObject && Object(value).isNamed("XML"); }

HXBool AppendName(ESObject /*object*/, HXText name, void* data) {
  static_cast<std::vector<CHX::SmartText>*>(data)->emplace_back(name, false);
  return true;
}

}  // namespace

Val::const_iterator::const_iterator(const Val& container)
    : container_(&container),
      goesByName_(container == kESObject && !container.isArray() && !IsXml(container)) {
  if (!goesByName_) return;
  const iESObjectGuard object(container.get());
  CallEngine(container.context(),
             [&] { host::VisitPropertyNames(object.get(), host::Bound(AppendName), &names_); });
}

int32_t Val::const_iterator::count() const {
  if (goesByName_) return static_cast<int32_t>(names_.size());
  if (IsXml(*container_)) return static_cast<int32_t>((*container_)["length"](kCallInEvent));
  return container_->len();
}

std::pair<Val, Val> Val::const_iterator::operator*() const {
  ESContext context = container_->context();
  if (goesByName_ && position_ >= count()) {
    Errors::OnInternalException(context);
    return {Val(context), Val(context)};
  }
  const Val key = goesByName_ ? Val(context, names_[position_].get()) : Val(context, position_);
  return {key, (*container_)[key].read()};
}

Val::const_iterator Val::begin() const { return const_iterator(*this); }

Val::const_iterator Val::end() const {
  const_iterator last(*this);
  last.position_ = last.count();
  return last;
}

}  // namespace quelvix::CES
