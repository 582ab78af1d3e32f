// Message boxes shown as Qt dialogs over the active window.
#pragma once

#include "MessageBox.h"

class TQtMessageBoxes : public TMessageBoxes {
  public:
    TMsgResult Show(const std::string& Text, const std::string& Caption, TMsgIcon Icon,
                    TMsgButtons Buttons) override;
};
