// Fixed addresses and names of the program, each held in one place.
#pragma once

// The product's home page, opened from the Help menu and the about box.
inline constexpr const char* HomePageAddress = "https://tessra.example.org/";

// The address that the about box's e-mail link writes to.
inline constexpr const char* EMailAddress = "info@tessra.example.org";
