// Addresses outside the program (the home page, the e-mail link), handed to the
// desktop's launcher.
#pragma once

class QUrl;

// Opens Address with the desktop's program for it, or says that none answered: at once when
// there is no opener, once the opener has ended when it reports a failure.
void OpenAddress(const QUrl& Address);
