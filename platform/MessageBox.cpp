#include "MessageBox.h"

#include "Installable.h"

#include <cstdio>

namespace {
// Without a window a box cannot be answered: report it on stderr and take the
// answer that changes nothing (No for a question, Ok for a notice).
class TConsoleMessageBoxes : public TMessageBoxes {
  public:
    TMsgResult Show(const std::string& Text, const std::string& Caption, TMsgIcon,
                    TMsgButtons Buttons) override {
        std::fprintf(stderr, "%s: %s\n", Caption.c_str(), Text.c_str());
        switch (Buttons) {
        case TMsgButtons::Ok:
            return TMsgResult::Ok;
        case TMsgButtons::OkCancel:
            return TMsgResult::Cancel;
        default:
            return TMsgResult::No;
        }
    }
};

TConsoleMessageBoxes DefaultBoxes;
TInstallable<TMessageBoxes*> CurrentBoxes{&DefaultBoxes};
} // namespace

TMsgResult ShowMessageBox(const std::string& Text, const std::string& Caption, TMsgIcon Icon,
                          TMsgButtons Buttons) {
    return CurrentBoxes.Get()->Show(Text, Caption, Icon, Buttons);
}

void SetMessageBoxes(TMessageBoxes* Boxes) {
    CurrentBoxes.Install(Boxes);
}
