// The settings dialog's Rules page.
#include "u_Settings.h"

void TfrmSettings::CreateRulesPage(QWidget*) {}

void TfrmSettings::FillRulesPage() {}

void TfrmSettings::ApplyRulesPage() {}
