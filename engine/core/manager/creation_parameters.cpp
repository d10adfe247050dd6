/*
 * Applies one creation parameter to the options in two steps: a table of flag pairs settles which
 * flag of a pair is set, then a switch stores the value that some ids carry. Later calls override
 * earlier ones for the same setting.
 */
#include "engine/core/manager/creation_parameters.h"

#include "engine/zephrel.h"

namespace zephrel {
namespace {

// Two parameters whose flags exclude each other.
struct Alternatives {
  uint32_t firstId;
  IndexFlag firstFlag;
  uint32_t secondId;
  IndexFlag secondFlag;
};

constexpr Alternatives kAlternatives[] = {
    {kIxParamSingleFile, kSingleFile, kIxParamDistributed, kDistributed},
    {kIxParamVariableRecordData, kVariableRecordData, kIxParamFixedRecordData, kFixedRecordData},
    {kIxParamRecordDataOffsets32, kRecordDataOffsets32, kIxParamRecordDataOffsets64,
     kRecordDataOffsets64},
    {kIxParamFixedRecordId, kFixedRecordIds, kIxParamVariableRecordId, kVariableRecordIds},
    {kIxParamRecordIdOffsets32, kRecordIdOffsets32, kIxParamRecordIdOffsets64, kRecordIdOffsets64},
    {kIxParamRelevanceMode1, kRelevanceMode1, kIxParamRelevanceMode2, kRelevanceMode2},
};

}  // namespace

void IndexCreationParametersT::Set(uint32_t id, const void* value) {
  uint32_t& flags = options.words[0];
  // Setting one flag clears its partner, so a pair never has both: kIxParamDistributed after
  // kIxParamSingleFile removes kSingleFile and sets kDistributed, and leaves the other pairs
  // alone.
  for (const Alternatives& pair : kAlternatives) {
    if (id == pair.firstId) flags = (flags & ~pair.secondFlag) | pair.firstFlag;
    if (id == pair.secondId) flags = (flags & ~pair.firstFlag) | pair.secondFlag;
  }
  const auto* bytes = static_cast<const uint8_t*>(value);
  switch (id) {
    // A size of 0 goes with variable lengths, so a size left by an earlier fixed-length call has
    // to go.
    case kIxParamVariableRecordData: options.fixedRecordDataSize = 0; break;
    case kIxParamFixedRecordData: options.fixedRecordDataSize = LoadNative<uint32_t>(bytes); break;
    // The caller must point to 16 bits here, but to 32 bits for the record data size and the index
    // type.
    case kIxParamFixedRecordId: options.fixedRecordIdSize = LoadNative<uint16_t>(bytes); break;
    case kIxParamVariableRecordId: options.fixedRecordIdSize = 0; break;
    case kIxParamIndexType: options.indexType = LoadNative<uint32_t>(bytes); break;
    case kIxParamIndexPath: path = static_cast<const char*>(value); break;
    default: break;
  }
}

}  // namespace zephrel
