#pragma once

namespace plenavo {

void ProvideAttachmentCalls();

}  // namespace plenavo
