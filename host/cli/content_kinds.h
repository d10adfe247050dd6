/*
 * Ties the command line's word for a kind of content to a kWhere value and an HXContentKind, so
 * the table serves a lookup by name as well as one by kind.
 */
#pragma once

#include <array>
#include <string_view>

#include "host/api/query.h"
#include "host/api/words.h"

namespace plenavo {

// A kind of content as the command line calls it.
struct KindName {
  std::string_view name;
  uint32_t where;
  HXContentKind kind;
};

// Attachments have no kind of their own and carry kContentAny, so a lookup by kind must set that
// value aside.
inline constexpr std::array kKindNames = {
    KindName{"text", kWhereText, kContentText},
    KindName{"bookmarks", kWhereBookmarks, kContentBookmarks},
    KindName{"comments", kWhereComments, kContentComments},
    KindName{"info", kWhereInfo, kContentInfo},
    KindName{"xmp", kWhereXmp, kContentXmp},
    KindName{"signatures", kWhereSignatures, kContentSignatures},
    KindName{"exif", kWhereExif, kContentExif},
    KindName{"objects", kWhereObjects, kContentObjects},
    KindName{"manifest", kWhereManifest, kContentManifest},
    KindName{"attachments", kWhereAttachments, kContentAny},
};

}  // namespace plenavo
