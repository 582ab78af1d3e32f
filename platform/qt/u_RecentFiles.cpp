/*
 * Keeps file names newest first and carries them to and from one section of the settings store.
 * Edits end in Changed, which cuts the list to Max before it calls OnChange.
 */
#include "u_RecentFiles.h"

#include "SettingsStore.h"

#include <algorithm>

namespace {
constexpr const char* Section = "MRU Items";

std::string ValueName(size_t Index) {
    return "F" + std::to_string(Index);
}
} // namespace

void TRecentFiles::Changed() {
    if (Entries.size() > static_cast<size_t>(Max)) Entries.resize(Max);
    if (OnChange) OnChange();
}

void TRecentFiles::SetMaxCount(int32_t Count) {
    Max = std::clamp(Count, 0, Largest);
    Changed();
}

// File names on this system differ by letter case: only the same spelling is the same file.
void TRecentFiles::Add(const std::string& Name) {
    if (Name.empty()) return;
    std::erase(Entries, Name);
    Entries.insert(Entries.begin(), Name);
    Changed();
}

void TRecentFiles::Remove(const std::string& Name) {
    std::erase(Entries, Name);
    Changed();
}

void TRecentFiles::Read(const TSettingsStore& Store) {
    Entries.clear();
    // Gaps and repeats are skipped without ending the scan: F0=a, F1 empty, F2=a, F3=b gives a, b.
    for (size_t I = 0; I < static_cast<size_t>(Largest) && Entries.size() < static_cast<size_t>(Max); ++I) {
        const std::string Name = Store.ReadString(Section, ValueName(I), "");
        if (!Name.empty() && std::find(Entries.begin(), Entries.end(), Name) == Entries.end())
            Entries.push_back(Name);
    }
    Changed();
}

void TRecentFiles::Write(TSettingsStore& Store) const {
    // Without this, a list shrunk from five names to two would leave F2 to F4 for the next Read.
    Store.EraseSection(Section);
    for (size_t I = 0; I < Entries.size(); ++I)
        Store.WriteString(Section, ValueName(I), Entries[I]);
}
