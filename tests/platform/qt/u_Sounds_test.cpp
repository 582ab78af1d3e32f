#include "UiFixture.h"

#include "u_Sounds.h"

#include <QFile>

// Every sound that the program asks for is among its resources, as a PCM WAV file.
TEST(Sounds, EveryNamedSoundIsAWaveResource) {
    TSounds Sounds;
    for (const char* Name : {"SND_OPEN", "SND_DROP", "SND_BLIP01", "SND_BLIP02", "SND_DELETE"}) {
        QFile File(TSounds::ResourcePath(Name));
        ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << Name;
        const QByteArray Data = File.readAll();
        ASSERT_GT(Data.size(), 44) << Name;
        EXPECT_EQ(Data.left(4), "RIFF") << Name;
        EXPECT_EQ(Data.mid(8, 8), "WAVEfmt ") << Name;
        EXPECT_EQ(Data[20], 1) << Name; // PCM
        EXPECT_EQ(Data.mid(36, 4), "data") << Name;
    }
    // A name that is no sound of ours plays nothing, and is no error.
    Sounds.Play("SND_NONE");
}
