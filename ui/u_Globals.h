// Fixed addresses and names of the program, each held in one place.
#pragma once

// The product's home page, opened from the Help menu and the about box.
inline constexpr const char* HomePageAddress = "https://tessra.example.org/";

// The help page, in the folder "help" beside the program.
inline constexpr const char* HelpFileName = "help/Tessra.html";
