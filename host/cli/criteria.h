// The conditions of --where, such as 'author=Ripley' or 'modified>2020-01-31'.

#pragma once

#include <memory>
#include <string_view>

#include "host/api/query.h"
#include "host/core/text.h"

namespace plenavo {

struct Criterion {
  _t_SearchCriteria record{};
  // What the record points to.
  std::unique_ptr<HXTextRec> name;
  std::unique_ptr<HXTextRec> text;
};

// Throws std::invalid_argument, with the reason.
Criterion ParseCriterion(std::string_view condition);

}  // namespace plenavo
