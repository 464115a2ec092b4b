#pragma once

// Inside the layer only: the toolkit's modal dialogs behind MessageDlg and InputQuery, which the
// application object asks through unless a test answers instead.

#include "platform/Dialogs.h"

TMsgDlgBtn ShowMessageDialog(const std::string& Title, const std::string& Text, TMsgDlgType Type,
                             const std::vector<TMsgDlgBtn>& Buttons);
bool ShowQueryDialog(const std::string& Title, TQuery& Query);
