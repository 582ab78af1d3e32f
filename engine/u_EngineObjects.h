// The engine's one instance of each object, created in the program's order and
// reachable through their globals (Life, Undo, Board, Selection) while this lives.
#pragma once

#include <functional>
#include <memory>

class TLife;
class TUndo;
class TBoard;
class TSelection;

class TEngineObjects {
  public:
    // The board compiles its default rule under the game held by Life and asks Undo
    // for a snapshot, which does nothing while Board is not yet set: hence the order.
    // AfterLife makes what comes between the games and the history (the pattern reader).
    explicit TEngineObjects(const std::function<void()>& AfterLife = {});
    ~TEngineObjects();
    TEngineObjects(const TEngineObjects&) = delete;
    TEngineObjects& operator=(const TEngineObjects&) = delete;

  private:
    std::unique_ptr<TLife> OwnLife;
    std::unique_ptr<TUndo> OwnUndo;
    std::unique_ptr<TBoard> OwnBoard;
    std::unique_ptr<TSelection> OwnSelection;
};
