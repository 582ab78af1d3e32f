// The application's care for the program's windows: where they land when shown again.
#include "UiFixture.h"

#include <QDialog>

TEST(WindowPlace, AWindowShownAgainLandsWhereItWasHidden) {
    QWidget Owner;
    Owner.setGeometry(100, 100, 400, 300);
    Owner.show();
    QDialog Dialog(&Owner);
    QWidget Window;
    for (QWidget* Shown : {static_cast<QWidget*>(&Dialog), &Window}) {
        Shown->resize(200, 100);
        Shown->show();
        QCoreApplication::processEvents();
        const QPoint Was = Shown->frameGeometry().topLeft();
        Shown->hide();
        // Qt would centre the dialog over its owner again.
        Owner.move(300, 200);
        Shown->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown->frameGeometry().topLeft(), Was) << Shown->metaObject()->className();
        Shown->hide();
    }
}
