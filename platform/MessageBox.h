// Message boxes with fixed texts. The user interface installs a real one; until
// then, and in tests that install none, a box is answered with its default.
#pragma once

#include <string>

enum class TMsgIcon { Error, Warning, Question, Information };
enum class TMsgButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class TMsgResult { Ok, Cancel, Yes, No };

class TMessageBoxes {
  public:
    virtual ~TMessageBoxes() = default;
    virtual TMsgResult Show(const std::string& Text, const std::string& Caption, TMsgIcon Icon,
                            TMsgButtons Buttons) = 0;
};

// Shows a box through the installed implementation.
TMsgResult ShowMessageBox(const std::string& Text, const std::string& Caption, TMsgIcon Icon,
                          TMsgButtons Buttons);
void SetMessageBoxes(TMessageBoxes* Boxes); // null puts the default back
