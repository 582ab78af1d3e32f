#include "UiFixture.h"

#include "QtPlatform.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>

// While installed, the engine's clipboard and hourglass reach Qt's; afterwards the
// stand-ins are back.
TEST(QtPlatform, ServesTheClipboardAndTheHourglassWhileInstalled) {
    {
        TQtPlatform Platform;
        Clipboard().SetText("x = 1, y = 1\r\no!\r\n");
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "x = 1, y = 1\r\no!\r\n");
        // A pattern whose description older files held in single bytes.
        Clipboard().SetText("#D \x93"
                            "caf\xe9\x94\r\n");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("#D “café”\r\n"));
        {
            TBusyCursor Busy;
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(KeyboardState().IsDown(TModifierKey::Ctrl));
    }
    Clipboard().SetText("kept apart");
    EXPECT_NE(QGuiApplication::clipboard()->text().toStdString(), "kept apart");
}
