#include "u_HelpWindow.h"

#include "u_Launcher.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

THelpWindow::THelpWindow(QWidget* Parent) : QDialog(Parent), Browser(new QTextBrowser(this)) {
    setObjectName("frmHelp");
    setWindowTitle("Tessra Help");
    setSizeGripEnabled(true);
    resize(640, 560);
    Browser->setObjectName("HelpBrowser");
    // Pages of the help open here; addresses outside it go to the desktop.
    Browser->setOpenLinks(false);
    connect(Browser, &QTextBrowser::anchorClicked, this, &THelpWindow::LinkClicked);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Browser);
}

void THelpWindow::ShowPage(const QUrl& Page) {
    show();
    raise();
    activateWindow();
    Browser->setSource(Page);
    // Placed once the window has its width, which decides where the topic lies.
    if (Page.hasFragment())
        Browser->scrollToAnchor(Page.fragment());
    else
        Browser->verticalScrollBar()->setValue(0);
}

void THelpWindow::LinkClicked(const QUrl& Link) {
    const QUrl Target = Browser->source().resolved(Link);
    if (Target.isLocalFile())
        ShowPage(Target);
    else
        OpenAddress(Target);
}

namespace {
// The dialog that asks for help: the modal one when there is one, else the active
// window when it is a dialog; none for the main window.
QWidget* AskingDialog(const QWidget* Help) {
    if (QWidget* Modal = QApplication::activeModalWidget()) return Modal;
    QWidget* Active = QApplication::activeWindow();
    return Active != Help ? qobject_cast<QDialog*>(Active) : Help->parentWidget();
}
} // namespace

void ShowHelpWindow(const QUrl& Page) {
    static QPointer<THelpWindow> Window;
    if (!Window) {
        Window = new THelpWindow;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, Window, &QObject::deleteLater);
    }
    QWidget* const Owner = AskingDialog(Window);
    if (Window->parentWidget() != Owner) Window->setParent(Owner, Window->windowFlags());
    Window->ShowPage(Page);
}
