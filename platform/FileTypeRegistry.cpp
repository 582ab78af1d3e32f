/*
 * Bindings go to whichever registry is installed, through a borrowed pointer that is never deleted
 * here.
 */
#include "FileTypeRegistry.h"

#include "Installable.h"

namespace {
class TNoFileTypes : public TFileTypeRegistry {
  public:
    void BindExtension(const std::string&, const std::string&, const std::string&) override {}
    void NotifyAssociationsChanged() override {}
};

TNoFileTypes DefaultRegistry;
TInstallable<TFileTypeRegistry*> CurrentRegistry{&DefaultRegistry};
} // namespace

TFileTypeRegistry& FileTypeRegistry() {
    return *CurrentRegistry.Get();
}

// Null makes Install fall back to DefaultRegistry, whose methods do nothing.
void SetFileTypeRegistry(TFileTypeRegistry* Registry) {
    CurrentRegistry.Install(Registry);
}
