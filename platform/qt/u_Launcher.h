// Addresses outside the program (the home page, the e-mail link), handed to the
// desktop's launcher.
#pragma once

class QUrl;

// Opens Address with the desktop's program for it, or says that none answered.
void OpenAddress(const QUrl& Address);
