// Items that the main menu and the popup menus share: the speeds, the counts of
// colours and the games.
#pragma once

struct TSpeedItem {
    const char* PopupName;
    const char* MenuName;
    const char* Caption;
};
inline constexpr TSpeedItem SpeedItems[] = {
    {"cmdSpd0000", "cmdSp0000", "0 (fastest)"}, {"cmdSpd0001", "cmdSp0001", "1"},
    {"cmdSpd0002", "cmdSp0002", "2"},           {"cmdSpd0005", "cmdSp0005", "5"},
    {"cmdSpd0010", "cmdSp0010", "10"},          {"cmdSpd0020", "cmdSp0020", "20"},
    {"cmdSpd0050", "cmdSp0050", "50"},          {"cmdSpd0075", "cmdSp0075", "75"},
    {"cmdSpd0100", "cmdSp0100", "100"},         {"cmdSpd0200", "cmdSp0200", "200"},
    {"cmdSpd0300", "cmdSp0300", "300"},         {"cmdSpd0500", "cmdSp0500", "500"},
    {"cmdSpd0750", "cmdSp0750", "750"},         {"cmdSpd1000", "cmdSp1000", "1000"},
    {"cmdSpd2000", "cmdSp2000", "2000"},        {"cmdSpd5000", "cmdSp5000", "5000 (slowest)"}};

inline constexpr const char* ColorCountCaptions[] = {"&1 color (mono)", "&2 colors", "&3 colors",
                                                     "&4 colors",       "&5 colors", "&6 colors",
                                                     "&7 colors",       "&8 colors"};

struct TGameItem {
    const char* MenuName;
    const char* PopupName;
    const char* Caption;
};
inline constexpr TGameItem GameItems[] = {{"cmdGameLife", "popGameLife", "Game \"&Life\""},
                                          {"cmdGameGene", "popGameGene", "Game \"&Generations\""},
                                          {"cmdGameWLif", "popGameWLif", "Game \"&Weighted Life\""},
                                          {"cmdGameVote", "popGameVote", "Game \"&Vote for Life\""}};
