#include "u_Life.h"

#include "u_MainServices.h"

TLife* Life = nullptr;

TLife::TLife() = default;

TLife::~TLife() = default;

void TLife::SetGameType(TGameType Game) {
    GameType = Game;
    MainForm().ShowGameInfo();
}
