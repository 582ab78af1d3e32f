// The input query: a caption, a prompt and a line of text that the user may edit.
// The program asks with a dialog; tests install their own answer.
#pragma once

#include <functional>
#include <string>

// True when the user accepted; Value then holds the text.
bool InputQuery(const std::string& Caption, const std::string& Prompt, std::string& Value);

using TInputQuery =
    std::function<bool(const std::string& Caption, const std::string& Prompt, std::string& Value)>;
void SetInputQuery(TInputQuery Query); // empty puts the dialog back
