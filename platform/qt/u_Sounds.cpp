/*
 * Plays bundled WAV resources by name, keeping one loaded effect per name and at most one of them
 * sounding.
 */
#include "u_Sounds.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

// The sounds live in a static library: their resources are registered by hand.
static void InitSoundResources() {
    Q_INIT_RESOURCE(sounds);
}

TSounds::TSounds() {
    InitSoundResources();
}

TSounds::~TSounds() = default;

QString TSounds::ResourcePath(const std::string& Name) {
    return ":/sounds/" + QString::fromStdString(Name) + ".wav";
}

void TSounds::Play(const std::string& Name) {
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    std::unique_ptr<QSoundEffect>& Effect = Effects[Name];
    if (!Effect) {
        const QString Path = ResourcePath(Name);
        if (!QFile::exists(Path)) {
            // Indexing the map has already made an empty entry; an unknown name must not leave it
            // behind.
            Effects.erase(Name);
            return;
        }
        Effect = std::make_unique<QSoundEffect>();
        Effect->setSource(QUrl("qrc" + Path));
    }
    if (Playing) Playing->stop();
    // Only borrowed: the map owns the effect and keeps loaded ones, so the pointer stays valid.
    Playing = Effect.get();
    Playing->play();
}
