#include "FileTypeRegistry.h"

namespace {
class TNoFileTypes : public TFileTypeRegistry {
  public:
    void BindExtension(const std::string&, const std::string&, const std::string&) override {}
    void NotifyAssociationsChanged() override {}
};

TNoFileTypes DefaultRegistry;
TFileTypeRegistry* CurrentRegistry = &DefaultRegistry;
} // namespace

TFileTypeRegistry& FileTypeRegistry() {
    return *CurrentRegistry;
}

void SetFileTypeRegistry(TFileTypeRegistry* Registry) {
    CurrentRegistry = Registry ? Registry : &DefaultRegistry;
}
