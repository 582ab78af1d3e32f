// The recent-files list: file names, the most recent first, kept in the settings
// store under "MRU Items" as "F0", "F1", ...
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TSettingsStore;

class TRecentFiles {
  public:
    static constexpr int32_t Largest = 30; // the most entries the list may be given

    const std::vector<std::string>& Items() const { return Entries; }
    int32_t MaxCount() const { return Max; }
    // Drops the oldest entries beyond the new length; 0 keeps none.
    void SetMaxCount(int32_t Count);
    // Puts the name on top; a name already listed moves there, and the oldest entry
    // beyond the length is dropped.
    void Add(const std::string& Name);
    void Remove(const std::string& Name);

    // Reads the stored entries, skipping empty ones and repeats.
    void Read(const TSettingsStore& Store);
    // Replaces the stored entries with the list.
    void Write(TSettingsStore& Store) const;

    // Called after every change of the entries or the length, to show them again.
    std::function<void()> OnChange;

  private:
    std::vector<std::string> Entries;
    int32_t Max = Largest;
    void Changed();
};
