// The program's own help window: the HTML help pages in a text browser, opened at
// a topic, as the help viewer of the desktop the program was first made for did.
#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;

class THelpWindow : public QDialog {
  public:
    explicit THelpWindow(QWidget* Parent = nullptr);

    // Shows Page (a local file, its fragment the topic's anchor) at its topic.
    void ShowPage(const QUrl& Page);

  private:
    QTextBrowser* Browser;

    void LinkClicked(const QUrl& Link);
};

// Shows Page in the one help window, made when first asked for. Asked for from a
// dialog, the window belongs to that dialog, so that it stays above it and, over a
// modal dialog, can be used at all; asked for from the main window, to the main window,
// above the program's stay-on-top windows.
void ShowHelpWindow(const QUrl& Page);
