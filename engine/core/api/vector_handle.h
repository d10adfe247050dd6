#pragma once

#include "engine/core/base/status_error.h"
#include "engine/query/vectors/uncompressed_vector.h"
#include "engine/zephrel.h"

namespace zephrel {

// Hands a vector, which may be null, over to the caller.
inline ::QueryVectorBaseT* ToHandle(ResultPtr vector) {
  return reinterpret_cast<::QueryVectorBaseT*>(static_cast<QueryVectorBaseT*>(vector.release()));
}

// Null stays null. Callers get only uncompressed vectors, so any other throws kIxCorrupt.
inline UncompressedQueryVectorT* FromHandle(::QueryVectorBaseT* handle) {
  auto* const vector = reinterpret_cast<QueryVectorBaseT*>(handle);
  Require(vector == nullptr || vector->GetKind() == QueryVectorBaseT::Kind::kUncompressed,
          kIxCorrupt);
  return static_cast<UncompressedQueryVectorT*>(vector);
}

}  // namespace zephrel
