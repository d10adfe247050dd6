// Each update that the host appends names, first in the dictionary of its section of the
// cross-reference, the length of the file before it and a digest of its own bytes:
//
//   trailer
//   <</Plnv_Update<</Base 2719/Digest/5d41402abc4b2a76b9719d911017c592>>/Size 16 ...
//
// The digest covers the bytes from the base to the end of the file, with its own 32 characters
// taken as zeros. Readers ignore the entry, and encryption leaves integers and names alone. While
// the digest holds, the file ends in the update just as the host wrote it: a program that appends
// after it, or copies the entry into a section of its own, changes what the digest covers.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plenavo {

inline constexpr char kUpdateRecordKey[] = "Plnv_Update";
inline constexpr char kUpdateBaseKey[] = "Base";
inline constexpr char kUpdateDigestKey[] = "Digest";

// Writes the record into `update`, the bytes that MuPDF wrote after the first `base` bytes of a
// file, which end in the usual line that gives where their section begins.
void SealUpdate(std::string& update, int64_t base);

// Whether `update`, the bytes of a file from `base` to its end, is what SealUpdate made with this
// base and digest, unchanged, its section beginning at `section` in the file.
bool IsSealedUpdate(std::string_view update, int64_t base, int64_t section,
                    std::string_view digest);

}  // namespace plenavo
