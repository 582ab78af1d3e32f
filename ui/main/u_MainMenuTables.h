// Items that the main menu and the popup menus share: the speeds, the counts of
// colours and the games; and the View menu's items that show or hide the bars.
#pragma once

#include <cstdint>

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

// The bars by number, TfrmMain::SetBarVisible's; none: a separator.
struct TBarItem {
    uint8_t Bar;
    const char* Name;
    const char* Caption;
    const char* Keys; // empty for none
};
inline constexpr TBarItem BarItems[] = {{7, "cmdViewFileMgr", "File manager", "Ctrl+M"},
                                        {6, "cmdViewSttBar", "Status &bar", ""},
                                        {0, nullptr, nullptr, ""},
                                        {1, "cmdViewTlbStd", "\"&Standard\" toolbar", ""},
                                        {2, "cmdViewTlbLife", "\"Life\" toolbar", ""},
                                        {3, "cmdViewTlbView", "\"View\" toolbar", ""},
                                        {4, "cmdViewTlbEdit", "\"Edit\" toolbar", ""},
                                        {5, "cmdViewTlbSet", "\"Se&ttings\" toolbar", ""}};
