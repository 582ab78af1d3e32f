// The program's own short sounds, played by name without waiting for them.
#pragma once

#include <QString>

#include <map>
#include <memory>
#include <string>

class QSoundEffect;

class TSounds {
  public:
    TSounds();
    ~TSounds();

    // The sound of that name ("SND_OPEN", "SND_DROP", "SND_BLIP01", "SND_BLIP02",
    // "SND_DELETE"): a new sound cuts off one still playing. Without an audio
    // device, or for a name that is no sound of ours, nothing plays.
    void Play(const std::string& Name);

    // Where the sound of that name is kept among the program's resources.
    static QString ResourcePath(const std::string& Name);

  private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> Effects; // loaded on first use
    QSoundEffect* Playing = nullptr;
};
