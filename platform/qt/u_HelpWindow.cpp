#include "u_HelpWindow.h"

#include "u_Launcher.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

THelpWindow::THelpWindow(QWidget* Parent) : QDialog(Parent), Browser(new QTextBrowser(this)) {
    setObjectName("frmHelp");
    // Among the program's stay-on-top windows, so that help asked for from the main window
    // opens above the settings dialog, not under it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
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
QWidget* MainWindow() {
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(Window)) return Window;
    return nullptr;
}

// The window that asks for help: the modal one when there is one, else the active window
// when it is a dialog, else the main window.
QWidget* AskingWindow(const QWidget* Help) {
    if (QWidget* Modal = QApplication::activeModalWidget()) return Modal;
    QWidget* Active = QApplication::activeWindow();
    if (Active == Help) return Help->parentWidget();
    if (auto* Dialog = qobject_cast<QDialog*>(Active)) return Dialog;
    return MainWindow();
}
} // namespace

void ShowHelpWindow(const QUrl& Page) {
    static QPointer<THelpWindow> Window;
    if (!Window) {
        Window = new THelpWindow;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, Window, &QObject::deleteLater);
    }
    QWidget* const Owner = AskingWindow(Window);
    if (Window->parentWidget() != Owner) Window->setParent(Owner, Window->windowFlags());
    Window->ShowPage(Page);
}
