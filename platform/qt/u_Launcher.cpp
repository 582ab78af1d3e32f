#include "u_Launcher.h"

#include "MessageBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
void ReportUnopened(const QUrl& Address) {
    ShowMessageBox("No program of this desktop opens " + Address.toString().toStdString() +
                       ". Install one for it, for example through xdg-utils.",
                   "Tessra", TMsgIcon::Warning, TMsgButtons::Ok);
}
} // namespace

void OpenAddress(const QUrl& Address) {
    // Qt hands the address to xdg-open and forgets it, so a desktop without a browser or
    // mail program would say nothing: the opener is run here and its exit status read.
    const QString Opener = QStandardPaths::findExecutable("xdg-open");
    if (Opener.isEmpty()) {
        if (!QDesktopServices::openUrl(Address)) ReportUnopened(Address);
        return;
    }
    auto* Run = new QProcess(QCoreApplication::instance());
    Run->setProcessChannelMode(QProcess::ForwardedChannels);
    Run->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(Run, &QProcess::finished, Run, [Run, Address](int Code, QProcess::ExitStatus Status) {
        Run->deleteLater();
        if (Status != QProcess::NormalExit || Code != 0) ReportUnopened(Address);
    });
    QObject::connect(Run, &QProcess::errorOccurred, Run, [Run, Address](QProcess::ProcessError Error) {
        if (Error != QProcess::FailedToStart) return;
        Run->deleteLater();
        ReportUnopened(Address);
    });
    Run->start(Opener, {Address.toString(QUrl::FullyEncoded)});
}
