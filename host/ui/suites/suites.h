// The calls of the suites that dialogs make. Any other raises the host error that names it.

#pragma once

namespace plenavo {

void ProvideDialogSuite();
void ProvideItemSuite();
void ProvideListSuites();
void ProvideToolkitSuites();
void ProvideTableSuite();

}  // namespace plenavo
