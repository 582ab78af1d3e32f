// Items that the main menu and the popup menus share: the speeds, the counts of
// colours and the games.
#pragma once

struct TSpeedItem {
    const char* PopupName;
    const char* MenuName;
    const char* Caption;
    const char* Keys; // the menu item's; empty for none
};
inline constexpr TSpeedItem SpeedItems[] = {
    {"cmdSpd0000", "cmdSp0000", "0 (fastest)", "Ctrl+0"}, {"cmdSpd0001", "cmdSp0001", "1", ""},
    {"cmdSpd0002", "cmdSp0002", "2", "Ctrl+1"},           {"cmdSpd0005", "cmdSp0005", "5", ""},
    {"cmdSpd0010", "cmdSp0010", "10", "Ctrl+2"},          {"cmdSpd0020", "cmdSp0020", "20", "Ctrl+3"},
    {"cmdSpd0050", "cmdSp0050", "50", "Ctrl+4"},          {"cmdSpd0075", "cmdSp0075", "75", "Ctrl+5"},
    {"cmdSpd0100", "cmdSp0100", "100", "Ctrl+6"},         {"cmdSpd0200", "cmdSp0200", "200", ""},
    {"cmdSpd0300", "cmdSp0300", "300", "Ctrl+7"},         {"cmdSpd0500", "cmdSp0500", "500", ""},
    {"cmdSpd0750", "cmdSp0750", "750", "Ctrl+8"},         {"cmdSpd1000", "cmdSp1000", "1000", ""},
    {"cmdSpd2000", "cmdSp2000", "2000", "Ctrl+9"},        {"cmdSpd5000", "cmdSp5000", "5000 (slowest)", ""}};

inline constexpr const char* ColorCountCaptions[] = {"&1 color (mono)", "&2 colors", "&3 colors",
                                                     "&4 colors",       "&5 colors", "&6 colors",
                                                     "&7 colors",       "&8 colors"};

struct TGameItem {
    const char* MenuName;
    const char* PopupName;
    const char* Caption;
    const char* Keys; // the menu item's and the popup item's
};
inline constexpr TGameItem GameItems[] = {{"cmdGameLife", "popGameLife", "Game \"&Life\"", "L"},
                                          {"cmdGameGene", "popGameGene", "Game \"&Generations\"", "G"},
                                          {"cmdGameWLif", "popGameWLif", "Game \"&Weighted Life\"", "W"},
                                          {"cmdGameVote", "popGameVote", "Game \"&Vote for Life\"", "V"}};
