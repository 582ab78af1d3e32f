// Reading pattern files; every failure raises EInOutError with the system's error text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

struct TFileCloser {
    void operator()(std::FILE* F) const { std::fclose(F); }
};
using TInputFile = std::unique_ptr<std::FILE, TFileCloser>;

// Opens FileName for binary reading.
TInputFile OpenInputFile(const std::string& FileName);

// The size of the file in bytes; the file is left at its start.
int64_t InputFileSize(std::FILE* F);

// Reads exactly Count bytes; a file that ends before them is an error.
void ReadInputBytes(std::FILE* F, void* Buffer, std::size_t Count);

// The rest of the file.
std::string ReadInputText(std::FILE* F);
