// Errors of file input and output: they carry the system's error text and reach the
// platform's error report at the boundary of the command.
#pragma once

#include <stdexcept>

class EInOutError : public std::runtime_error { public: using std::runtime_error::runtime_error; };
